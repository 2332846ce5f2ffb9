// Pages 50 (Rutherf), 53 (SolidAng), 54 (TargHeat), 56 (Z_A_rel), 57 (Z_eff)
// and 58 (Z_per_A): what typing computes, page 53's two methods, and the
// warnings and rows that pages 54 and 57 show or hide.
#include "app/catalogue.h"
#include "forms/pages/rutherf50.h"
#include "forms/pages/solidang53.h"
#include "forms/pages/targheat54.h"
#include "forms/pages/z_a_rel56.h"
#include "forms/pages/z_eff57.h"
#include "forms/pages/z_per_a58.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <tuple>

using namespace testsupport;

using Typed = QList<QPair<QString, QString>>; // field, text
// Registers Typed with the meta-type system, which QTest::addColumn<Typed> and QFETCH need before
// a list of field and text pairs can be stored in a data row.
Q_DECLARE_METATYPE(Typed)

class SmallPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each row starts from a new window
    // with the forms' default texts.
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void eachFieldRecomputes_data();
    void eachFieldRecomputes();
    void unitWords_data();
    void unitWords();
    void solidAngleMethods();
    void solidAngleReopenKeepsMethod();
    void targetWarning();
    void effectiveZRows_data();
    void effectiveZRows();
    void effectiveZOpening();

private:
    // The window under test, owned here: init replaces it and cleanup destroys it, so texts typed
    // in one row never reach the next.
    std::unique_ptr<VCalculator> w;
};

void SmallPagesTest::init()
{
    Built built = buildWindow();
    w = std::move(built.window);
    w->show();
}

void SmallPagesTest::cleanup()
{
    // Destroys the window after each row; with init this keeps each row independent of the rows
    // before it.
    w.reset();
}

void SmallPagesTest::typing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Typed>("typed"); // in this order, each replacing the field's text key by key
                                      // (a button's name: a click)
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");

    const QStringList cs{"Label50_CS"};
    // Retyping the default angle forces a recompute from the defaults: 1.296 (2 * 50 / 15)^2 (1 /
    // sin^4 30 - 2 (4 / 120)^2) = 57.6 * 15.998 = 921.5, shown as "921".
    QTest::newRow("50 defaults") << "Rutherf" << Typed{{"Edit50_Angle", "60"}} << cs << QStringList{"921"};
    // The angle enters only through sin^4(phi / 2), which is even, so -60 gives the same text as
    // 60.
    QTest::newRow("50 angle -60") << "Rutherf" << Typed{{"Edit50_Angle", "-60"}} << cs << QStringList{"921"};
    // At 180 degrees sin^4 90 is 1, so 57.6 * (1 - 0.0022) = 57.47, shown as "57.5".
    QTest::newRow("50 angle 180") << "Rutherf" << Typed{{"Edit50_Angle", "180"}} << cs << QStringList{"57.5"};
    // Zero degrees still gives a finite number rather than "inf".
    QTest::newRow("50 angle 0") << "Rutherf" << Typed{{"Edit50_Angle", "0"}} << cs << QStringList{"5.76e+33"};
    // With everything 1 the bracket is 1 - 2 = -1, so the result is -1.296, shown as "-1.3"; a
    // negative cross section is printed as it is, not clamped.
    QTest::newRow("50 equal masses backwards")
        << "Rutherf"
        << Typed{{"Edit50_Z1", "1"}, {"Edit50_M1", "1"}, {"Edit50_E", "1"}, {"Edit50_Z2", "1"}, {"Edit50_M2", "1"},
                 {"Edit50_Angle", "180"}}
        << cs << QStringList{"-1.3"};
    // Empty fields do not stop the calculation; the label still gets a number.
    QTest::newRow("50 all empty")
        << "Rutherf"
        << Typed{{"Edit50_Z1", ""}, {"Edit50_M1", ""}, {"Edit50_E", ""}, {"Edit50_Z2", ""}, {"Edit50_M2", ""},
                 {"Edit50_Angle", ""}}
        << cs << QStringList{"1.3e+44"};

    const QStringList sa{"Label53_SA", "Label53_P"};
    // (cos 30 - cos 45) / 2 = 0.0795 of the sphere: 7.95 percent, and 0.0795 * 12566 msr = 998.51;
    // the solid angle text is padded to seven characters.
    QTest::newRow("53 defaults") << "SolidAng" << Typed{{"Edit53_A1", "45"}} << sa << QStringList{" 998.51", "7.95"};
    // Swapping the angles flips the sign of both results; no absolute value is taken.
    QTest::newRow("53 reversed") << "SolidAng" << Typed{{"Edit53_A1", "30"}, {"Edit53_A2", "45"}} << sa
                                 << QStringList{"-998.51", "-7.95"};
    // (cos 0 - cos 90) / 2 = 0.5: half of 4 pi sr, 6283.2 msr and 50.00 percent.
    QTest::newRow("53 half sphere") << "SolidAng" << Typed{{"Edit53_A1", "90"}, {"Edit53_A2", "0"}} << sa
                                    << QStringList{" 6283.2", "50.00"};
    // (1 - (-1)) / 2 = 1: the whole sphere, 12566 msr, where the wider number leaves no room for
    // decimals.
    QTest::newRow("53 full sphere") << "SolidAng" << Typed{{"Edit53_A1", "180"}, {"Edit53_A2", "0"}} << sa
                                    << QStringList{"  12566", "100.00"};

    const QStringList heat{"Label54_heats", "Label54_TM", "Label54_T"};
    // The heat is D * S * I = 1 * 9.53 * 1 = 9.53 W.
    QTest::newRow("54 defaults") << "TargHeat" << Typed{{"Edit54_D", "1"}} << heat
                                 << QStringList{"   9.53", "3.65e+03", "3.38e+03"};
    // Swapping the radii changes the middle temperature but not the last one.
    QTest::newRow("54 spot larger") << "TargHeat" << Typed{{"Edit54_R1", "5"}, {"Edit54_R2", "1"}} << heat
                                    << QStringList{"   9.53", "    882", "3.38e+03"};
    QTest::newRow("54 spot as large") << "TargHeat" << Typed{{"Edit54_R1", "5"}, {"Edit54_R2", "5"}} << heat
                                      << QStringList{"   9.53", "    882", "1.36e+03"};
    // With no beam the heat is 0 and both temperatures show 22.
    QTest::newRow("54 no beam") << "TargHeat" << Typed{{"Edit54_I", "0"}} << heat
                                << QStringList{"      0", "     22", "     22"};
    // An empty conductivity drives only the middle temperature to "inf"; the last temperature
    // keeps its value and so does not depend on K.
    QTest::newRow("54 no conductivity") << "TargHeat" << Typed{{"Edit54_K", ""}} << heat
                                        << QStringList{"   9.53", "    inf", "3.38e+03"};

    const QStringList a{"Label56_A"};
    QTest::newRow("56 default") << "Z_A_rel" << Typed{{"Edit56_Z", "20"}} << a << QStringList{"40.05"};
    // "9.0" is read as 9, giving the same text as typing 9.
    QTest::newRow("56 9.0 as 9") << "Z_A_rel" << Typed{{"Edit56_Z", "9.0"}} << a << QStringList{"18.99"};
    // A non-integer Z is accepted and gives a value between those of 9 and 10.
    QTest::newRow("56 9.5") << "Z_A_rel" << Typed{{"Edit56_Z", "9.5"}} << a << QStringList{"19.14"};
    QTest::newRow("56 82") << "Z_A_rel" << Typed{{"Edit56_Z", "82"}} << a << QStringList{"207.52"};
    // Text that is not a number and an empty field are both read as 2, so both rows show "5.59".
    QTest::newRow("56 text is 2") << "Z_A_rel" << Typed{{"Edit56_Z", "abc"}} << a << QStringList{"5.59"};
    QTest::newRow("56 empty is 2") << "Z_A_rel" << Typed{{"Edit56_Z", ""}} << a << QStringList{"5.59"};

    const QStringList z{"Label57_Zeff"};
    // The result is the weighted mean of the shown rows: (83 * 0.671 + 32 * 0.175 + 12 * 0.154) /
    // 1.000 = 63.14.
    QTest::newRow("57 defaults") << "Z_eff" << Typed{{"Edit57_N", "3"}} << z << QStringList{"63.14"};
    // Only the first two rows count: 61.293 / 0.846 = 72.45.
    QTest::newRow("57 count 2") << "Z_eff" << Typed{{"Edit57_N", "2"}} << z << QStringList{"72.45"};
    QTest::newRow("57 count 4") << "Z_eff" << Typed{{"Edit57_N", "4"}} << z << QStringList{"55.78"};
    // (6 * 12 + 1 * 1) / 13 = 5.615, shown as "5.62".
    QTest::newRow("57 masses") << "Z_eff"
                               << Typed{{"Edit57_N", "2"}, {"Edit57_Z1", "6"}, {"Edit57_Z2", "1"},
                                        {"Edit57_W1", "12"}, {"Edit57_W2", "1"}}
                               << z << QStringList{"5.62"};
    // With all weights zero the mean is 0 / 0, shown as "nan".
    QTest::newRow("57 weights 0") << "Z_eff"
                                  << Typed{{"Edit57_W1", "0"}, {"Edit57_W2", "0"}, {"Edit57_W3", "0"}} << z
                                  << QStringList{"nan"};

    const QStringList zA{"Label58_Z", "Label58_ZA"};
    // The ratio is not the rounded Z over A: 44 / 100 would be 0.440, while the label shows 0.435.
    QTest::newRow("58 default") << "Z_per_A" << Typed{{"Edit58_A", "100"}} << zA << QStringList{"44", "0.435"};
    QTest::newRow("58 56") << "Z_per_A" << Typed{{"Edit58_A", "56"}} << zA << QStringList{"26", "0.456"};
    QTest::newRow("58 238") << "Z_per_A" << Typed{{"Edit58_A", "238"}} << zA << QStringList{"92", "0.385"};
    QTest::newRow("58 1000") << "Z_per_A" << Typed{{"Edit58_A", "1000"}} << zA << QStringList{"200", "0.200"};
    // For large A the fit turns Z negative, and the page prints it without clamping.
    QTest::newRow("58 2500") << "Z_per_A" << Typed{{"Edit58_A", "2500"}} << zA << QStringList{"-131", "-0.053"};
    QTest::newRow("58 3000") << "Z_per_A" << Typed{{"Edit58_A", "3000"}} << zA << QStringList{"-371", "-0.124"};
    // An empty A gives Z 0 and a ratio that is not a number.
    QTest::newRow("58 empty") << "Z_per_A" << Typed{{"Edit58_A", ""}} << zA << QStringList{"0", "nan"};
    QTest::newRow("58 negative: no Z") << "Z_per_A" << Typed{{"Edit58_A", "-8"}} << zA << QStringList{"nan", "nan"};
}

void SmallPagesTest::typing()
{
    QFETCH(QString, code);
    QFETCH(Typed, typed);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    // Opens the page by its catalogue code before any field is looked up.
    open(*w, code);
    for (const auto &[name, text] : typed) {
        // A name that belongs to a button is clicked and its text ignored; only other names are
        // taken as line edits.
        if (auto *button = w->findChild<QAbstractButton *>(name)) {
            button->click();
            continue;
        }
        auto *field = w->findChild<QLineEdit *>(name);
        // A name that is not found fails the row and prints the name.
        QVERIFY2(field, qPrintable(name));
        typeInto(field, text);
    }
    QStringList shown;
    for (const QString &name : labels)
        shown << w->findChild<QLabel *>(name)->text();
    // Comparing the whole list at once shows every label's text when a row fails.
    QCOMPARE(shown, texts);
}

// Each field recomputes the page by itself: the last name of a row is typed
// after the others, so its keystrokes alone must bring the expected texts; the
// other fields keep the form's defaults unless the row types them first.
// Expected values by hand from the pages' formulae at the stated inputs.
void SmallPagesTest::eachFieldRecomputes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");

    // Page 50 from Z1 2, M1 4, E 15 MeV, Z2 50, M2 120, phi 60 degrees:
    // 1.296 (Z1 Z2 / E)^2 (1 / sin^4(phi / 2) - 2 (M1 / M2)^2) mb/sr.
    const QStringList cs{"Label50_CS"};
    // (3 * 50 / 15)^2 = 100, so 129.6 * 15.998 = 2073, shown as "2.07e+03" in three significant
    // digits.
    QTest::newRow("50 Z1 3") << "Rutherf" << Typed{{"Edit50_Z1", "3"}} << cs << QStringList{"2.07e+03"};
    // The mass term grows to 2 (40 / 120)^2 = 0.222, so 57.6 * 15.778 = 909.
    QTest::newRow("50 M1 40") << "Rutherf" << Typed{{"Edit50_M1", "40"}} << cs << QStringList{"909"};
    // Doubling E quarters the result: 14.4 * 15.998 = 230.
    QTest::newRow("50 E 30") << "Rutherf" << Typed{{"Edit50_E", "30"}} << cs << QStringList{"230"};
    QTest::newRow("50 Z2 7") << "Rutherf" << Typed{{"Edit50_Z2", "7"}} << cs << QStringList{"18.1"};
    QTest::newRow("50 M2 10") << "Rutherf" << Typed{{"Edit50_M2", "10"}} << cs << QStringList{"903"};
    // sin^4 45 = 0.25, so 57.6 * (4 - 0.0022) = 230, the same text as the E 30 row.
    QTest::newRow("50 angle 90") << "Rutherf" << Typed{{"Edit50_Angle", "90"}} << cs << QStringList{"230"};
    // (Z1 Z2 / E)^2 overflows; a mass ratio whose square overflows drives the bracket to minus infinity.
    QTest::newRow("50 Z1 1e200") << "Rutherf" << Typed{{"Edit50_Z1", "1e200"}} << cs << QStringList{"inf"};
    QTest::newRow("50 M1 1e200") << "Rutherf" << Typed{{"Edit50_M1", "1e200"}} << cs << QStringList{"-inf"};

    // Page 53: (cos A2 - cos A1) / 2 of the sphere, or (1 - R / sqrt(R^2 + D^2 / 4)) / 2.
    const QStringList sa{"Label53_SA", "Label53_P"};
    // (cos 30 - cos 60) / 2 = 0.183: 18.30 percent and 2299.8 msr.
    QTest::newRow("53 A1 60") << "SolidAng" << Typed{{"Edit53_A1", "60"}} << sa << QStringList{" 2299.8", "18.30"};
    // (cos 10 - cos 45) / 2 = 0.1389 with A1 still 45.
    QTest::newRow("53 A2 10") << "SolidAng" << Typed{{"Edit53_A2", "10"}} << sa << QStringList{" 1744.8", "13.89"};
    // The radio button is clicked first so the distance fields count; (1 - 50 / sqrt(2500 + 25)) /
    // 2 = 0.0025, 0.25 percent and 31.2 msr.
    QTest::newRow("53 distance 50") << "SolidAng" << Typed{{"RB53_Distance", ""}, {"Edit53_Dist", "50"}} << sa
                                    << QStringList{"   31.2", "0.25"};
    // At distance 20, sqrt(400 + 225) = 25, so (1 - 0.8) / 2 = 0.1: 10.00 percent and 1.26e+03
    // msr.
    QTest::newRow("53 diameter 30") << "SolidAng" << Typed{{"RB53_Distance", ""}, {"Edit53_Diameter", "30"}} << sa
                                    << QStringList{"1.26e+03", "10.00"};

    // Page 54 from D 1, rho 2.7, S 9.53, K 238, R1 1, R2 5, E 0.15, I 1.
    const QStringList heat{"Label54_heats", "Label54_TM", "Label54_T"};
    // The heat is linear in D: 2 * 9.53 = 19.06, shown as "19.1".
    QTest::newRow("54 D 2") << "TargHeat" << Typed{{"Edit54_D", "2"}} << heat
                            << QStringList{"   19.1", "3.65e+03", "4.07e+03"};
    QTest::newRow("54 rho 10") << "TargHeat" << Typed{{"Edit54_RHO", "10"}} << heat
                               << QStringList{"   9.53", "1.35e+04", "3.38e+03"};
    // With S 5 the heat is 1 * 5 * 1 = 5, printed without decimals.
    QTest::newRow("54 S 5") << "TargHeat" << Typed{{"Edit54_S", "5"}} << heat
                            << QStringList{"      5", "1.93e+03", "2.83e+03"};
    QTest::newRow("54 K 100") << "TargHeat" << Typed{{"Edit54_K", "100"}} << heat
                              << QStringList{"   9.53", "8.66e+03", "3.38e+03"};
    QTest::newRow("54 R1 2") << "TargHeat" << Typed{{"Edit54_R1", "2"}} << heat
                             << QStringList{"   9.53", "2.46e+03", "2.31e+03"};
    QTest::newRow("54 R2 10") << "TargHeat" << Typed{{"Edit54_R2", "10"}} << heat
                              << QStringList{"   9.53", "4.84e+03", "3.38e+03"};
    QTest::newRow("54 E 0.5") << "TargHeat" << Typed{{"Edit54_E", "0.5"}} << heat
                              << QStringList{"   9.53", "3.65e+03", "2.43e+03"};
    // Three times the current triples the heat: 28.59, shown as "28.6".
    QTest::newRow("54 I 3") << "TargHeat" << Typed{{"Edit54_I", "3"}} << heat
                            << QStringList{"   28.6", "1.09e+04", "4.53e+03"};
    // No conductivity: 1/K is infinite, and with the spot as large as the
    // target it meets ln(R2 / R1) = 0, which is not a number.
    QTest::newRow("54 K empty, spot as large") << "TargHeat"
                                               << Typed{{"Edit54_R1", "5"}, {"Edit54_R2", "5"}, {"Edit54_K", ""}}
                                               << heat << QStringList{"   9.53", "    nan", "1.36e+03"};

    // Page 57 with all five rows (Z 83, 32, 12, 8, 10; weights 0.671, 0.175,
    // 0.154, 0.154, 0.154): one atomic number 50, or one weight 1, at a time.
    const QStringList z{"Label57_Zeff"};
    // Each entry holds a row number, the result with that row's Z set to 50, and the result with
    // its weight set to 1. For row 1: (65.913 - 83 * 0.671 + 50 * 0.671) / 1.308 = 33.46.
    const QList<std::tuple<const char *, const char *, const char *>> rows57{
        {"1", "33.46", "56.95"}, {"2", "52.80", "43.28"}, {"3", "54.87", "35.31"},
        {"4", "55.34", "33.74"}, {"5", "55.10", "34.53"}};
    // Every entry gives two data rows, each setting the count to 5 first so that all five rows
    // take part.
    for (const auto &[row, withZ50, withW1] : rows57) {
        const QString zField = QStringLiteral("Edit57_Z") + row, wField = QStringLiteral("Edit57_W") + row;
        QTest::newRow(qPrintable(QStringLiteral("57 Z%1 50").arg(row)))
            << "Z_eff" << Typed{{"Edit57_N", "5"}, {zField, "50"}} << z << QStringList{withZ50};
        QTest::newRow(qPrintable(QStringLiteral("57 W%1 1").arg(row)))
            << "Z_eff" << Typed{{"Edit57_N", "5"}, {wField, "1"}} << z << QStringList{withW1};
    }
}

void SmallPagesTest::eachFieldRecomputes()
{
    // Reuses typing(), whose QFETCH calls read this function's rows, since both data functions
    // declare the same four columns.
    typing();
}

// The units that the captions and unit labels give are the ones the
// calculations take and give (the rows above are computed in them).
void SmallPagesTest::unitWords_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown"); // as a user reads it
    const QList<QPair<const char *, const char *>> rows{
        {"Label50_3", "Lab. energy of projectile (MeV), E"},
        {"Label50_6", "Lab. scattering angle (degr.), phi"},
        {"Label50_8", "mb/sr"},
        {"Static53_1", "deg"},
        {"Static53_2", "deg"},
        {"Static53_5", "mm"},
        {"Static53_6", "mm"},
        {"Label53_3", "msrad"},
        {"Label53_4", "%"},
        {"Label54_11", "mg/cm2"},
        {"Label54_12", "g/cm3"},
        {"Label54_13", "MeV/mg/cm2"},
        {"Label54_18", "W/mK"},
        {"Label54_14", "mm"},
        {"Label54_15", "mm"},
        {"Label54_17", "particle microAmps"},
        {"Label54_22", "W"},
        {"Label54_24", "C"},
        {"Label54_26", "C"},
    };
    for (const auto &[label, shown] : rows)
        QTest::newRow(label) << label << shown;
}

void SmallPagesTest::unitWords()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // Asks the window for the widget of each of the three pages before searching for the label;
    // the return values are not used.
    for (const char *code : {"Rutherf", "SolidAng", "TargHeat"})
        w->pageWidget(pageNumberOfCode(code));
    auto *widget = w->findChild<QLabel *>(label);
    QVERIFY2(widget, qPrintable(label));
    QCOMPARE(visibleText(widget->text()), shown);
}

void SmallPagesTest::solidAngleMethods()
{
    // Takes a reference to page 53's form before the page is opened; the later checks read its
    // widgets through it.
    auto &f = w->page<Ui_SolidAng53>();
    open(*w, "SolidAng");
    QVERIFY(f.Edit53_A1->isEnabled() && f.Edit53_A2->isEnabled());
    QVERIFY(!f.Edit53_Dist->isEnabled() && !f.Edit53_Diameter->isEnabled());
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({" 998.51", "7.95"}));
    f.RB53_Distance->click();
    QVERIFY(f.RB53_Distance->isChecked() && !f.RB53_Angles->isChecked());
    QVERIFY(!f.Edit53_A1->isEnabled() && !f.Edit53_A2->isEnabled());
    QVERIFY(f.Edit53_Dist->isEnabled() && f.Edit53_Diameter->isEnabled());
    // The distance method at distance 20 and diameter 10: (1 - 20 / sqrt(400 + 25)) / 2 = 0.0149,
    // 1.49 percent and 188 msr.
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"    188", "1.49"}));
    // Index 1 stands for the distance method and index 0 for the angles, as the check at the end
    // shows.
    QCOMPARE(w->getIndex53(), 1);
    // The other method's fields change only from code; they leave the labels alone.
    f.Edit53_A1->setText("90");
    QCOMPARE(f.Label53_SA->text(), QStringLiteral("    188"));
    const QList<QPair<QString, QStringList>> distances{
        {"0", {"6.28e+03", "50.00"}}, {"20", {"    188", "1.49"}}};
    for (const auto &[distance, texts] : distances) {
        f.Edit53_Dist->selectAll();
        QTest::keyClicks(f.Edit53_Dist, distance);
        QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), texts);
    }
    f.Edit53_Diameter->selectAll();
    QTest::keyClicks(f.Edit53_Diameter, "0");
    // Diameter 0 makes the square root equal to R, so the fraction is 0.
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"      0", "0.00"}));
    f.Edit53_Dist->setText("0");
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"    663", "5.28"}));
    f.Edit53_Dist->setText("20");
    f.Edit53_Diameter->setText("10");
    // Going back to the angles uses A1 90, which was set from code earlier: (cos 30 - cos 90) / 2
    // = 0.433, 43.30 percent and 5441.4 msr.
    f.RB53_Angles->click();
    QVERIFY(f.RB53_Angles->isChecked() && !f.RB53_Distance->isChecked());
    QVERIFY(f.Edit53_A1->isEnabled() && f.Edit53_A2->isEnabled());
    QVERIFY(!f.Edit53_Dist->isEnabled() && !f.Edit53_Diameter->isEnabled());
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({" 5441.4", "43.30"}));
    QCOMPARE(w->getIndex53(), 0);
}

void SmallPagesTest::solidAngleReopenKeepsMethod()
{
    auto &f = w->page<Ui_SolidAng53>();
    open(*w, "SolidAng");
    f.RB53_Distance->click();
    // Closes the tab at index 0, which is the page opened above.
    emit w->ui->tabWidget->tabCloseRequested(0);
    // Marks the label so the check below can tell that reopening recomputed it and did not just
    // keep the old text.
    f.Label53_SA->setText("stale");
    open(*w, "SolidAng");
    QVERIFY(f.RB53_Distance->isChecked() && f.Edit53_Dist->isEnabled() && !f.Edit53_A1->isEnabled());
    // 188 is the distance method's result at distance 20 and diameter 10, so the method chosen
    // before closing still holds.
    QCOMPARE(f.Label53_SA->text(), QStringLiteral("    188"));
}

void SmallPagesTest::targetWarning()
{
    auto &f = w->page<Ui_TargHeat54>();
    open(*w, "TargHeat");
    // Visibility is judged relative to the page's own widget, so the check does not depend on
    // which tab is current.
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54));
    f.Edit54_R1->setText("5");
    f.Edit54_R2->setText("1");
    // An inner radius larger than the outer one shows the warning.
    QVERIFY(f.Label54_warn->isVisibleTo(f.TargHeat54));
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "TargHeat");
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54)); // until the next change
    // The radii typed before closing survive it, and opening computes them again: 882 is the value
    // for R1 5 and R2 1.
    QCOMPARE(f.Label54_TM->text(), QStringLiteral("    882"));
    f.Edit54_R2->setText("5"); // equal radii: no warning, the comparison is strict
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54));
    // 4.9 is below R1 5, so the warning returns.
    f.Edit54_R2->setText("4.9");
    QVERIFY(f.Label54_warn->isVisibleTo(f.TargHeat54));
}

void SmallPagesTest::effectiveZRows_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("zEff");
    QTest::newRow("1") << "1" << 1 << false << "83.00";
    QTest::newRow("3") << "3" << 3 << false << "63.14";
    QTest::newRow("5") << "5" << 5 << false << "50.39";
    // A count of 0, a negative one, an empty one or one that is not an integer shows only the
    // first row with the warning, giving Z 83.
    QTest::newRow("0") << "0" << 1 << true << "83.00";
    QTest::newRow("-1") << "-1" << 1 << true << "83.00";
    QTest::newRow("empty") << "" << 1 << true << "83.00";
    QTest::newRow("3.5 is no int") << "3.5" << 1 << true << "83.00";
    // Counts above 5 show all five rows with the warning: 65.913 / 1.308 = 50.39.
    QTest::newRow("6") << "6" << 5 << true << "50.39";
    QTest::newRow("7") << "7" << 5 << true << "50.39";
}

void SmallPagesTest::effectiveZRows()
{
    QFETCH(QString, count);
    QFETCH(int, rows);
    QFETCH(bool, warning);
    QFETCH(QString, zEff);
    auto &f = w->page<Ui_Z_eff57>();
    open(*w, "Z_eff");
    // Setting the count from code recomputes the page, which the rows, warning and result checks
    // below depend on.
    f.Edit57_N->setText(count);
    const QList<QPair<QLineEdit *, QLineEdit *>> fields{{f.Edit57_Z1, f.Edit57_W1}, {f.Edit57_Z2, f.Edit57_W2},
                                                       {f.Edit57_Z3, f.Edit57_W3}, {f.Edit57_Z4, f.Edit57_W4},
                                                       {f.Edit57_Z5, f.Edit57_W5}};
    for (int k = 0; k < fields.size(); ++k) {
        QCOMPARE(fields[k].first->isVisibleTo(f.Z_eff57), k < rows);
        QCOMPARE(fields[k].second->isVisibleTo(f.Z_eff57), k < rows);
    }
    QCOMPARE(f.Label57_error->isVisibleTo(f.Z_eff57), warning);
    QCOMPARE(f.Label57_Zeff->text(), zEff);
    // Hidden rows keep their texts and take part again once the count includes them.
    QCOMPARE(f.Edit57_Z5->text(), QStringLiteral("10"));
    // Four rows: (55.693 + 5.6 + 1.848 + 1.232) / 1.154 = 55.78, and the warning goes away.
    f.Edit57_N->setText("4");
    QCOMPARE(f.Label57_Zeff->text(), QStringLiteral("55.78"));
    QVERIFY(!f.Label57_error->isVisibleTo(f.Z_eff57));
}

// Opening computes at once: the rows and the warning follow the count.
void SmallPagesTest::effectiveZOpening()
{
    auto &f = w->page<Ui_Z_eff57>();
    // Marks the result so the check after opening shows that opening computed it.
    f.Label57_Zeff->setText("stale");
    open(*w, "Z_eff");
    QCOMPARE(f.Label57_Zeff->text(), QStringLiteral("63.14"));
    QVERIFY(!f.Edit57_Z4->isVisibleTo(f.Z_eff57) && f.Edit57_Z3->isVisibleTo(f.Z_eff57));
    QVERIFY(!f.Label57_error->isVisibleTo(f.Z_eff57));
    // A count out of range is left in the field while the page is closed.
    f.Edit57_N->setText("9");
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "Z_eff");
    QVERIFY(f.Label57_error->isVisibleTo(f.Z_eff57)); // hidden on opening, shown again by the first run
}

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(SmallPagesTest)
#include "tst_pages_scattering_targets_elements.moc"
