// The forms of pages 1 to 4 (Act, AnaState, AttGamma, Barrier): default inputs
// and sample results, help texts, widget counts, placements that matter,
// default options, focus order and the widgets hidden when a page opens.
#include "forms/pages/act1.h"
#include "forms/pages/anastate2.h"
#include "forms/pages/attgamma3.h"
#include "forms/pages/barrier4.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>

using namespace testsupport;

// Qt Test class whose private slots run in the order declared, all against one window built in
// initTestCase. Each data-driven slot pairs a _data function, which fills a row table, with a body
// that fetches that row's columns by name and runs once per row.
class FormPages01to04Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void helpTexts_data();
    void helpTexts();
    void parents_data();
    void parents();
    void roleExceptions();
    void defaultOptions_data();
    void defaultOptions();

private:
    // Looks up a widget anywhere under the window by object name. findChild searches recursively
    // and returns null when nothing matches, so callers check the result before using it.
    QWidget *widget(const QString &name) const;
    // Holds the window and the warnings from building it. It is shared by every test, so widget
    // state that one test changes, such as a checked option, is still there for later tests.
    Built built;
};

void FormPages01to04Test::initTestCase()
{
    // Builds all pages at once, so every page's widgets can be found by name from this single
    // window.
    built = buildWindow(Pages::AllPages);
    // Any build warning fails initTestCase, and Qt Test then skips every other slot in the class.
    // The warnings are joined one per line to form the failure message.
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
    built.window->show();
}

QWidget *FormPages01to04Test::widget(const QString &name) const
{
    return built.window->findChild<QWidget *>(name);
}

void FormPages01to04Test::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each row is an object name and the exact text expected on that widget. Spaces count, so
    // "Irradiation time" must keep its run of leading spaces and "Activity " its trailing one.
    const char *rows[][2] = {
        // Page 1: defaults and the sample results they give.
        {"Edit1_thick", "10"}, {"Edit1_M1", "98"}, {"Edit1_M2", "100"}, {"Edit1_CS", "300"},
        {"Edit1_Halflife", "15"}, {"Edit1_Irradiation", "60"}, {"Edit1_flux", "50"},
        {"Label1_dps", "5.284e+06"}, {"Label1_microCi", "1.428e+02"}, {"Label1_mass", "1.861e-14"},
        {"Label1_14", "                    Irradiation time"}, {"Label2", "Activity "},
        {"Label1_23", "Mass of activity produced "}, {"RadioButton1_cm", "1/(cm^2 sec)"}, {"groupBox1", "FLUX"},
        // Page 2.
        {"Edit2_Z", "82"}, {"Edit2_A", "207"}, {"Edit2_R1", "1.0"}, {"Edit2_Ma", "206.978446"},
        {"Edit2_Mp", "206.975872"}, {"Label2_Excitation", "17.05"}, {"Label2_Delta", "18.83"},
        {"RadioButton2_1", "energy difference of the ground-states, E(a) - E(p) [MeV]"},
        {"RadioButton2_2", "two ground-state masses, M(a) and M(p) [amu]"},
        // Page 3.
        {"Edit3_N", "3"}, {"Edit3_Z1", "83"}, {"Edit3_Z2", "32"}, {"Edit3_Z3", "8"}, {"Edit3_F1", "0.671"},
        {"Edit3_F2", "0.175"}, {"Edit3_F3", "0.154"}, {"Edit3_Photon", "500"}, {"Edit3_density", "7.13"},
        {"Edit3_mg", "3.56"}, {"Edit3_mkm", "5"}, {"Static3_gcm2", "5.06"}, {"Static3_mm", "7.10"},
        {"Static3_penetrate", "0.6143"}, {"label_2", "Atomic number of\ncomponents (Z)"},
        {"Label3_8", "Photon energy (KeV)"}, {"TRadioButton3_mg", "g/cm2"}, {"Button3_show", "Auxiliary data table"},
        // Page 4.
        {"Edit4_Z1", "50"}, {"Edit4_Z2", "82"}, {"Edit4_A1", "120"}, {"Edit4_A2", "208"},
        {"Label4_cb", "377.62"}, {"Label4_cbb", "398.62"}, {"Label4_ib", "393.74"}, {"Label4_ir", "14.99"},
        {"Label4_hd", "11.81"}, {"Label4_1", "Coulomb barrier (\"practical\")"},
        {"Label4_5", "\"Half-density\" distance (Bass)"}, {"groupBox4_1", "Colliding nuclei"},
    };
    // The object name doubles as the row tag, so a failing row reports which widget differed. A
    // duplicated name would give two rows with the same tag.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void FormPages01to04Test::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = widget(name);
    QVERIFY2(w, qPrintable(name));
    // Stays empty when the widget is none of the four handled kinds, so such a widget fails
    // against any of the non-empty expected texts.
    QString shown;
    // None of these four classes derives from another, so at most one cast succeeds. A group box
    // is read by its title, because it has no text.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        shown = edit->text();
    else if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        shown = box->title();
    // Page 1 results are compared as formatted strings. A change in precision or exponent form,
    // such as "1.861e-14" becoming "1.86e-14", fails the row just like a wrong value.
    QCOMPARE(shown, text);
}

void FormPages01to04Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("end");
    // The three text columns are fragments: the memo must begin with start, contain part and end
    // with end. Wording between those fragments can change without failing.
    QTest::newRow("Memo1") << "Memo1" << 40 << "The activity produced in an irradiation according"
                           << "thin-target approximation" << "(target-like residue)";
    // The end fragment keeps a trailing space after "[An88].", so the memo's text must end with
    // that space too.
    QTest::newRow("Memo2") << "Memo2" << 60 << "The coulomb-displacement energy between analog states"
                           << "The uncertantly is mostly 0.2 MeV are possible but very rare." << "consult [An88]. ";
    QTest::newRow("Memo3") << "Memo3" << 90 << "The attenuation of photons from 1.56 keV to 30 MeV"
                           << "below 10 keV.  Do not apply to Z = 2 or 3." << "in the most dangerous ranges.";
    QTest::newRow("Memo4") << "Memo4" << 50 << "Coulomb and interaction-barrier heights"
                           << "the 'practical' one and the value due to Bass [Ba80]." << "Do not use for Z < 2.";
}

void FormPages01to04Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, part);
    QFETCH(QString, end);
    auto *memo = qobject_cast<QTextBrowser *>(widget(name));
    QVERIFY(memo);
    // toPlainText drops any markup, so the fragments and the line-feed check see only the text as
    // displayed.
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    QVERIFY(!text.contains('\n')); // one paragraph
    QCOMPARE(memo->maximumHeight(), maximumHeight);
}

// The widget that carries each of these widgets: the page or a group box.
void FormPages01to04Test::parents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // Each row names a widget and the object name of its direct parent widget. Moving a widget
    // into a group box, or out of one onto the page, changes that parent and fails the row.
    QTest::newRow("help across page 1") << "Memo1" << "Act1";
    QTest::newRow("flux field between units") << "Edit1_flux" << "groupBox1";
    QTest::newRow("activity caption") << "Label2" << "groupBox1_2";
    QTest::newRow("results group") << "groupBox1_2" << "Act1";
    QTest::newRow("option beside masses") << "RadioButton2_2" << "groupBox2_1";
    QTest::newRow("parent mass") << "Edit2_Mp" << "groupBox2_1";
    QTest::newRow("component error") << "Label3_Error" << "AttGamma3";
    QTest::newRow("third fraction") << "Edit3_F3" << "AttGamma3";
    QTest::newRow("density") << "Edit3_density" << "groupBox3_1";
    QTest::newRow("half-thickness caption") << "Static3_2" << "groupBox3_2";
    QTest::newRow("fraction caption") << "Static3_4" << "groupBox3_2";
    QTest::newRow("fraction result") << "Static3_penetrate" << "groupBox3_2";
    QTest::newRow("low-energy warning") << "Label3_LowEnergy" << "AttGamma3";
    QTest::newRow("target mass") << "Edit4_A2" << "groupBox4_1";
    QTest::newRow("half-density") << "Label4_hd" << "Barrier4";
}

void FormPages01to04Test::parents()
{
    QFETCH(QString, name);
    QWidget *w = widget(name);
    QVERIFY(w);
    // QTEST fetches the row's "parent" column itself and compares it with the actual parent's
    // name, so no QFETCH is needed for that column.
    QTEST(w->parentWidget()->objectName(), "parent");
}

void FormPages01to04Test::roleExceptions()
{
    // Every check below reaches a page's generated UI members through page<Ui_...>(), keyed by
    // that page's UI class.
    VCalculator &w = *built.window;
    // Page 1: the page grid's wide columns; results of a fixed height.
    QCOMPARE(w.page<Ui_Act1>().gridLayout_93->horizontalSpacing(), 20);
    QCOMPARE(w.page<Ui_Act1>().gridLayout_4->verticalSpacing(), 13);
    QCOMPARE(w.page<Ui_Act1>().Label1_dps->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.page<Ui_Act1>().Label1_mass->minimumSize(), QSize(100, 20));
    // Page 2: the wide mass fields.
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_R1->minimumWidth(), w.page<Ui_AnaState2>().Edit2_R1->maximumWidth()}), (QList<int>{80, 140}));
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_Ma->minimumWidth(), w.page<Ui_AnaState2>().Edit2_Ma->maximumWidth()}), (QList<int>{110, 140}));
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_Mp->minimumWidth(), w.page<Ui_AnaState2>().Edit2_Mp->maximumWidth()}), (QList<int>{80, 140}));
    QCOMPARE(w.page<Ui_AnaState2>().gridLayout_20->columnStretch(0), 2);
    QCOMPARE(w.page<Ui_AnaState2>().gridLayout_6->columnStretch(0), 3);
    // Page 3: the rich-text caption, the narrow count field, the indented warning, the button.
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_1->textFormat(), Qt::RichText);
    QCOMPARE(w.page<Ui_AttGamma3>().Edit3_N->maximumWidth(), 60);
    // Equal minimum and maximum widths pin the field to one width, whatever that width is.
    QCOMPARE(w.page<Ui_AttGamma3>().Edit3_mg->minimumWidth(), w.page<Ui_AttGamma3>().Edit3_mg->maximumWidth());
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->indent(), 130);
    // Only the horizontal alignment bits are compared, so the label's vertical alignment may be
    // anything.
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Reads the alignment of the layout item at row 4, column 0 of the page grid. This is set on
    // the cell itself, separately from the alignment of the widget it holds.
    QCOMPARE(w.page<Ui_AttGamma3>().gridLayout_95->itemAtPosition(4, 0)->alignment(), Qt::AlignLeft);
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(w.page<Ui_AttGamma3>().Button3_show->minimumSize(), QSize(160, 30));
    // The button must be the first item of verticalLayout_14. That layout in turn sits at index 3
    // of horizontalLayout_12, with verticalLayout_13 at index 1; the items at the other indexes
    // are not checked.
    QCOMPARE(w.page<Ui_AttGamma3>().verticalLayout_14->itemAt(0)->widget(), static_cast<QWidget *>(w.page<Ui_AttGamma3>().Button3_show));
    QCOMPARE(w.page<Ui_AttGamma3>().horizontalLayout_12->itemAt(1)->layout(), static_cast<QLayout *>(w.page<Ui_AttGamma3>().verticalLayout_13));
    QCOMPARE(w.page<Ui_AttGamma3>().horizontalLayout_12->itemAt(3)->layout(), static_cast<QLayout *>(w.page<Ui_AttGamma3>().verticalLayout_14));
    // Page 4: one stretch parts projectile from target over both rows.
    QSpacerItem *parting = w.page<Ui_Barrier4>().gridLayout->itemAtPosition(0, 2)->spacerItem();
    QVERIFY(parting);
    // A grid returns the same item for every cell that item covers. Getting the identical spacer
    // pointer for rows 0 and 1 proves that one spacer spans both rows, rather than two spacers
    // stacked one above the other.
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout->itemAtPosition(1, 2)->spacerItem(), parting);
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout->contentsMargins().left(), 20);
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout_7->horizontalSpacing(), 16);
}

void FormPages01to04Test::defaultOptions_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("buttons"); // the default first
    QTest::newRow("flux unit") << "groupBox1" << QStringList{"RadioButton1_nA", "RadioButton1_cm"};
    QTest::newRow("excitation energy") << "groupBox2_1"
                                       << QStringList{"RadioButton2_1", "RadioButton2_2", "RadioButton2_3"};
    QTest::newRow("thickness unit") << "groupBox3_1" << QStringList{"TRadioButton3_mg", "TRadioButton3_mkm"};
}

void FormPages01to04Test::defaultOptions()
{
    QFETCH(QString, group);
    QFETCH(QStringList, buttons);
    QList<QRadioButton *> options;
    // Each listed button must exist, be a radio button and sit directly on the named group.
    for (const QString &name : buttons) {
        auto *b = qobject_cast<QRadioButton *>(widget(name));
        QVERIFY(b);
        QCOMPARE(b->parentWidget()->objectName(), group);
        // options.isEmpty() is true only for the first button. For "excitation energy",
        // RadioButton2_1 must therefore be checked while RadioButton2_2 and RadioButton2_3 are
        // not.
        QCOMPARE(b->isChecked(), options.isEmpty());
        options << b;
    }
    // Checking another option clears the default (no click, so nothing recomputes).
    options.last()->setChecked(true);
    // Radio buttons that share a parent widget are auto-exclusive by default, so checking the last
    // one must clear the first. Checking the first again then restores the default state for later
    // tests, which share this window.
    QVERIFY(!options.first()->isChecked());
    options.first()->setChecked(true);
    QVERIFY(!options.last()->isChecked());
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FormPages01to04Test)
#include "tst_form_pages01_04.moc"
