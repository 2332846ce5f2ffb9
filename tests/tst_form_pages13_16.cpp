// The forms of pages 13 to 16 (Doppler, ElecStop, Electron, Elem): what each
// page holds, its default inputs and sample results, help texts, the cells
// and settings that differ from the widget roles, the focus chain and the
// warnings hidden when a page opens.
#include "forms/pages/doppler13.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/electron15.h"
#include "forms/pages/elem16.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QFrame>
#include <QMap>
#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// What a page's layouts hold, walked from the page layout down through the
// layouts of its group boxes and frames: widgets by class, layouts, spacers.
void walk(QLayout *layout, QMap<QString, int> &counts)
{
    // Each call counts one layout, so "layouts" ends as the page layout plus every nested layout
    // reached, whether it is nested directly or installed on a child widget.
    ++counts[QStringLiteral("layouts")];
    for (int i = 0; i < layout->count(); ++i) {
        // Each item is tested as a spacer, then a layout, then a widget; an item that is none of
        // these adds nothing to any count.
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem()) {
            ++counts[QStringLiteral("spacers")];
        } else if (item->layout()) {
            // A nested layout adds only to "layouts" and to whatever its own items hold; it is not
            // counted as a widget.
            walk(item->layout(), counts);
        } else if (QWidget *w = item->widget()) {
            // The key is the class name from the widget's meta-object, so a subclass that declares
            // its own Q_OBJECT is counted under its own name, not its base class.
            ++counts[QString::fromLatin1(w->metaObject()->className())];
            // Every widget counts twice: once under its class and once in this total. contents()
            // checks the total against the page's named widgets.
            ++counts[QStringLiteral("widgets")];
            // A widget that holds a layout, such as a group box or a frame, has its contents
            // walked too. Children of that widget that sit outside its layout are not counted.
            if (w->layout())
                walk(w->layout(), counts);
        }
    }
}

// Renders the counts as "key value" pairs joined by ", ". QMap iterates in ascending key order, so
// capitalised class names come before "layouts" and "spacers". For example, a layout holding one
// QLabel and one spacer gives "QLabel 1, layouts 1, spacers 1", which is the order the expected
// strings in contents_data() follow.
QString describe(const QMap<QString, int> &counts)
{
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // The "widgets" total repeats the per-class counts, so it is left out of the text.
        if (it.key() != QLatin1String("widgets"))
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    }
    return parts.join(QStringLiteral(", "));
}

// The text a user sees in a label or field: rich text as rendered.
QString visibleText(QWidget *w)
{
    // Line edits, buttons and group boxes give their own text property. Any other widget that is
    // not a label gets a marker string that no expected text matches.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    auto *label = qobject_cast<QLabel *>(w);
    if (!label)
        return QStringLiteral("<not a text widget>");
    // Plain label text is returned unchanged. Only text Qt guesses to be rich goes through
    // QTextDocument, which drops tags and turns entities back into the characters they stand for.
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

} // namespace

// QtTest runs these private slots in declaration order, and each _data slot feeds its test slot
// one row at a time. All slots work on the one window that initTestCase() builds, so state left by
// one slot is seen by the slots after it.
class FormPages13To16Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contents_data();
    void contents();
    void texts_data();
    void texts();
    void helpTexts_data();
    void helpTexts();
    void layoutSettings_data();
    void layoutSettings();
    void roleExceptions();
    void optionSets();
    // Opens pages: keep it last.

private:
    // Looks a widget up by object name in the built window through the testsupport find helper.
    QWidget *widget(const char *name);
    QLayout *layout(const char *name);

    // The window built in initTestCase() and shared by every slot.
    Built built;
};

QWidget *FormPages13To16Test::widget(const char *name)
{
    return find<QWidget>(*built.window, name);
}

// Searches the window's descendants for a layout with this object name. A missing name logs a
// warning and returns null, and the caller's QVERIFY then fails the row.
QLayout *FormPages13To16Test::layout(const char *name)
{
    auto *l = built.window->findChild<QLayout *>(QString::fromLatin1(name));
    if (!l)
        qWarning("no layout named %s", name);
    return l;
}

void FormPages13To16Test::initTestCase()
{
    // The window is built once with every page, so every slot below sees the same widget tree.
    built = buildWindow(Pages::AllPages);
}

void FormPages13To16Test::contents_data()
{
    // Each expected text must list its keys in describe()'s sorted order and leave out the
    // "widgets" total.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // For Doppler, "layouts 7" is the page layout plus six layouts reached below it, including
    // those of the group boxes and the frame.
    QTest::newRow("Doppler") << "Doppler13"
                             << "QFrame 1, QGroupBox 3, QLabel 19, QLineEdit 8, QRadioButton 4, QTextBrowser 1, "
                                "layouts 7, spacers 11";
    QTest::newRow("ElecStop") << "ElecStop14"
                              << "QGroupBox 1, QLabel 17, QLineEdit 3, QPushButton 1, QTextBrowser 1, layouts 3, spacers 8";
    QTest::newRow("Electron") << "Electron15" << "QGroupBox 1, QLabel 17, QLineEdit 2, QTextBrowser 1, layouts 3, spacers 8";
    QTest::newRow("Elem") << "Elem16" << "QFrame 1, QLabel 26, QLineEdit 1, QTextBrowser 1, layouts 4, spacers 7";
}

void FormPages13To16Test::contents()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    // The page is found by object name anywhere in the window.
    QWidget *p = built.window->findChild<QWidget *>(page);
    QVERIFY(p);
    // walk() takes the page layout without checking it, so a page with no layout has to fail here.
    QVERIFY(p->layout());
    QMap<QString, int> counts;
    walk(p->layout(), counts);
    QCOMPARE(describe(counts), expected);
    // Every widget of the page sits in one of its layouts.
    QCOMPARE(namedWidgets(p).size(), counts.value(QStringLiteral("widgets")));
}

void FormPages13To16Test::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each pair is an object name and the text a user should see in that widget. The row is named
    // after the object itself.
    const char *rows[][2] = {
        // Page 13: defaults, samples, and texts with odd blanks or entities.
        {"Edit13_EA", "18.6"}, {"Edit13_AA", "100"}, {"Edit13_vc", "0.01998"}, {"Edit13_Energy", "1000"},
        {"Edit13_angle", "45"}, {"Edit13_A", "100"}, {"Edit13_T", "30"}, {"Edit13_Energy2", "1000"},
        {"Static13_deltaE", "14.129"}, {"Static13_full", "1014.129"}, {"Static13_deltaE2", "1.247"},
        {"RB13_vc", "v/c  (beta)"}, {"RB13_EA", "Energy (MeV)"}, {"RG13_velocity", "moving atom/nucleus"},
        {"GB13_1", "Thermal Doppler broadening"}, {"Static_Text2", "Shifted energy, E (full)"},
        {"Static13_14", "(= Doppler broadening, no shift in energy)"},
        {"Static13_warning", "Warning! sqrt<0"}, {"Label13_error", "Error!"},
        // Page 14.
        {"Edit14_Z", "32"}, {"Edit14_density", "5.32"}, {"Edit14_E", "4000"},
        {"Static14_R", "1664"}, {"Static14_Rmm", "3.128"}, {"Static14_R99", "2189"}, {"Static14_R99mm", "4.115"},
        {"Static14_dE", "1.628"}, {"Static14_2", "Absorber density (g/cm3)"}, {"Static14_7", "mg/cm2"},
        {"Static14_8", "mg/cm2"}, {"Static14_9", "keV/mg/cm2"}, {"Button14_table", "Density table"},
        {"Label14_warning", "Warning! It could be 10 < E < 30 000"},
        // Page 15.
        {"Edit15_Z", "32"}, {"Edit15_E", "4000"},
        {"Static15_Brho", "14.94"}, {"Static15_Velocity", "29.8"}, {"Static15_beta", "0.9936"},
        {"Static15_R", "1747"}, {"Static15_R99", "2298"}, {"Static15_7", "mg/cm2"},
        {"Label15_warning", "Warning! It could be 50 < E < 30 000 keV"},
        // Page 16.
        {"Edit16_Z", "40"},
        {"Static16_01", "17.97"}, {"Static16_02", "15.73"}, {"Static16_03", "15.67"}, {"Static16_04", "17.66"},
        {"Static16_05", "0.73"}, {"Static16_06", "2.52"}, {"Static16_07", "2.30"}, {"Static16_08", "2.24"},
        {"Static16_15", "K-fluorescence yield"}, {"Static16_28", "keV"},
        {"Label16_war1", "FOR 6 < Z < 15, THE UNCERTAINTY OF B(K) IS < 10%"},
        {"Label16_war2", "FOR Z < 7, THE UNCERTAINTY OF B(K) IS > 10%"},
    };
    // Names and texts are all ASCII, so the Latin-1 conversion keeps them as written.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void FormPages13To16Test::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // The helper takes a const char * name, so the QString row value goes back through Latin-1.
    QWidget *w = widget(name.toLatin1().constData());
    QVERIFY(w);
    // Rich-text labels are compared as rendered. Label14_warning's row, for instance, expects "10
    // < E < 30 000", although roleExceptions() shows its stored text has no "<" at all.
    QCOMPARE(visibleText(w), text);
}

void FormPages13To16Test::helpTexts_data()
{
    // An empty end means start holds the whole text and must match it exactly. Otherwise only the
    // first start.size() and last end.size() characters are compared.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Memo13 is checked only by its opening and closing stretches; the middle of the text is not
    // compared.
    QTest::newRow("Memo13") << "Memo13" << 70 << "The Doppler energy-shift of photons and conversion electrons "
                            << "neigligible as compared with the Doppler shifts. The code also calculates the Doppler "
                               "broadening of a photon line-width due to the thermal motion of the atoms in a source.";
    // The whole text, with its two double blanks and its "<" signs.
    QTest::newRow("Memo14")
        << "Memo14" << 100
        << "Program to calculate extrapolated and 99% stopping ranges, and stopping powers for monokinetic electrons "
           "from 1 keV to 30 MeV. In dE/dx calculations, data for Z=13 and 82 from ICRU-37 are used. Between 10 keV "
           "and 30 MeV, the accuracy of the calculated dE/dx is usually 10 percent; for small  interpolation steps, "
           "the accuracy of the total stopping power is 5 percent. The range formulae are based on Tabata et al., "
           "NIM 103 (1972) 85, on a fitted formula for A=A(Z) (3 percent accuracy), and on a re-analysis of many "
           "experimental data in the literature. For 1 keV<E<30 MeV and  3<Z<100, the uncertainty of R(ex) is 5 to "
           "10 percent. The R(99) values are mostly good to <15%."
        << "";
    // The two blanks at the end of Memo15's expected end are part of the match, because right()
    // compares the exact final characters.
    QTest::newRow("Memo15") << "Memo15" << 70 << "Electron Brho, Speed, and extrapolated and 99-percent-stopping ranges"
                            << "outside 5 < Z < 100 and 50 keV < E < 30 MeV. For Al and Pb, the low limit 5 keV.  ";
    // Two paragraphs, the first ending in a blank.
    QTest::newRow("Memo16") << "Memo16" << 50
                            << "Electron binding and K X-ray energies of elements from about Z=15 to 95. \nThe accuracy "
                               "is mostly much better than 0.1 keV, except for the less well defined K(beta-1)."
                            << "";
}

void FormPages13To16Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // The help text is read from the QTextBrowser of this name.
    auto *memo = find<QTextBrowser>(*built.window, name.toLatin1().constData());
    QVERIFY(memo);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // toPlainText() gives the rendered text, so any markup in the browser's source is gone before
    // the comparison.
    const QString text = memo->toPlainText();
    // With an empty end, QCOMPARE reports the first difference across the whole text.
    if (end.isEmpty()) {
        QCOMPARE(text, start);
    } else {
        // If the text is shorter than start, left() returns all of it and the comparison fails on
        // length.
        QCOMPARE(text.left(start.size()), start);
        QCOMPARE(text.right(end.size()), end);
    }
}

void FormPages13To16Test::layoutSettings_data()
{
    // Each row gives a grid's object name, the object it must belong to, its two spacings, its top
    // margin and the stretch of its first column.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner"); // the widget it is installed on, or the enclosing layout
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("stretch0"); // stretch of column 0
    // gridLayout_113 is Doppler13's own top layout, so its owner is the page widget.
    QTest::newRow("gridLayout_113") << "gridLayout_113" << "Doppler13" << 6 << 6 << 11 << 0;
    QTest::newRow("gridLayout_18") << "gridLayout_18" << "GB13_4" << 12 << 20 << 20 << 1;
    QTest::newRow("gridLayout_14") << "gridLayout_14" << "RG13_velocity" << 12 << 12 << 20 << 0;
    // gridLayout_15 and gridLayout_17 are nested inside gridLayout_18, so their owner is that
    // layout, not a widget.
    QTest::newRow("gridLayout_15") << "gridLayout_15" << "gridLayout_18" << 15 << 15 << 0 << 0;
    QTest::newRow("gridLayout_17") << "gridLayout_17" << "gridLayout_18" << 15 << 15 << 0 << 0;
    QTest::newRow("gridLayout_21") << "gridLayout_21" << "GB13_1" << 12 << 20 << 20 << 0;
    QTest::newRow("gridLayout_23") << "gridLayout_23" << "gridLayout_114" << 12 << 15 << 0 << 1;
    QTest::newRow("gridLayout_22") << "gridLayout_22" << "groupBox14" << 15 << 15 << 20 << 0;
    QTest::newRow("gridLayout_25") << "gridLayout_25" << "gridLayout_115" << 10 << 10 << 0 << 1;
    QTest::newRow("gridLayout_24") << "gridLayout_24" << "groupBox15" << 12 << 15 << 20 << 0;
    QTest::newRow("gridLayout_26") << "gridLayout_26" << "frame15_2" << 12 << 15 << 12 << 0;
}

void FormPages13To16Test::layoutSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, top);
    QFETCH(int, stretch0);
    // qobject_cast gives null both when no layout has the name and when the layout is not a grid,
    // and QVERIFY catches either case.
    auto *grid = qobject_cast<QGridLayout *>(layout(name.toLatin1().constData()));
    QVERIFY(grid);
    // A nested layout's parentWidget() is still the widget it sits in, so the extra check of that
    // widget's layout() against the grid is needed. Only the widget's top layout is owned by the
    // widget; any other grid is owned by its QObject parent, the enclosing layout.
    QObject *parent = grid->parentWidget() && grid->parentWidget()->layout() == grid ? static_cast<QObject *>(grid->parentWidget())
                                                                                        : grid->parent();
    QCOMPARE(parent->objectName(), owner);
    QCOMPARE(grid->horizontalSpacing(), horizontal);
    QCOMPARE(grid->verticalSpacing(), vertical);
    // Only the top margin and the stretch of column 0 are pinned; the other margins and column
    // stretches are not checked.
    QCOMPARE(grid->contentsMargins().top(), top);
    QCOMPARE(grid->columnStretch(0), stretch0);
}

void FormPages13To16Test::roleExceptions()
{
    // Each page's widgets are reached through the Ui struct that page<>() gives for that page
    // type.
    VCalculator &w = *built.window;
    // This is the alignment a QLabel has when nothing sets one.
    const Qt::Alignment labelDefault = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment captionRole = Qt::AlignRight | Qt::AlignVCenter;

    // Labels that keep a label's own alignment instead of their role's.
    for (QLabel *l : {w.page<Ui_Doppler13>().Static13_warning, w.page<Ui_Doppler13>().Label13_error, w.page<Ui_Doppler13>().Static13_12, w.page<Ui_Doppler13>().Static13_9,
                      w.page<Ui_ElecStop14>().Static14_2, w.page<Ui_ElecStop14>().Staticl14_1, w.page<Ui_ElecStop14>().Static14_3})
        QVERIFY2(l->alignment() == labelDefault, qPrintable(l->objectName()));
    // These captions are right-aligned like the caption role, as opposed to the labels above,
    // which keep the QLabel default.
    for (QLabel *l : {w.page<Ui_Doppler13>().Static13_8, w.page<Ui_Doppler13>().Static13_7, w.page<Ui_Electron15>().Staticl15_1, w.page<Ui_Elem16>().Staticl16_1, w.page<Ui_Elem16>().Static16_11})
        QVERIFY2(l->alignment() == captionRole, qPrintable(l->objectName()));
    // Static13_14 and Label14_warning are centred on both axes.
    QCOMPARE(w.page<Ui_Doppler13>().Static13_14->alignment(), Qt::AlignCenter);
    QCOMPARE(w.page<Ui_ElecStop14>().Label14_warning->alignment(), Qt::AlignCenter);

    // The speed fields step by a whole field; the others do not.
    QCOMPARE(w.page<Ui_Doppler13>().Edit13_vc->sizeIncrement(), QSize(60, 20));
    // QSize(0, 0) is a widget's default size increment, meaning no stepping.
    QCOMPARE(w.page<Ui_Doppler13>().Edit13_Energy->sizeIncrement(), QSize(0, 0));

    // The particle frame and the Elem results frame.
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->frameShape(), QFrame::Panel);
    // RG13_particle is a sunken panel held at a fixed 80 by 80.
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->frameShadow(), QFrame::Sunken);
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->minimumSize(), QSize(80, 80));
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->frameShape(), QFrame::Box);
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->frameShadow(), QFrame::Sunken);
    // The Elem results frame has its layout inset 12 on every side.
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->layout()->contentsMargins(), QMargins(12, 12, 12, 12));

    // The density-table button.
    QCOMPARE(w.page<Ui_ElecStop14>().Button14_table->minimumSize(), QSize(140, 30));
    // Only the button's vertical size policy is fixed; its horizontal policy is not checked.
    QCOMPARE(w.page<Ui_ElecStop14>().Button14_table->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // Result widths: page 15's results are capped at 80, page 14's are not.
    QCOMPARE(w.page<Ui_ElecStop14>().Static14_R->minimumWidth(), 80);
    // QWIDGETSIZE_MAX is a widget's default maximum, so page 14's result has no width cap.
    QCOMPARE(w.page<Ui_ElecStop14>().Static14_R->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(w.page<Ui_Electron15>().Static15_R99->minimumWidth(), 60);
    QCOMPARE(w.page<Ui_Electron15>().Static15_R99->maximumWidth(), 80);
    // Page 16's results have a minimum of 60 by 20; their maximum is not checked.
    QCOMPARE(w.page<Ui_Elem16>().Static16_08->minimumSize(), QSize(60, 20));

    // A warning with no tags at all: its entities alone make it rich text.
    QVERIFY(!w.page<Ui_ElecStop14>().Label14_warning->text().contains(QLatin1Char('<')));
    // Because of this, visibleText() renders the warning through QTextDocument, and its texts_data
    // row holds the decoded "<" signs.
    QVERIFY(Qt::mightBeRichText(w.page<Ui_ElecStop14>().Label14_warning->text()));

    // The Elem input row: a box with its caption centred between two stretches.
    QHBoxLayout *row = w.page<Ui_Elem16>().horizontalLayout_13;
    // The row's four items are, in order, a spacer, the caption, the Z field and a spacer.
    QCOMPARE(row->count(), 4);
    QVERIFY(row->itemAt(0)->spacerItem() && row->itemAt(3)->spacerItem());
    QCOMPARE(row->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_Elem16>().Staticl16_1));
    // The alignment is on the layout item that holds the caption, not on the label itself.
    QCOMPARE(row->itemAt(1)->alignment(), Qt::AlignHCenter);
    QCOMPARE(row->itemAt(2)->widget(), static_cast<QWidget *>(w.page<Ui_Elem16>().Edit16_Z));
    // Label16_war2 is the third item, at index 2, of verticalLayout_18.
    QCOMPARE(w.page<Ui_Elem16>().verticalLayout_18->indexOf(w.page<Ui_Elem16>().Label16_war2), 2);
}

void FormPages13To16Test::optionSets()
{
    VCalculator &w = *built.window;
    // Auto-exclusive radio buttons form one set per parent widget. Because the two sets have
    // different parents, they stay independent.
    QCOMPARE(w.page<Ui_Doppler13>().RB13_photon->parentWidget(), static_cast<QWidget *>(w.page<Ui_Doppler13>().RG13_particle));
    QCOMPARE(w.page<Ui_Doppler13>().RB13_vc->parentWidget(), static_cast<QWidget *>(w.page<Ui_Doppler13>().RG13_velocity));
    // The defaults are photon and energy.
    QVERIFY(w.page<Ui_Doppler13>().RB13_photon->isChecked() && !w.page<Ui_Doppler13>().RB13_electron->isChecked());
    QVERIFY(w.page<Ui_Doppler13>().RB13_EA->isChecked() && !w.page<Ui_Doppler13>().RB13_vc->isChecked());

    // Two exclusive sets: each choice leaves the other set alone. No click, so
    // no calculation runs.
    w.page<Ui_Doppler13>().RB13_electron->setChecked(true);
    // Checking electron unchecks photon in its own set, while EA in the other set stays checked.
    QVERIFY(!w.page<Ui_Doppler13>().RB13_photon->isChecked());
    QVERIFY(w.page<Ui_Doppler13>().RB13_EA->isChecked());
    w.page<Ui_Doppler13>().RB13_vc->setChecked(true);
    QVERIFY(!w.page<Ui_Doppler13>().RB13_EA->isChecked());
    QVERIFY(w.page<Ui_Doppler13>().RB13_electron->isChecked());

    // The defaults are restored, and the final check proves each restore unchecked the other
    // member of its own set.
    w.page<Ui_Doppler13>().RB13_photon->setChecked(true);
    w.page<Ui_Doppler13>().RB13_EA->setChecked(true);
    QVERIFY(!w.page<Ui_Doppler13>().RB13_electron->isChecked() && !w.page<Ui_Doppler13>().RB13_vc->isChecked());
}

// QTEST_MAIN supplies main() and the application object. Because the Q_OBJECT class is declared in
// this .cpp, the generated .moc file has to be included.
QTEST_MAIN(FormPages13To16Test)
#include "tst_form_pages13_16.moc"
