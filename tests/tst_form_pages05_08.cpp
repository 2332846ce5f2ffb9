// The form of pages 5 to 8 (capture ratios, charge states, Clebsch-Gordan
// coefficients, compound nucleus): defaults, samples, help texts, layout
// cells, spacers, focus order and what opening a page hides.
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextBlock>
#include <QTextDocument>

using namespace testsupport;

// Qt Test class whose private slots run in the order declared, all against one window built in
// initTestCase. The data-driven slots read row tables filled by their _data functions.
class FormPages05to08Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inputFields_data();
    void inputFields();
    void sampleResults_data();
    void sampleResults();
    void plainTexts_data();
    void plainTexts();
    void richTexts_data();
    void richTexts();
    void helpTexts_data();
    void helpTexts();
    void spacers_data();
    void spacers();
    void layoutSettings();
    void roleExceptions();
    void compoundOptions();
    // Last: opening page 8 runs its calculation.

private:
    // Finds a child of the given type and name anywhere under the window. findChild returns null
    // both when the name is missing and when the object has another type, so a type mismatch fails
    // like a missing widget.
    template <class T = QWidget> T *widget(const QString &name) const
    {
        return built.window->findChild<T *>(name);
    }
    // Layouts are searched the same way, because Qt layouts are QObject children of the widget or
    // layout that holds them.
    template <class T = QLayout> T *layout(const QString &name) const
    {
        return built.window->findChild<T *>(name);
    }

    // Shared by all slots, so state that one slot changes stays in place for the next.
    Built built;
};

namespace {

// Visible text and alignment of a rich-text label's first paragraph.
// A spacer as "row,column[+span] WxH kind", kind by its size policies.
QString describe(const QGridLayout *grid, int index)
{
    // Reads the item's cell and spans. The row span is read but never printed, and a column span
    // is shown as "+N" only when it is above 1.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Called only for items that are spacers, so s is not null here.
    QSpacerItem *s = grid->itemAt(index)->spacerItem();
    const QSizePolicy p = s->sizePolicy();
    QString kind;
    // The kind follows the pair of size policies: Minimum across with Expanding down is "v", the
    // reverse is "h", and Fixed across with Minimum down is "hfixed". Any other pair is "other".
    if (p.horizontalPolicy() == QSizePolicy::Minimum && p.verticalPolicy() == QSizePolicy::Expanding)
        kind = "v";
    else if (p.horizontalPolicy() == QSizePolicy::Expanding && p.verticalPolicy() == QSizePolicy::Minimum)
        kind = "h";
    else if (p.horizontalPolicy() == QSizePolicy::Fixed && p.verticalPolicy() == QSizePolicy::Minimum)
        kind = "hfixed";
    else
        kind = "other";
    // For example, a vertical spacer at row 4, column 0 that spans two columns and has a 20 by 40
    // size hint gives "4,0+2 20x40 v". Without the span it would read "4,0 20x40 v".
    return QStringLiteral("%1,%2%3 %4x%5 %6")
        .arg(row)
        .arg(column)
        .arg(columnSpan > 1 ? QStringLiteral("+%1").arg(columnSpan) : QString())
        .arg(s->sizeHint().width())
        .arg(s->sizeHint().height())
        .arg(kind);
}

} // namespace

void FormPages05to08Test::initTestCase()
{
    // Builds every page once. Build warnings are not checked here, and the window is not shown.
    built = buildWindow(Pages::AllPages);
    // A null window fails initTestCase, and Qt Test then runs none of the other slots.
    QVERIFY(built.window);
}

void FormPages05to08Test::inputFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("maximumWidth");
    // Each row gives a field's default text and its allowed width range. Page 8's fields take 80
    // to 120 pixels, while those of pages 5 to 7 take 60 to 80.
    const struct { const char *name, *text; int min, max; } rows[] = {
        {"Edit5_Z", "45", 60, 80},    {"Edit5_E", "120", 60, 80},   {"Edit6_E", "100", 60, 80},
        {"Edit6_M", "208", 60, 80},   {"Edit6_Z1", "82", 60, 80},   {"Edit6_Z2", "4", 60, 80},
        {"Edit7_J1", "45", 60, 80},   {"Edit7_J2", "40", 60, 80},   {"Edit7_J3", "35", 60, 80},
        {"Edit7_M1", "15", 60, 80},   {"Edit7_M2", "15", 60, 80},   {"Edit7_M3", "30", 60, 80},
        {"Edit8_M1", "40", 80, 120},  {"Edit8_M2", "150", 80, 120}, {"Edit8_Q", "-50", 80, 120},
        {"Edit8_compound", "190.053677", 80, 120},                  {"Edit8_E", "200", 80, 120},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.text << r.min << r.max;
}

void FormPages05to08Test::inputFields()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, minimumWidth);
    QFETCH(int, maximumWidth);
    auto *edit = widget<QLineEdit>(name);
    QVERIFY(edit);
    // Texts compare exactly, so "-50" must keep its sign and "190.053677" all six decimals.
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->minimumWidth(), minimumWidth);
    QCOMPARE(edit->maximumWidth(), maximumWidth);
    // As built, before any opening: every field is there to type in.
    QVERIFY(edit->isEnabled());
}

void FormPages05to08Test::sampleResults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("minimumSize");
    // A height of 0 means the row expects no minimum height; only the page 5 ratios require 20.
    // The widths are 60, 100 or 80 by page.
    const struct { const char *name, *text; int w, h; } rows[] = {
        {"Label5_c1", "0.157", 60, 20},      {"Label5_c2", "0.227", 60, 20},   {"Label5_c3", "0.0169", 60, 20},
        {"Label5_c4", "0.882", 60, 20},      {"Label5_c5", "0.175", 60, 20},   {"Label6_average", "28.29", 60, 0},
        {"Label7_C", "-0.023680", 100, 0},   {"Static8_speed", "0.654", 80, 0}, {"Static8_ecm", "0.222", 80, 0},
        {"Static8_excitation", "107.89", 80, 0},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.text << QSize(r.w, r.h);
}

void FormPages05to08Test::sampleResults()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QSize, minimumSize);
    auto *label = widget<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->minimumSize(), minimumSize);
    // Every result label must use dark red (170, 0, 0) as the active palette's window-text colour
    // and must have a bold font.
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
    QVERIFY(label->font().bold());
}

void FormPages05to08Test::plainTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Both page 8 radio button texts start with spaces, one and two of them, and these must match
    // exactly.
    const struct { const char *name, *text; } rows[] = {
        {"Label5_1", "Z (atomic number of parent nucleus)"},
        {"Label5_2", "Electron-capture Energy"},
        {"Label5_3", "keV"},
        {"Label6_1", "Energy of ion (MeV), E"},
        {"Label6_2", "Mass of ion (a.m.u.), M"},
        {"Label6_3", "Atomic number of ion, Z1"},
        {"Label6_4", "Atomic number of stopping media, Z2"},
        {"Label6_6", "The average equilibrium charge is Q(ave)"},
        {"Label7_1", "J1"},
        {"Label7_6", "M3"},
        {"Label7_7", "The Clebsch-Gordan coefficient is C"},
        {"RadioButton8_Q", " The fusion Q-value (MeV), Q"},
        {"RadioButton8_comp", "  Mass of compound nucleus (ground state; in u), M (C.N.)"},
        {"Label8_4", "Energy (Lab) of the projectile (MeV), E"},
        {"Static8_1", "Speed of the compound nucleus, V (C.N.)"},
        {"Static8_4", "cm/ns"},
        {"Static8_5", "MeV/u"},
        {"Static8_6", "MeV"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.text;
}

void FormPages05to08Test::plainTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Reads the "text" property, so the same row works for labels and radio buttons alike. A
    // widget without that property yields an empty string and fails.
    QWidget *w = widget(name);
    QVERIFY(w);
    QCOMPARE(w->property("text").toString(), text);
}

void FormPages05to08Test::richTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");
    // The visible column is compared with visibleText of the label's markup. rightAligned says
    // whether the first paragraph of that markup is right-aligned.
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("Label5_11") << "Label5_11" << "L(I)/K ratio (allowed and non-unique F.F.)" << true;
    QTest::newRow("Label5_12") << "Label5_12" << "L(I)/K ratio (first-forbidden) unique" << true;
    QTest::newRow("Label5_13") << "Label5_13" << "L(II)/L(I) ratio" << true;
    QTest::newRow("Label5_14") << "Label5_14" << "L(III)/L(I) ratio (f.forb. unique only)" << true;
    QTest::newRow("Label5_15") << "Label5_15" << "(M + N + ...)/L ratio" << true;
    // "code" follows the raised "++" without a blank.
    QTest::newRow("Label6_rec") << "Label6_rec" << "Recomendation: use the Physical calculator of the DARO++code" << false;
}

void FormPages05to08Test::richTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    QFETCH(bool, rightAligned);
    auto *label = widget<QLabel>(name);
    QVERIFY(label);
    // mightBeRichText is Qt's guess from the start of the text, so a label whose markup has become
    // plain text fails here before any text check.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(visibleText(label->text()), visible);
    QTextDocument doc;
    // The markup is parsed into a separate document only to read the block format of its first
    // paragraph; later paragraphs are not checked.
    doc.setHtml(label->text());
    QCOMPARE(bool(doc.begin().blockFormat().alignment() & Qt::AlignRight), rightAligned);
}

void FormPages05to08Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageGrid");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("text");
    // Each row names the memo, the page grid that must hold it, its maximum height and its whole
    // plain text. Any change to the text fails, since the text is compared in full rather than by
    // fragments.
    QTest::newRow("Memo5") << "Memo5" << "gridLayout_97" << 35
                           << "Capture ratios in electron-capture decay. The procedure is adopted from: "
                              "Table of Isotopes (1978), p.576";
    // The line feeds inside the expected texts, and the single space that follows some of them,
    // are part of what must match.
    QTest::newRow("Memo6") << "Memo6" << "gridLayout_98" << 50
                           << "The average equilibrium charge-state of heavy ions in matter (e.g. behind various foils).\n"
                              " The program is based on empirical formula by Shima et al., NIM 200 (1982) 605 [Sh82], "
                              "and is valid for Z1 > 7; 3 < Z2 < 80; E < 6 MeV/u.";
    QTest::newRow("Memo7") << "Memo7" << "gridLayout_103" << 70
                           << "Clebsch-Gordan coefficients\n"
                              "C(J1 J2 J3; M1 M2 M3) = (J1 J2 M1 M2 | J1 J2 J3 M3) = (J1 M1 J2 M2 | J3 M3).\n"
                              "The upper limit for (J1 + J2 - J3) = 100.";
    QTest::newRow("Memo8") << "Memo8" << "gridLayout_104" << 50
                           << "Velocity, and kinetic and excitation energy of a compound nucleus. The calculation is "
                              "relativistic.\n If a C.N. is not formed, the lab. speed and kinetic energy refer to the "
                              "intermediate system regardless of its character.";
}

void FormPages05to08Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, pageGrid);
    QFETCH(int, maximumHeight);
    QFETCH(QString, text);
    auto *memo = widget<QTextBrowser>(name);
    auto *grid = layout<QGridLayout>(pageGrid);
    QVERIFY(memo && grid);
    QCOMPARE(memo->toPlainText(), text);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // First in the page grid, across its three columns.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(memo), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 3}));
    // The grid's parent widget must be the memo's parent, so the grid is the layout of the page
    // that carries the memo.
    QCOMPARE(grid->parentWidget(), memo->parentWidget());
}

void FormPages05to08Test::spacers_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("spacers");
    // Each row lists every spacer expected in one grid, in any order. Page 5 has seven, including
    // horizontal pairs in rows 2 and 4, while pages 6 to 8 each have five in their page grid.
    QTest::newRow("page 5") << "gridLayout_97"
                            << QStringList{"1,1 20x52 v",  "2,0 169x20 h", "2,2 168x20 h", "3,1 20x52 v",
                                           "4,0 169x20 h", "4,2 168x20 h", "5,1 20x52 v"};
    QTest::newRow("page 6") << "gridLayout_98"
                            << QStringList{"1,1 20x36 v", "2,0 175x20 h", "2,2 174x20 h", "3,1 20x36 v", "5,1 20x36 v"};
    QTest::newRow("page 6 block") << "gridLayout_9" << QStringList{"4,0+2 20x40 v"};
    QTest::newRow("page 7") << "gridLayout_103"
                            << QStringList{"1,1 20x62 v", "2,0 181x20 h", "2,2 181x20 h", "3,1 20x63 v", "5,1 20x62 v"};
    QTest::newRow("page 7 inputs") << "gridLayout_10" << QStringList{"1,2 40x20 hfixed"};
    QTest::newRow("page 8") << "gridLayout_104"
                            << QStringList{"1,1 20x21 v", "2,0 107x20 h", "2,2 120x20 h", "3,1 20x22 v", "5,1 20x21 v"};
    QTest::newRow("page 8 inputs") << "gridLayout_12" << QStringList{"2,2 40x20 h"};
}

void FormPages05to08Test::spacers()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, spacers);
    auto *grid = this->layout<QGridLayout>(layout);
    QVERIFY(grid);
    QStringList actual;
    // Walks every layout item by index and describes only the spacers; widgets and nested layouts
    // are skipped.
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i)->spacerItem())
            actual << describe(grid, i);
    }
    // Both lists are sorted, so the order in which spacers were added to the grid does not matter.
    // Their number does: an extra or missing spacer fails just as a changed size or kind does.
    actual.sort();
    spacers.sort();
    QCOMPARE(actual, spacers);
}

void FormPages05to08Test::layoutSettings()
{
    // Spacings (horizontal, vertical) and margins of the inner blocks.
    const struct { const char *name; int h, v; QMargins margins; } rows[] = {
        {"gridLayout_11", 12, 15, {0, 0, 0, 0}},
        {"gridLayout_8", 12, 15, {0, 0, 0, 0}},
        {"gridLayout_9", 12, 12, {0, 0, 0, 0}},
        {"gridLayout_10", 15, 20, {0, 0, 20, 0}},
        {"gridLayout_12", 12, 12, {0, 0, 0, 0}},
    };
    // Each inner grid must match both spacings and all four margins, with QMargins in left, top,
    // right, bottom order. For example, gridLayout_10 has spacings of 15 across and 20 down and
    // only a right margin of 20. The spacings are packed into a QPoint so that a failure shows
    // both values.
    for (const auto &r : rows) {
        auto *grid = layout<QGridLayout>(r.name);
        // QVERIFY2 stops this slot at the first missing grid and names it in the message.
        QVERIFY2(grid, r.name);
        QCOMPARE(QPoint(grid->horizontalSpacing(), grid->verticalSpacing()), QPoint(r.h, r.v));
        QCOMPARE(grid->contentsMargins(), r.margins);
    }
    QCOMPARE(layout<QGridLayout>("gridLayout_10")->columnStretch(2), 20);
    QCOMPARE(layout<QHBoxLayout>("horizontalLayout_3")->spacing(), 12);
    // The results grid sits on its group box with a wide left and top margin.
    auto *results = layout<QGridLayout>("gridLayout_2");
    // The results grid must be the layout of groupBox_results. Only its left and top margins are
    // fixed here.
    QCOMPARE(results->parentWidget(), widget("groupBox_results"));
    QCOMPARE(QPoint(results->horizontalSpacing(), results->verticalSpacing()), QPoint(12, 15));
    QCOMPARE(results->contentsMargins().left(), 40);
    QCOMPARE(results->contentsMargins().top(), 20);
    QCOMPARE(widget("Static8_speed")->parentWidget(), widget("groupBox_results"));
    QCOMPARE(widget<QGroupBox>("groupBox_results")->title(), QStringLiteral("Results"));
}

void FormPages05to08Test::roleExceptions()
{
    // Page 6's recommendation: bold 10 pt, but neither red nor centred text.
    auto *rec = widget<QLabel>("Label6_rec");
    // An empty style sheet means the label's look comes from its own alignment and font
    // properties, which the next lines check.
    QVERIFY(rec->styleSheet().isEmpty());
    QCOMPARE(rec->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(rec->font().pointSize(), 10);
    QVERIFY(rec->font().bold());
    // The raw markup must still hold an empty span aligned as a subscript. Because this is a plain
    // substring match, any change to the quoting or spacing of that markup fails.
    QVERIFY(rec->text().contains("vertical-align:sub;\"></span>"));
    // Page 7's result caption keeps the label's own alignment.
    QCOMPARE(widget<QLabel>("Label7_7")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The result value is centred both ways, while its caption is not.
    QCOMPARE(widget<QLabel>("Label7_C")->alignment(), Qt::AlignCenter);
    // Captions of the other pages stay right-aligned.
    QCOMPARE(widget<QLabel>("Label5_11")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(widget<QLabel>("Label6_6")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void FormPages05to08Test::compoundOptions()
{
    // Both buttons must exist before the later lines dereference them.
    auto *q = widget<QRadioButton>("RadioButton8_Q");
    auto *mass = widget<QRadioButton>("RadioButton8_comp");
    QVERIFY(q && mass);
    QVERIFY(q->isChecked());
    QVERIFY(!mass->isChecked());
    // No group box: both belong to the page and exclude each other.
    QCOMPARE(q->parentWidget(), widget("CompNucl8"));
    QCOMPARE(mass->parentWidget(), widget("CompNucl8"));
    // Checking the mass option must clear the Q option, and checking Q again restores the default.
    // This relies on QRadioButton's auto-exclusivity among siblings that share the page as their
    // parent.
    mass->setChecked(true);
    QVERIFY(!q->isChecked());
    q->setChecked(true);
    QVERIFY(!mass->isChecked());
}

// QTEST_MAIN creates the application object and runs the private slots. The moc include is needed
// for the Q_OBJECT class declared in this file.
QTEST_MAIN(FormPages05to08Test)
#include "tst_form_pages05_08.moc"
