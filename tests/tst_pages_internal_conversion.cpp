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

using namespace testsupport;

namespace {

// Clears each field and types its text, key by key.
void type(VCalculator &w, const QStringList &fields, const QStringList &texts)
{
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = w.findChild<QLineEdit *>(fields[i]);
        QVERIFY2(field, qPrintable(fields[i]));
        field->clear();
        QTest::keyClicks(field, texts[i]);
    }
}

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

class PagesConversionE0Test : public WindowTest
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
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

    const QStringList ze28{"Edit28_Z", "Edit28_E"};
    const QStringList ze29{"Edit29_Z", "Edit29_E"};
    QTest::newRow("28 reference Z 30") << "ICCK" << ze28 << QStringList{"30", "1000"} << results28
        << QStringList{"1.164e-04", "2.691e-04", "5.629e-04", "2.268e-04", "5.148e-04", "1.080e-03"} << warnings28
        << QStringList{};
    QTest::newRow("28 Z 80, E 83 below B(K)") << "ICCK" << ze28 << QStringList{"80", "83"} << QStringList{}
                                              << QStringList{} << warnings28
                                              << QStringList{"Label28_warn2", "Label28_warn"};
    QTest::newRow("28 Z 80, E 110 E3 band") << "ICCK" << ze28 << QStringList{"80", "110"} << QStringList{}
                                            << QStringList{} << warnings28 << QStringList{"Label28_warn3"};
    QTest::newRow("28 Z 24 outside") << "ICCK" << ze28 << QStringList{"24", "200"} << QStringList{"Label28_c1"}
                                     << QStringList{"3.923e-03"} << warnings28 << QStringList{"Label28_warn4"};
    QTest::newRow("28 energy empty: overflow") << "ICCK" << ze28 << QStringList{"45", ""} << results28
                                               << QStringList(6, QStringLiteral("    inf")) << warnings28
                                               << QStringList{"Label28_warn2", "Label28_warn"};
    QTest::newRow("29 Z 65") << "ICCTot" << ze29 << QStringList{"65", "80"} << results29
        << QStringList{"5.466e-01", "6.298e+00", "1.556e+02", "4.325e+00", "5.032e+01", "4.890e+02"} << warnings29
        << QStringList{};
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
    QTest::newRow("39 every field 1") << "Monopole" << fields39 << QStringList(7, QStringLiteral("1")) << results39
                                      << QStringList{"2.56e+09", "5.64e-14", "0.696", "0.5", "17"} << QStringList{}
                                      << QStringList{};
    QTest::newRow("39 every field empty") << "Monopole" << fields39 << QStringList(7, QString()) << results39
                                          << QStringList{"2.56e-191", "5.64e+226", "6.96e+39", "0.5", "17"}
                                          << QStringList{} << QStringList{};
    QTest::newRow("42 Z 95, E 5000") << "Omega" << QStringList{"Edit42_Z", "Edit42_E"} << QStringList{"95", "5000"}
                                     << results42
                                     << QStringList{"1.902e+13", "3.095e+12", "3.154e+11", "6.15/1/1.02e-01", "5.58/1"}
                                     << QStringList{} << QStringList{};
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
    type(*w, fields, typed);
    QCOMPARE(labelTexts(*w, results), expected);
    QCOMPARE(shown(*w, pageNumberOfCode(code), warnings), shownWarnings);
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
    QTest::newRow("28") << "ICCK" << QStringList{"Edit28_Z", "Edit28_E"}
                        << QStringList{"96", "200", "45", "20", "80", "140", "", ""} << QStringList{"45", "7200"}
                        << results28 << warnings28;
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
    w->pageWidget(number);
    const QStringList samples = labelTexts(*w, results);
    open(*w, code);
    QSet<QString> everShown;
    for (int i = 0; i < edges.size(); i += fields.size()) {
        type(*w, fields, edges.mid(i, fields.size()));
        const QStringList now = shown(*w, number, warnings);
        QVERIFY2(!now.isEmpty(), qPrintable(edges.mid(i, fields.size()).join(", ")));
        for (const QString &name : now)
            everShown.insert(name);
    }
    QCOMPARE(everShown.size(), warnings.size());
    type(*w, fields, defaults);
    QCOMPARE(shown(*w, number, warnings), QStringList{});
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
    emit w->ui->tabWidget->tabCloseRequested(w->ui->tabWidget->indexOf(p.ICCK28));
    open(*w, "ICCK");
    QCOMPARE(shown(*w, 28, warnings28), QStringList{});
    QCOMPARE(labelTexts(*w, results28), before);
    QTest::keyClick(p.Edit28_E, Qt::Key_End);
    QTest::keyClick(p.Edit28_E, Qt::Key_Backspace); // E 200
    QCOMPARE(shown(*w, 28, warnings28), QStringList{"Label28_warn4"});
    QCOMPARE(p.Label28_c1->text(), QStringLiteral("3.923e-03"));
}

// Page 44 stops at its first warning: the result and the warning not reached
// keep what they showed.
void PagesConversionE0Test::pairFormationStops()
{
    auto &p = w->page<Ui_OmegaIPF44>();
    open(*w, "OmegaIPF");
    QCOMPARE(shown(*w, 44, warnings44), QStringList{});
    type(*w, {"Edit44_E0"}, {"1021"});
    QCOMPARE(shown(*w, 44, warnings44), QStringList{"Label44_warn"});
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("7.517e+09")); // the form's sample, never overwritten
    type(*w, {"Edit44_Z"}, {"3"});
    QCOMPARE(shown(*w, 44, warnings44), (QStringList{"Label44_warn", "Label44_warn2"}));
    type(*w, {"Edit44_Z", "Edit44_E0"}, {"40", "1022"}); // E0 typed key by key, "1", "10", "102" below threshold
    QCOMPARE(shown(*w, 44, warnings44), QStringList{});
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("0"));
    type(*w, {"Edit44_A", "Edit44_E0"}, {"100", "1277.5"});
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("2.867e+07"));
    type(*w, {"Edit44_A", "Edit44_E0"}, {"240", "3000"});
    type(*w, {"Edit44_Z"}, {"104.5"});
    QCOMPARE(shown(*w, 44, warnings44), QStringList{"Label44_warn2"});
    // "104" (and "104.") were the last keystrokes in range.
    QCOMPARE(p.Label44_Omega->text(), QStringLiteral("2.65e+12"));
}

QTEST_MAIN(PagesConversionE0Test)
#include "tst_pages_internal_conversion.moc"
