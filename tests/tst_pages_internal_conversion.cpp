// Pages 28 and 29 (conversion coefficients), 39 (E0/E2 competition), 42 and 43
// (E0 electronic factors) and 44 (internal pair formation): what typing into
// them computes, which warnings show, and how the pages recover.
#include "app/catalogue.h"
#include "forms/pages/icck28.h"
#include "forms/pages/omegaipf44.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <tuple>

using namespace testsupport;

namespace {

// Clears each field and types its text, key by key.
void type(VCalculator &w, const QStringList &fields, const QStringList &texts)
{
    // Fields and texts pair by index. A missing field fails through QVERIFY2 with its name and
    // returns from this helper only.
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = w.findChild<QLineEdit *>(fields[i]);
        QVERIFY2(field, qPrintable(fields[i]));
        field->clear();
        QTest::keyClicks(field, texts[i]);
    }
}

// A missing label yields a marker naming it, so a comparison fails showing the name rather than on
// a null pointer.
QStringList labelTexts(VCalculator &w, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        auto *label = w.findChild<QLabel *>(name);
        texts << (label ? label->text() : QStringLiteral("<no label %1>").arg(name));
    }
    return texts;
}

// The names among `warnings` that the page shows; a missing label is listed
// as such, so that no comparison passes without it.
QStringList shown(VCalculator &w, int pageNumber, const QStringList &warnings)
{
    // The page widget is the ancestor for isVisibleTo. Names come out in the order of warnings,
    // not the order they appeared, so expected lists follow that order, e.g. Label28_warn2 before
    // Label28_warn.
    QWidget *page = w.pageWidget(pageNumber);
    QStringList names;
    for (const QString &name : warnings) {
        auto *label = w.findChild<QLabel *>(name);
        if (!label)
            names << QStringLiteral("<no label %1>").arg(name);
        else if (label->isVisibleTo(page))
            names << name;
    }
    return names;
}

// Result and warning labels for each page; each list's order is the order in which the expected
// texts and shown warnings are written.
const QStringList results28{"Label28_c1", "Label28_c2", "Label28_c3", "Label28_c4", "Label28_c5", "Label28_c6"};
const QStringList warnings28{"Label28_warn4", "Label28_warn2", "Label28_warn", "Label28_warn3"};
const QStringList results29{"Label29_c1", "Label29_c2", "Label29_c3", "Label29_c4", "Label29_c5", "Label29_c6"};
const QStringList warnings29{"Label29_warn4", "Label29_warn", "Label29_warn3", "Label29_warn2"};
const QStringList fields39{"Edit39_A",  "Edit39_E",     "Edit39_Omega", "Edit39_I0",
                           "Edit39_I2", "Edit39_Alpha", "Edit39_T"};
const QStringList results39{"Label39_X", "Label39_B", "Label39_R", "Label39_RB", "Label39_XB"};
const QStringList results42{"Label42_o1", "Label42_o2", "Label42_o3", "Label42_o4", "Label42_o5"};
const QStringList results43{"Label43_o1", "Label43_o2", "Label43_o3", "Label43_o4", "Label43_o5"};
const QStringList warnings44{"Label44_warn", "Label44_warn2"};

} // namespace

// w comes from WindowTest. Each test slot here reads rows from its _data slot, and
// eachFieldRecomputes reuses the body of typing.
class PagesConversionE0Test : public WindowTest
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void eachFieldRecomputes_data();
    void eachFieldRecomputes();
    void unitWords_data();
    void unitWords();
    void warningsRecover_data();
    void warningsRecover();
    void reopeningHidesWarningsOnly();
    void pairFormationStops();
};

void PagesConversionE0Test::typing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("warnings");      // the page's warning labels
    QTest::addColumn<QStringList>("shownWarnings"); // those shown after typing

    // The Z and E fields of pages 28 and 29, typed Z first.
    const QStringList ze28{"Edit28_Z", "Edit28_E"};
    const QStringList ze29{"Edit29_Z", "Edit29_E"};
    QTest::newRow("28 reference Z 30") << "ICCK" << ze28 << QStringList{"30", "1000"} << results28
        << QStringList{"1.164e-04", "2.691e-04", "5.629e-04", "2.268e-04", "5.148e-04", "1.080e-03"} << warnings28
        << QStringList{};
    // Rows with empty results and expected lists check warnings only, and "28 Z 24 outside" checks
    // only the first result.
    QTest::newRow("28 Z 80, E 83 below B(K)") << "ICCK" << ze28 << QStringList{"80", "83"} << QStringList{}
                                              << QStringList{} << warnings28
                                              << QStringList{"Label28_warn2", "Label28_warn"};
    QTest::newRow("28 Z 80, E 110 E3 band") << "ICCK" << ze28 << QStringList{"80", "110"} << QStringList{}
                                            << QStringList{} << warnings28 << QStringList{"Label28_warn3"};
    QTest::newRow("28 Z 24 outside") << "ICCK" << ze28 << QStringList{"24", "200"} << QStringList{"Label28_c1"}
                                     << QStringList{"3.923e-03"} << warnings28 << QStringList{"Label28_warn4"};
    // An empty energy fills all six results with "    inf", padded to seven characters, and shows
    // two warnings.
    QTest::newRow("28 energy empty: overflow") << "ICCK" << ze28 << QStringList{"45", ""} << results28
                                               << QStringList(6, QStringLiteral("    inf")) << warnings28
                                               << QStringList{"Label28_warn2", "Label28_warn"};
    QTest::newRow("29 Z 65") << "ICCTot" << ze29 << QStringList{"65", "80"} << results29
        << QStringList{"5.466e-01", "6.298e+00", "1.556e+02", "4.325e+00", "5.032e+01", "4.890e+02"} << warnings29
        << QStringList{};
    // An empty Z and "nan" give the same texts: the first result is a number, the other five "
    // nan".
    QTest::newRow("29 empty Z") << "ICCTot" << ze29 << QStringList{"", "80"} << results29
        << QStringList{"7.338e-05", "    nan", "    nan", "    nan", "    nan", "    nan"} << warnings29
        << QStringList{"Label29_warn4"};
    QTest::newRow("29 Z nan reads as 0") << "ICCTot" << ze29 << QStringList{"nan", "80"} << results29
        << QStringList{"7.338e-05", "    nan", "    nan", "    nan", "    nan", "    nan"} << warnings29
        << QStringList{"Label29_warn4"};
    QTest::newRow("29 Z 80, E 50 large M3") << "ICCTot" << ze29 << QStringList{"80", "50"} << QStringList{"Label29_c6"}
                                            << QStringList{"1.675e+04"} << warnings29 << QStringList{"Label29_warn2"};
    QTest::newRow("29 Z 70, E 14 low energy") << "ICCTot" << ze29 << QStringList{"70", "14"} << QStringList{}
                                              << QStringList{} << warnings29
                                              << QStringList{"Label29_warn3", "Label29_warn2"};
    QTest::newRow("29 Z 70, E 1601 high energy") << "ICCTot" << ze29 << QStringList{"70", "1601"} << QStringList{}
                                                 << QStringList{} << warnings29 << QStringList{"Label29_warn"};
    // With every field 1 the formulas in eachFieldRecomputes_data give X = 2.56e9 and B =
    // 5.64e-14. rho^2 = 5.64e-14 x 2.56e9 / 2.074e-4 = 0.696, and the single-particle units are
    // 0.5 and 17.
    QTest::newRow("39 every field 1") << "Monopole" << fields39 << QStringList(7, QStringLiteral("1")) << results39
                                      << QStringList{"2.56e+09", "5.64e-14", "0.696", "0.5", "17"} << QStringList{}
                                      << QStringList{};
    QTest::newRow("39 every field empty") << "Monopole" << fields39 << QStringList(7, QString()) << results39
                                          << QStringList{"2.56e-191", "5.64e+226", "6.96e+39", "0.5", "17"}
                                          << QStringList{} << QStringList{};
    // The fourth result joins three parts with slashes, as in "6.15/1/1.02e-01", and the fifth
    // joins two.
    QTest::newRow("42 Z 95, E 5000") << "Omega" << QStringList{"Edit42_Z", "Edit42_E"} << QStringList{"95", "5000"}
                                     << results42
                                     << QStringList{"1.902e+13", "3.095e+12", "3.154e+11", "6.15/1/1.02e-01", "5.58/1"}
                                     << QStringList{} << QStringList{};
    // Z 138 turns every result into "nan", with no warning labels to check.
    QTest::newRow("42 Z 138, E 5000") << "Omega" << QStringList{"Edit42_Z", "Edit42_E"} << QStringList{"138", "5000"}
                                      << results42
                                      << QStringList{"    nan", "    nan", "    nan", "nan/1/   nan", "nan/1"}
                                      << QStringList{} << QStringList{};
    QTest::newRow("43 Z 9") << "OmegaGen" << QStringList{"Edit43_Z", "Edit43_E"} << QStringList{"9", "400"}
                            << results43
                            << QStringList{"1.374e+05", "1.725e+04", "3.946e+00", "7.97/1/2.29e-04", "7.97/1"}
                            << QStringList{} << QStringList{};
    QTest::newRow("43 energy emptied") << "OmegaGen" << QStringList{"Edit43_Z", "Edit43_E"} << QStringList{"15", ""}
                                       << results43
                                       << QStringList{"    nan", "    nan", "    nan", "7.92/1/6.81e-06", "nan/1"}
                                       << QStringList{} << QStringList{};
    // Z 104 with M 240 and E0 3000 gives 2.65e+12, the value pairFormationStops expects to remain
    // after Z 104.5.
    QTest::newRow("44 Z 104") << "OmegaIPF" << QStringList{"Edit44_Z", "Edit44_A", "Edit44_E0"}
                              << QStringList{"104", "240", "3000"} << QStringList{"Label44_Omega"}
                              << QStringList{"2.65e+12"} << warnings44 << QStringList{};
}

void PagesConversionE0Test::typing()
{
    QFETCH(QString, code);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, shownWarnings);
    open(*w, code);
    // Fields are typed in the listed order and each key recomputes with what has been typed so
    // far; only the texts after the last key are compared.
    type(*w, fields, typed);
    QCOMPARE(labelTexts(*w, results), expected);
    // pageNumberOfCode gives the number that shown needs to find the page widget.
    QCOMPARE(shown(*w, pageNumberOfCode(code), warnings), shownWarnings);
}

// Each field recomputes the page by itself: the last field of a row is typed
// after the others, so its keystrokes alone must bring the expected texts
// (the others keep the form's defaults unless the row types them first).
void PagesConversionE0Test::eachFieldRecomputes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("shownWarnings");

    // Row names give the default that the untyped field keeps, e.g. E 7200 on page 28.
    QTest::newRow("28 Z 0 alone, E 7200") << "ICCK" << QStringList{"Edit28_Z"} << QStringList{"0"} << results28
        << QStringList{"1.110e-09", "1.051e-09", "8.990e-10", "1.136e-09", "6.070e-10", "5.213e-10"} << warnings28
        << QStringList{"Label28_warn4"};
    QTest::newRow("28 E 100 alone, Z 45") << "ICCK" << QStringList{"Edit28_E"} << QStringList{"100"} << results28
        << QStringList{"1.271e-01", "1.033e+00", "6.961e+00", "3.073e-01", "3.002e+00", "2.414e+01"} << warnings28
        << QStringList{};
    QTest::newRow("29 Z 60 alone, E 80") << "ICCTot" << QStringList{"Edit29_Z"} << QStringList{"60"} << results29
        << QStringList{"4.792e-01", "4.995e+00", "1.048e+02", "2.756e+00", "3.319e+01", "3.255e+02"} << warnings29
        << QStringList{};
    QTest::newRow("29 E 260 alone, Z 70") << "ICCTot" << QStringList{"Edit29_E"} << QStringList{"260"}
                                          << QStringList{"Label29_c2", "Label29_c3"}
                                          << QStringList{"1.162e-01", "5.870e-01"} << warnings29 << QStringList{};

    // Page 39 from its defaults (I(K,E2) 0.99, E 0.4064 MeV, I(K,E0) 0.0123,
    // T 20 ps, Omega 2.46e10 /s, alpha 1, A 150); each value by hand from
    // X = A^(4/3) 2.56e9 E^5 I0 alpha / I2 / Omega, B = 56.4e-15 / T / E^5,
    // rho^2 = B X / 2.074e-4 / A^(4/3), s.p. units A^(-2/3) times 0.5 and 17.
    const QList<std::tuple<const char *, const char *, const char *, QStringList>> monopole{
        {"39 E 1", "Edit39_E", "1", {"1.03", "0.00282", "0.0176", "0.0177", "0.602"}},
        {"39 A 50", "Edit39_A", "50", {"0.00264", "0.254", "0.0176", "0.0368", "1.25"}},
        {"39 alpha 0.5", "Edit39_Alpha", "0.5", {"0.00571", "0.254", "0.00879", "0.0177", "0.602"}},
        {"39 I(K,E2) 0.5", "Edit39_I2", "0.5", {"0.0226", "0.254", "0.0348", "0.0177", "0.602"}},
        {"39 I(K,E0) 0.05", "Edit39_I0", "0.05", {"0.0464", "0.254", "0.0715", "0.0177", "0.602"}},
        {"39 T 1e-11", "Edit39_T", "1e-11", {"0.0114", "0.509", "0.0352", "0.0177", "0.602"}},
        {"39 Omega 1e10", "Edit39_Omega", "1e10", {"0.0281", "0.254", "0.0432", "0.0177", "0.602"}},
        // A^(4/3) overflows: X is infinite, rho^2 = B X / A^(4/3) not a number,
        // and the single-particle units scale as A^(-2/3) = 1e-200.
        {"39 A 1e300", "Edit39_A", "1e300", {"inf", "0.254", "nan", "5e-201", "1.7e-199"}},
    };
    // From the defaults, B = 56.4e-15 / 2e-11 / 0.4064^5 = 0.254. E 1 gives 0.00282, and T 1e-11
    // doubles B to 0.509. The unit 0.5 x 150^(-2/3) = 0.0177 becomes 0.0368 at A 50. Each tuple
    // types one field.
    for (const auto &[tag, field, text, expected] : monopole)
        QTest::newRow(tag) << "Monopole" << QStringList{field} << QStringList{text} << results39 << expected
                           << QStringList{} << QStringList{};

    // Only Z is typed, so E keeps its default of 740.4.
    QTest::newRow("42 Z 100 alone, E 740.4") << "Omega" << QStringList{"Edit42_Z"} << QStringList{"100"} << results42
        << QStringList{"5.944e+12", "1.160e+12", "1.003e+11", "5.13/1/8.65e-02", "4.72/1"} << QStringList{}
        << QStringList{};
    QTest::newRow("42 E 5000 alone, Z 62") << "Omega" << QStringList{"Edit42_E"} << QStringList{"5000"}
                                           << QStringList{"Label42_o1", "Label42_o4", "Label42_o5"}
                                           << QStringList{"2.735e+11", "7.65/1/2.70e-02", "7.45/1"} << QStringList{}
                                           << QStringList{};
    QTest::newRow("43 Z 1 alone, E 400") << "OmegaGen" << QStringList{"Edit43_Z"} << QStringList{"1"} << results43
        << QStringList{"1.994e+01", "2.493e+00", "7.003e-06", "8.00/1/2.81e-06", "8.00/1"} << QStringList{}
        << QStringList{};
    QTest::newRow("43 E 1e-4 alone, Z 15") << "OmegaGen" << QStringList{"Edit43_E"} << QStringList{"1e-4"}
                                           << QStringList{"Label43_o1"} << QStringList{"3.574e+05"} << QStringList{}
                                           << QStringList{};

    const QStringList omega44{"Label44_Omega"};
    QTest::newRow("44 Z 5 alone") << "OmegaIPF" << QStringList{"Edit44_Z"} << QStringList{"5"} << omega44
                                  << QStringList{"2.985e+09"} << warnings44 << QStringList{};
    QTest::newRow("44 M typed last") << "OmegaIPF" << QStringList{"Edit44_Z", "Edit44_E0", "Edit44_A"}
                                     << QStringList{"100", "3000", "240"} << omega44 << QStringList{"1.958e+12"}
                                     << warnings44 << QStringList{};
    QTest::newRow("44 E0 typed last") << "OmegaIPF" << QStringList{"Edit44_Z", "Edit44_A", "Edit44_E0"}
                                      << QStringList{"10", "20", "2044"} << omega44 << QStringList{"1.981e+08"}
                                      << warnings44 << QStringList{};
    // Omega grows as M^(4/3): M 1e300 overflows, and at the threshold
    // (E0 1022 keV, where the factor (k - 2)^3 is 0) the product is not a number.
    QTest::newRow("44 M 1e300") << "OmegaIPF" << QStringList{"Edit44_A"} << QStringList{"1e300"} << omega44
                                << QStringList{"inf"} << warnings44 << QStringList{};
    // E0 is typed first, so that M 1e300 meets the threshold rather than the default energy.
    QTest::newRow("44 M 1e300 at threshold") << "OmegaIPF" << QStringList{"Edit44_E0", "Edit44_A"}
                                             << QStringList{"1022", "1e300"} << omega44 << QStringList{"nan"}
                                             << warnings44 << QStringList{};
}

// QFETCH reads the running test function's current row, so this body checks the rows of
// eachFieldRecomputes_data, which declares the same columns.
void PagesConversionE0Test::eachFieldRecomputes()
{
    typing();
}

// The units that the captions and unit labels give are the ones the
// calculations take and give (the rows above are computed in them).
void PagesConversionE0Test::unitWords_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown"); // as a user reads it
    const QList<QPair<const char *, const char *>> rows{
        {"Label28_9", "keV"},
        {"Label29_9", "keV"},
        {"Label39_2", "Energy of the E2 gamma-ray (MeV), E"},
        {"Label39_7", "Partial half-life of the E2 gamma (sec), T1/2(E2)"},
        {"Label39_14", "e2 b2"},
        {"Label42_2", "Transition energy (keV), E"},
        {"Label42_8", "1/s"},
        {"Label42_9", "1/s"},
        {"Label42_10", "1/s"},
        {"Label43_2", "Electronic monopole transition energy (keV), E"},
        {"Label43_8", "1/s"},
        {"Label43_9", "1/s"},
        {"Label43_10", "1/s"},
        {"Label44_3", "E0 transition energy (keV), E0"},
        {"Label44_5", "1/s"},
    };
    for (const auto &[label, shown] : rows)
        QTest::newRow(label) << label << shown;
}

void PagesConversionE0Test::unitWords()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // Every page's widget is requested first, so findChild can reach the label whichever page the
    // row names.
    for (const char *code : {"ICCK", "ICCTot", "Monopole", "Omega", "OmegaGen", "OmegaIPF"})
        w->pageWidget(pageNumberOfCode(code));
    auto *widget = w->findChild<QLabel *>(label);
    QVERIFY2(widget, qPrintable(label));
    QCOMPARE(visibleText(widget->text()), shown);
}

// Every warning shows at the edges the pages name, and typing the defaults
// again hides them all and brings back the form's samples.
void PagesConversionE0Test::warningsRecover_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("edges"); // typed in turn, a field list's worth each
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("warnings");
    // On page 28 the (Z, E) pairs typed in turn are 96/200, 45/20, 80/140 and empty/empty. Each
    // must show a warning, and together they must show all four; 45 and 7200 end the run.
    QTest::newRow("28") << "ICCK" << QStringList{"Edit28_Z", "Edit28_E"}
                        << QStringList{"96", "200", "45", "20", "80", "140", "", ""} << QStringList{"45", "7200"}
                        << results28 << warnings28;
    // On page 29 the pairs are 29/80, 70/5, 95/100 and 70/1601, and the defaults 70 and 80 end the
    // run.
    QTest::newRow("29") << "ICCTot" << QStringList{"Edit29_Z", "Edit29_E"}
                        << QStringList{"29", "80", "70", "5", "95", "100", "70", "1601"} << QStringList{"70", "80"}
                        << results29 << warnings29;
}

void PagesConversionE0Test::warningsRecover()
{
    QFETCH(QString, code);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, edges);
    QFETCH(QStringList, defaults);
    QFETCH(QStringList, results);
    QFETCH(QStringList, warnings);
    const int number = pageNumberOfCode(code);
    // The page widget is requested before opening, so the sample texts are read before anything is
    // typed.
    w->pageWidget(number);
    const QStringList samples = labelTexts(*w, results);
    open(*w, code);
    QSet<QString> everShown;
    // Steps one field list at a time, which is two entries per pass on pages 28 and 29.
    for (int i = 0; i < edges.size(); i += fields.size()) {
        type(*w, fields, edges.mid(i, fields.size()));
        const QStringList now = shown(*w, number, warnings);
        QVERIFY2(!now.isEmpty(), qPrintable(edges.mid(i, fields.size()).join(", ")));
        for (const QString &name : now)
            everShown.insert(name);
    }
    // The number of distinct names seen must reach the number of warning labels.
    QCOMPARE(everShown.size(), warnings.size());
    type(*w, fields, defaults);
    QCOMPARE(shown(*w, number, warnings), QStringList{});
    // Typing the defaults again brings every result back to the exact sample text read at the
    // start.
    QCOMPARE(labelTexts(*w, results), samples);
}

// Reopening page 28 hides its warnings and computes nothing: the results stand
// as they were until the next keystroke.
void PagesConversionE0Test::reopeningHidesWarningsOnly()
{
    auto &p = w->page<Ui_ICCK28>();
    open(*w, "ICCK");
    type(*w, {"Edit28_Z", "Edit28_E"}, {"24", "2000"});
    QCOMPARE(shown(*w, 28, warnings28), QStringList{"Label28_warn4"});
    const QStringList before = labelTexts(*w, results28);
    // indexOf finds the page's own tab rather than assuming index 0.
    emit w->ui->tabWidget->tabCloseRequested(w->ui->tabWidget->indexOf(p.ICCK28));
    open(*w, "ICCK");
    QCOMPARE(shown(*w, 28, warnings28), QStringList{});
    // The results show exactly what they did before the close, since opening computed nothing.
    QCOMPARE(labelTexts(*w, results28), before);
    QTest::keyClick(p.Edit28_E, Qt::Key_End);
    QTest::keyClick(p.Edit28_E, Qt::Key_Backspace); // E 200
    QCOMPARE(shown(*w, 28, warnings28), QStringList{"Label28_warn4"});
    // Z 24 with E 200 matches the "28 Z 24 outside" row, so the single backspace recomputes to its
    // 3.923e-03.
    QCOMPARE(p.Label28_c1->text(), QStringLiteral("3.923e-03"));
}

// Page 44 stops at its first warning: the result and the warning not reached
// keep what they showed.
void PagesConversionE0Test::pairFormationStops()
{
    auto &p = w->page<Ui_OmegaIPF44>();
    open(*w, "OmegaIPF");
    QCOMPARE(shown(*w, 44, warnings44), QStringList{});
    // 1021 lies one below the 1022 threshold and shows the first warning only.
    type(*w, {"Edit44_E0"}, {"1021"});
    QCOMPARE(shown(*w, 44, warnings44), QStringList{"Label44_warn"});
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("7.517e+09")); // the form's sample, never overwritten
    // Z 3, with E0 still 1021, shows the second warning as well.
    type(*w, {"Edit44_Z"}, {"3"});
    QCOMPARE(shown(*w, 44, warnings44), (QStringList{"Label44_warn", "Label44_warn2"}));
    type(*w, {"Edit44_Z", "Edit44_E0"}, {"40", "1022"}); // E0 typed key by key, "1", "10", "102" below threshold
    QCOMPARE(shown(*w, 44, warnings44), QStringList{});
    // At the threshold the result is exactly 0, since the factor (k - 2)^3 is 0.
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("0"));
    type(*w, {"Edit44_A", "Edit44_E0"}, {"100", "1277.5"});
    // M 100 with E0 1277.5 gives 2.867e+07.
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("2.867e+07"));
    type(*w, {"Edit44_A", "Edit44_E0"}, {"240", "3000"});
    // With M 240 and E0 3000 set as in the "44 Z 104" row, Z 104.5 shows the second warning only.
    type(*w, {"Edit44_Z"}, {"104.5"});
    QCOMPARE(shown(*w, 44, warnings44), QStringList{"Label44_warn2"});
    // "104" (and "104.") were the last keystrokes in range.
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("2.65e+12"));
}

QTEST_MAIN(PagesConversionE0Test)
#include "tst_pages_internal_conversion.moc"
