// Pages of beta decay and electrons: capture ratios (5), electron ranges (14),
// EC/positron ratios (17), Fermi functions (18, 19), log f and log ft (31, 32).
// What typing into them shows, their time-unit buttons and their warnings.
#include "app/catalogue.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/igft_ecb32.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace testsupport;

namespace {
// The warning labels of a page, which opening the page hides; pages 5, 17, 18
// and 19 have none.
QStringList warningsOf(const QString &code)
{
    // Built once on first call and keyed by the page's catalogue code. Each list gives the order
    // in which shownWarnings reports the labels, so the expected warning lists in the rows must
    // use this order too.
    static const QHash<QString, QStringList> warnings{
        {"ElecStop", {"Label14_warning"}},
        {"IgFT_bet", {"Label31_warn", "Label31_warn2"}},
        {"IgFT_EcB", {"Label32_warn", "Label32_warn2", "Label32_warn3"}},
    };
    // QHash::value returns an empty list for a code that is not listed. shownWarnings then loops
    // zero times and returns an empty list for those pages.
    return warnings.value(code);
}
} // namespace

// Runs the beta-decay and electron-range pages through the window w, which it reaches through
// WindowTest. Each page is opened by its catalogue code, and its widgets are then found by object
// name.
class BetaPagesTest : public WindowTest
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as one test, and a slot ending in _data supplies the rows for
    // the slot of the same name without that suffix.
    void typing_data();
    void typing();
    void warningsRecover();
    void openingHidesWarnings_data();
    void openingHidesWarnings();
    void checkedUnitButtonRecomputes();
    void besideItsCaption_data();
    void besideItsCaption();
    void timeUnitsInOrder_data();
    void timeUnitsInOrder();

private:
    // findChild searches the whole window by object name and returns null when nothing matches.
    // The names carry their page number, so one name does not match widgets on two pages.
    QLabel *label(const QString &name) { return w->findChild<QLabel *>(name); }
    QStringList shownWarnings(const QString &code);
};

// Lists, in warningsOf order, the warning labels of the page that would be visible if the page
// were shown.
QStringList BetaPagesTest::shownWarnings(const QString &code)
{
    // isVisibleTo(page) judges visibility relative to the page, so the answer does not depend on
    // which tab is current or whether the window is on screen.
    QWidget *page = w->pageWidget(pageNumberOfCode(code));
    QStringList shown;
    for (const QString &name : warningsOf(code)) {
        QLabel *warning = label(name);
        // A missing label adds a marker with its name instead of stopping the test, so the
        // QCOMPARE that follows fails and prints which name was not found.
        if (!warning)
            shown << "<no label " + name + ">";
        else if (warning->isVisibleTo(page))
            shown << name;
    }
    return shown;
}

// Each row opens a page, types each field in turn and may click a time-unit button. It then
// compares the result labels' texts and the shown warnings, both in the order the row lists them.
void BetaPagesTest::typing_data()
{
    // The catalogue code, used both to open the page and to find its page widget through
    // pageNumberOfCode.
    QTest::addColumn<QString>("code");
    // Typed in this order; a field may come twice. Some rows type one field last
    // (changed from its default) so that its own edit must bring the results.
    QTest::addColumn<QStringList>("fields");
    // Parallel to fields: typed[i] goes into fields[i], so both lists need the same length. An
    // empty entry types an empty field.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("unit"); // the time-unit button clicked last, by its text; if any
    // Parallel to texts: texts[i] is the expected text of labels[i].
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("warnings"); // the page's warnings that are shown

    // Field and result names shared by every page-5 row. p5 types Z first and E second unless a
    // row gives its own order.
    const QStringList p5{"Edit5_Z", "Edit5_E"};
    const QStringList r5{"Label5_c1", "Label5_c2", "Label5_c3", "Label5_c4", "Label5_c5"};
    QTest::newRow("5 defaults") << "CaptuRat" << p5 << QStringList{"45", "120"} << "" << r5
                                << QStringList{"0.157", "0.227", "0.0169", "0.882", "0.175"} << QStringList{};
    // As E falls the ratios turn to the text "infinite" one group at a time: at 20 keV c1 and c2,
    // at 5 keV c5 as well, at 3 keV all five. c3 stays 0.0169 for Z 45 until the last of these
    // rows.
    QTest::newRow("5 below B(K)") << "CaptuRat" << p5 << QStringList{"45", "20"} << "" << r5
                                  << QStringList{"infinite", "infinite", "0.0169", "45.2", "0.175"} << QStringList{};
    QTest::newRow("5 between B(L1) and 2 B(L3)") << "CaptuRat" << p5 << QStringList{"45", "5"} << "" << r5
                                                 << QStringList{"infinite", "infinite", "0.0169", "6.95e+03", "infinite"}
                                                 << QStringList{};
    QTest::newRow("5 below B(L1)") << "CaptuRat" << p5 << QStringList{"45", "3"} << "" << r5
                                   << QStringList(5, "infinite") << QStringList{};
    // Both an empty field and "abc" are read the same way. The row's name says each counts as 1.
    QTest::newRow("5 empty fields are 1") << "CaptuRat" << p5 << QStringList{"", "abc"} << "" << r5
                                          << QStringList{"0.16", "0.387", "0.000347", "444", "0.00359"} << QStringList{};
    // E is typed first and Z last, so the Z field's own edit must bring the new ratios.
    QTest::newRow("5 Z 100, 150 keV, Z last") << "CaptuRat" << QStringList{"Edit5_E", "Edit5_Z"} << QStringList{"150", "100"} << "" << r5
                                      << QStringList{"56.9", "1.79e+04", "0.155", "2.16", "0.3"} << QStringList{};

    const QStringList p14{"Edit14_E", "Edit14_density", "Edit14_Z"};
    const QStringList r14{"Static14_R", "Static14_Rmm", "Static14_R99", "Static14_R99mm", "Static14_dE"};
    // The mm results are the range divided by 100 times the density. For example, 1664 / (5.32 ×
    // 100) = 3.128 and 2189 / 532 = 4.115. The aluminium row checks the same rule: 387 / 270 =
    // 1.433.
    QTest::newRow("14 defaults") << "ElecStop" << p14 << QStringList{"4000", "5.32", "32"} << "" << r14
                                 << QStringList{"1664", "3.128", "2189", "4.115", "1.628"} << QStringList{};
    QTest::newRow("14 aluminium") << "ElecStop" << p14 << QStringList{"1000", "2.7", "13"} << "" << r14
                                  << QStringList{"387", "1.433", "466.5", "1.728", "1.486"} << QStringList{};
    // The density is typed last, so its edit alone must redo both mm columns: 489.2 / 185 = 2.644.
    QTest::newRow("14 beryllium, density last") << "ElecStop" << QStringList{"Edit14_E", "Edit14_Z", "Edit14_density"}
                                                << QStringList{"1000", "4", "1.85"} << "" << r14
                                  << QStringList{"489.2", "2.644", "564.2", "3.05", "1.533"} << QStringList{};
    // At 10 keV and at 30000 keV the ranges are still written, but dE/dx becomes a single blank
    // and Label14_warning shows.
    QTest::newRow("14 at 10 keV: no dE/dx") << "ElecStop" << p14 << QStringList{"10", "2.7", "13"} << "" << r14
                                            << QStringList{"0.2546", "0.0009429", "0.3069", "0.001137", " "}
                                            << QStringList{"Label14_warning"};
    QTest::newRow("14 at 30000 keV: no dE/dx") << "ElecStop" << p14 << QStringList{"30000", "2.7", "13"} << "" << r14
                                               << QStringList{"1.5e+04", "55.56", "1.808e+04", "66.98", " "}
                                               << QStringList{"Label14_warning"};
    // With all three fields empty the ranges still come out as numbers, while dE/dx is blank and
    // the warning shows.
    QTest::newRow("14 all empty") << "ElecStop" << p14 << QStringList{"", "", ""} << "" << r14
                                  << QStringList{"6.117e-10", "0.0006117", "6.948e-10", "0.0006948", " "}
                                  << QStringList{"Label14_warning"};

    const QStringList p17{"Edit17_Z", "Edit17_E"};
    const QStringList r17{"Static17_K", "Static17_EC"};
    QTest::newRow("17 defaults") << "EtoPos" << p17 << QStringList{"15", "500"} << "" << r17
                                 << QStringList{"0.51", "0.551"} << QStringList{};
    QTest::newRow("17 Z 50, 1000 keV, Z last") << "EtoPos" << QStringList{"Edit17_E", "Edit17_Z"} << QStringList{"1000", "50"} << "" << r17
                                       << QStringList{"6.41", "7.33"} << QStringList{};
    // Z 1 with E empty gives values near 1e59. These are printed in exponent form as they are,
    // with no cap or warning.
    QTest::newRow("17 Z 1, E empty") << "EtoPos" << p17 << QStringList{"1", ""} << "" << r17
                                     << QStringList{"2.27e+59", "2.42e+59"} << QStringList{};

    const QStringList p18{"Edit18_E", "Edit18_Z"};
    const QStringList r18{"Static18_M", "Static18_P"};
    QTest::newRow("18 defaults") << "FermiFun" << p18 << QStringList{"1006", "40"} << "" << r18
                                 << QStringList{"3.515", "0.5136"} << QStringList{};
    // Z is typed first and E last, so 2001 keV must come through E's own edit.
    QTest::newRow("18 2001 keV, E last") << "FermiFun" << QStringList{"Edit18_Z", "Edit18_E"} << QStringList{"40", "2001"} << "" << r18
                                 << QStringList{"3.23", "0.524"} << QStringList{};
    // An unreadable Z gives results different from Z 40. The field's text is read afresh on each
    // edit, not kept at its last good value.
    QTest::newRow("18 Z not a number") << "FermiFun" << p18 << QStringList{"1006", "x"} << "" << r18
                                       << QStringList{"1.026", "0.9759"} << QStringList{};
    QTest::newRow("18 Z 120") << "FermiFun" << p18 << QStringList{"1006", "120"} << "" << r18
                              << QStringList{"157.2", "0.6212"} << QStringList{};
    // A negative energy still gives numbers, tiny ones, with no warning label on this page.
    QTest::newRow("18 E negative") << "FermiFun" << p18 << QStringList{"-1", "40"} << "" << r18
                                   << QStringList{"2.136e-44", "4.201e-176"} << QStringList{};

    const QStringList p19{"Edit19_E", "Edit19_Z"};
    const QStringList r19{"Static19_M_2", "Static19_P"};
    QTest::newRow("19 defaults") << "FermiBeta" << p19 << QStringList{"1006", "40"} << "" << r19
                                 << QStringList{"3.394", "0.4839"} << QStringList{};
    // E is typed as 5, then Z, then E again as 1006. The final results must therefore follow E's
    // second edit after Z changed.
    QTest::newRow("19 Z 137, E typed again last") << "FermiBeta" << QStringList{"Edit19_E", "Edit19_Z", "Edit19_E"}
                                                  << QStringList{"5", "137", "1006"} << "" << r19
                              << QStringList{"1171", "1.483"} << QStringList{};
    // At Z 138 both results are the text "nan", whereas Z 137 in the row above still gives
    // numbers.
    QTest::newRow("19 Z 138: no number") << "FermiBeta" << p19 << QStringList{"1006", "138"} << "" << r19
                                         << QStringList{"nan", "nan"} << QStringList{};

    const QStringList p31{"Edit31_Z", "Edit31_P", "Edit31_E", "Edit31_time"};
    const QStringList r31{"Label31_f", "Label31_ft"};
    // Clicking "seconds", the button checked on opening, exercises the unit path of typing with no
    // change to log ft.
    QTest::newRow("31 defaults") << "IgFT_bet" << p31 << QStringList{"9", "100", "2759", "13.57"} << "seconds" << r31
                                 << QStringList{"2.58", "3.72"} << QStringList{};
    // Only log ft moves with the unit: 3.72 plus log10 60 = 1.778 gives 5.49, while log f stays
    // 2.58.
    QTest::newRow("31 minutes") << "IgFT_bet" << p31 << QStringList{"9", "100", "2759", "13.57"} << "minutes" << r31
                                << QStringList{"2.58", "5.49"} << QStringList{};
    // The unit factor adds its log to log ft alone: from the defaults' 2.58 and 3.72
    // (log10 13.57 = 1.1326), log f lies in [2.5824, 2.585), so hours (log10 3600 =
    // 3.5563) give 7.27.
    QTest::newRow("31 hours") << "IgFT_bet" << p31 << QStringList{"9", "100", "2759", "13.57"} << "hours" << r31
                              << QStringList{"2.58", "7.27"} << QStringList{"Label31_warn"};
    // With P 150 both logs equal the defaults row, yet Label31_warn2 shows.
    QTest::newRow("31 P 150") << "IgFT_bet" << p31 << QStringList{"9", "150", "2759", "13.57"} << "" << r31
                              << QStringList{"2.58", "3.72"} << QStringList{"Label31_warn2"};
    QTest::newRow("31 Z empty, Z last") << "IgFT_bet" << QStringList{"Edit31_P", "Edit31_E", "Edit31_time", "Edit31_Z"}
                                        << QStringList{"100", "2759", "13.57", ""} << "" << r31
                                << QStringList{"0.03", "1.17"} << QStringList{};
    // Across the page-31 rows, Label31_warn shows for hours, days and years, and not for seconds
    // or minutes.
    QTest::newRow("31 Z 50, 1 day") << "IgFT_bet" << p31 << QStringList{"50", "100", "1000", "1"} << "days" << r31
                                    << QStringList{"1.47", "6.41"} << QStringList{"Label31_warn"};
    QTest::newRow("31 Z 82, 2 years") << "IgFT_bet" << p31 << QStringList{"82", "10", "500", "2"} << "years" << r31
                                      << QStringList{"1.09", "9.89"} << QStringList{"Label31_warn"};
    // An empty E gives a negative log f. log ft is still log f plus log10 13.57 = 1.13: -77.20 +
    // 1.13 ≈ -76.06 once rounding of log f is allowed for.
    QTest::newRow("31 E empty, E last") << "IgFT_bet" << QStringList{"Edit31_Z", "Edit31_P", "Edit31_time", "Edit31_E"}
                                        << QStringList{"9", "100", "13.57", ""} << "" << r31
                                << QStringList{"-77.20", "-76.06"} << QStringList{};

    const QStringList p32{"Edit32_Z", "Edit32_P", "Edit32_E", "Edit32_time"};
    const QStringList r32{"Label32_f", "Label32_ft"};
    QTest::newRow("32 defaults") << "IgFT_EcB" << p32 << QStringList{"9", "99.1", "3238.3", "17.3"} << "seconds" << r32
                                 << QStringList{"1.98", "3.22"} << QStringList{};
    // From the defaults' 1.98 and 3.22 (log10(17.3 / 0.991) = 1.2420), log f lies in
    // [1.975, 1.9830): a year of 3.1557e7 s (log 7.4991) gives 10.72, a minute 5.00.
    QTest::newRow("32 years") << "IgFT_EcB" << p32 << QStringList{"9", "99.1", "3238.3", "17.3"} << "years" << r32
                              << QStringList{"1.98", "10.72"} << QStringList{"Label32_warn"};
    // Minutes raise no warning on page 32, while years do.
    QTest::newRow("32 minutes") << "IgFT_EcB" << p32 << QStringList{"9", "99.1", "3238.3", "17.3"} << "minutes" << r32
                                << QStringList{"1.98", "5.00"} << QStringList{};
    // P is typed last, so its own edit must recompute. As on page 31, P 150 leaves both logs at
    // the defaults and only Label32_warn2 shows.
    QTest::newRow("32 P 150, P last") << "IgFT_EcB" << QStringList{"Edit32_Z", "Edit32_E", "Edit32_time", "Edit32_P"}
                                      << QStringList{"9", "3238.3", "17.3", "150"} << "" << r32
                              << QStringList{"1.98", "3.22"} << QStringList{"Label32_warn2"};
    // Here log ft − log f = log10(10 / (100/100)) = 1.00: -2.53 + 1 = -1.53. Label32_warn3 shows
    // at Z 5 and 1000 keV but not at 3000 keV in the next row.
    QTest::newRow("32 Z 5, 1000 keV") << "IgFT_EcB" << p32 << QStringList{"5", "100", "1000", "10"} << "" << r32
                                      << QStringList{"-2.53", "-1.53"} << QStringList{"Label32_warn3"};
    QTest::newRow("32 Z 5, 3000 keV") << "IgFT_EcB" << p32 << QStringList{"5", "100", "3000", "10"} << "" << r32
                                      << QStringList{"1.77", "2.77"} << QStringList{};
    // With a time of 1 and P 100 the extra term is log10 1 = 0, so log f and log ft read the same.
    QTest::newRow("32 Z 10, 1000 keV") << "IgFT_EcB" << p32 << QStringList{"10", "100", "1000", "1"} << "" << r32
                                       << QStringList{"-1.89", "-1.89"} << QStringList{};
    // An empty Z raises Label32_warn3 as Z 5 does, while Z 10 in the row above does not.
    QTest::newRow("32 Z empty, Z last") << "IgFT_EcB" << QStringList{"Edit32_P", "Edit32_E", "Edit32_time", "Edit32_Z"}
                                        << QStringList{"100", "1000", "1", ""} << "" << r32
                                << QStringList{"-3.05", "-3.05"} << QStringList{"Label32_warn3"};
    // An hour adds log10 3600 = 3.556: -1.27 + 3.556 ≈ 2.29.
    QTest::newRow("32 Z 25, 1 hour") << "IgFT_EcB" << p32 << QStringList{"25", "100", "500", "1"} << "hours" << r32
                                     << QStringList{"-1.27", "2.29"} << QStringList{};
    // A day adds log10 86400 = 4.937: 5.75 + 4.937 ≈ 10.69. Label32_warn shows for days just as it
    // does for years.
    QTest::newRow("32 Z 90, 20000 keV, 1 day") << "IgFT_EcB" << p32 << QStringList{"90", "100", "20000", "1"}
                                               << "days" << r32 << QStringList{"5.75", "10.69"}
                                               << QStringList{"Label32_warn"};
}

void BetaPagesTest::typing()
{
    QFETCH(QString, code);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    QFETCH(QString, unit);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, warnings);
    // The page is opened before any lookup, so its fields and labels exist when findChild searches
    // for them.
    open(*w, code);
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = w->findChild<QLineEdit *>(fields[i]);
        // Stops with the field's name when a row names a field that is not found.
        QVERIFY2(field, qPrintable(fields[i]));
        typeInto(field, typed[i]);
    }
    if (!unit.isEmpty()) {
        QList<QRadioButton *> buttons;
        // Only the opened page's radio buttons are searched, and only by their text. Exactly one
        // must match so that the click is not ambiguous.
        for (QRadioButton *b : w->pageWidget(pageNumberOfCode(code))->findChildren<QRadioButton *>()) {
            if (b->text() == unit)
                buttons << b;
        }
        QCOMPARE(buttons.size(), 1);
        // click() emits clicked even on the button already checked. This is why the "seconds" rows
        // still recompute; checkedUnitButtonRecomputes tests that separately.
        buttons.first()->click();
    }
    QStringList shown;
    for (const QString &name : labels)
        shown << label(name)->text();
    // Comparing whole lists makes a failure print every result of the row at once.
    QCOMPARE(shown, texts);
    // Warnings are checked after any unit click, so warnings raised by the unit alone are caught
    // here.
    QCOMPARE(shownWarnings(code), warnings);
}

// A warning goes as soon as the input that raised it is valid again.
void BetaPagesTest::warningsRecover()
{
    open(*w, "ElecStop");
    auto &p14 = w->page<Ui_ElecStop14>();
    // 5 keV raises Label14_warning and blanks dE/dx. Returning to 4000 must restore the defaults
    // row's 1.628.
    typeInto(p14.Edit14_E, "5");
    QCOMPARE(shownWarnings("ElecStop"), QStringList{"Label14_warning"});
    QCOMPARE(p14.Static14_dE->text(), QStringLiteral(" "));
    typeInto(p14.Edit14_E, "4000");
    QCOMPARE(shownWarnings("ElecStop"), QStringList{});
    QCOMPARE(p14.Static14_dE->text(), QStringLiteral("1.628"));

    open(*w, "IgFT_bet");
    auto &p31 = w->page<Ui_IgFT_bet31>();
    // 100.5 raises Label31_warn2 and 100 clears it, so any P just above 100 is enough to raise it.
    typeInto(p31.Edit31_P, "100.5");
    QCOMPARE(shownWarnings("IgFT_bet"), QStringList{"Label31_warn2"});
    typeInto(p31.Edit31_P, "100");
    QCOMPARE(shownWarnings("IgFT_bet"), QStringList{});
    // Choosing years raises Label31_warn. Going back to seconds clears it and brings log ft back
    // to the defaults' 3.72.
    p31.RB31_y->click();
    QCOMPARE(shownWarnings("IgFT_bet"), QStringList{"Label31_warn"});
    p31.RB31_s->click();
    QCOMPARE(shownWarnings("IgFT_bet"), QStringList{});
    QCOMPARE(p31.Label31_ft->text(), QStringLiteral("3.72"));

    open(*w, "IgFT_EcB");
    auto &p32 = w->page<Ui_IgFT_EcB32>();
    // With the page's Z, 1000 keV raises Label32_warn3. Z 10 clears it, Z 9.99 raises it again,
    // and at Z 9.99 an energy of 1400 keV clears it.
    typeInto(p32.Edit32_E, "1000");
    QCOMPARE(shownWarnings("IgFT_EcB"), QStringList{"Label32_warn3"});
    typeInto(p32.Edit32_Z, "10");
    QCOMPARE(shownWarnings("IgFT_EcB"), QStringList{});
    typeInto(p32.Edit32_Z, "9.99");
    QCOMPARE(shownWarnings("IgFT_EcB"), QStringList{"Label32_warn3"});
    typeInto(p32.Edit32_E, "1400");
    QCOMPARE(shownWarnings("IgFT_EcB"), QStringList{});
}

// Each row's values are chosen to raise every warning of its page at once, since the test compares
// against the full list from warningsOf.
void BetaPagesTest::openingHidesWarnings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("14") << "ElecStop" << QStringList{"Edit14_E"} << QStringList{"1"};
    QTest::newRow("31") << "IgFT_bet" << QStringList{"Edit31_P", "Edit31_time"} << QStringList{"200", "1e9"};
    QTest::newRow("32") << "IgFT_EcB" << QStringList{"Edit32_P", "Edit32_E", "Edit32_time"}
                        << QStringList{"200", "500", "1e9"};
}

// Opening a page hides its warnings though the inputs still raise them; the
// next edit shows them again. The results stay as they were.
void BetaPagesTest::openingHidesWarnings()
{
    QFETCH(QString, code);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    // The full list is both what the typed inputs must show and what must show again after the
    // page is reopened.
    const QStringList all = warningsOf(code);
    open(*w, code);
    QCOMPARE(shownWarnings(code), QStringList{});
    for (int i = 0; i < fields.size(); ++i)
        typeInto(w->findChild<QLineEdit *>(fields[i]), typed[i]);
    QCOMPARE(shownWarnings(code), all);

    // Emitting the signal directly runs whatever the window connected to it, as a click on the
    // tab's close cross would, without needing the button itself.
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, code);
    QCOMPARE(shownWarnings(code), QStringList{});
    auto *last = w->findChild<QLineEdit *>(fields.last());
    // End followed by "0" appends a digit to the last field: "1" keV becomes 10 keV, and "1e9"
    // becomes "1e90". Each still raises the warnings, so they must reappear after this single
    // edit.
    QTest::keyClick(last, Qt::Key_End);
    QTest::keyClicks(last, "0");
    QCOMPARE(shownWarnings(code), all);
}

// Clicking the unit already selected recomputes too.
void BetaPagesTest::checkedUnitButtonRecomputes()
{
    open(*w, "IgFT_bet");
    auto &p31 = w->page<Ui_IgFT_bet31>();
    // Writing "stale" first shows that the expected value came from the recompute and not from the
    // value already on the label.
    p31.Label31_f->setText("stale");
    // The seconds button is checked as the page opens, so the click hits the checked button.
    QVERIFY(p31.RB31_s->isChecked());
    p31.RB31_s->click();
    QCOMPARE(p31.Label31_f->text(), QStringLiteral("2.58"));

    open(*w, "IgFT_EcB");
    auto &p32 = w->page<Ui_IgFT_EcB32>();
    p32.Label32_ft->setText("stale");
    p32.RB32_s->click();
    QCOMPARE(p32.Label32_ft->text(), QStringLiteral("3.22"));
}

void BetaPagesTest::besideItsCaption_data()
{
    // A field or result and the caption that names it share a row of one grid, and
    // a unit word stands in the next column to its right: a result placed beside its
    // neighbour's caption or unit reads as the wrong value.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("unit");
    // The row is named caption plus widget, which keeps rows unique even where one caption serves
    // two widgets, as Static14_4 does for R and Rmm. unit defaults to false.
    const auto row = [](const QString &code, const QString &caption, const QString &widget, bool unit = false) {
        QTest::newRow(qPrintable(caption + " " + widget)) << code << caption << widget << unit;
    };
    row("CaptuRat", "Label5_1", "Edit5_Z");
    row("CaptuRat", "Label5_2", "Edit5_E");
    row("CaptuRat", "Label5_3", "Edit5_E", true);
    row("CaptuRat", "Label5_11", "Label5_c1");
    row("CaptuRat", "Label5_12", "Label5_c2");
    row("CaptuRat", "Label5_13", "Label5_c3");
    row("CaptuRat", "Label5_14", "Label5_c4");
    row("CaptuRat", "Label5_15", "Label5_c5");
    row("ElecStop", "Staticl14_1", "Edit14_Z");
    row("ElecStop", "Static14_2", "Edit14_density");
    row("ElecStop", "Static14_3", "Edit14_E");
    row("ElecStop", "Static14_4", "Static14_R");
    row("ElecStop", "Static14_7", "Static14_R", true);
    row("ElecStop", "Static14_4", "Static14_Rmm");
    row("ElecStop", "Static14_10", "Static14_Rmm", true);
    row("ElecStop", "Static14_5", "Static14_R99");
    row("ElecStop", "Static14_8", "Static14_R99", true);
    row("ElecStop", "Static14_5", "Static14_R99mm");
    row("ElecStop", "Static14_11", "Static14_R99mm", true);
    row("ElecStop", "Static14_6", "Static14_dE");
    row("ElecStop", "Static14_9", "Static14_dE", true);
    row("EtoPos", "Label17_1", "Edit17_Z");
    row("EtoPos", "Label17_2", "Edit17_E");
    row("EtoPos", "Static17_1", "Static17_K");
    row("EtoPos", "Static17_2", "Static17_EC");
    row("FermiFun", "Label18_1", "Edit18_Z");
    row("FermiFun", "Label18_2", "Edit18_E");
    row("FermiFun", "Static18_1", "Static18_M");
    row("FermiFun", "Static18_2", "Static18_P");
    row("FermiBeta", "Label19_1", "Edit19_Z");
    row("FermiBeta", "Label19_2", "Edit19_E");
    row("FermiBeta", "Static19_1", "Static19_M_2");
    row("FermiBeta", "Static19_2", "Static19_P");
    row("IgFT_bet", "Label31_1", "Edit31_Z");
    row("IgFT_bet", "Label31_2", "Edit31_P");
    row("IgFT_bet", "Label31_3", "Edit31_E");
    row("IgFT_bet", "Static31_1", "Edit31_time");
    row("IgFT_bet", "Label31_5", "Label31_f");
    row("IgFT_bet", "Label31_6", "Label31_ft");
    row("IgFT_EcB", "Label32_1", "Edit32_Z");
    row("IgFT_EcB", "Label32_2", "Edit32_P");
    row("IgFT_EcB", "Label32_3", "Edit32_E");
    row("IgFT_EcB", "Static32_1", "Edit32_time");
    row("IgFT_EcB", "Label32_4", "Label32_f");
    row("IgFT_EcB", "Label32_5", "Label32_ft");
}

void BetaPagesTest::besideItsCaption()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, widget);
    QFETCH(bool, unit);
    open(*w, code);
    QWidget *a = w->findChild<QWidget *>(caption);
    QWidget *b = w->findChild<QWidget *>(widget);
    QVERIFY(a && b);
    // Empty when no single grid holds both widgets. Otherwise it gives the caption's cell, then
    // the widget's cell, with x as the column and y as the row.
    const auto cells = cellsInOneGrid(*w, a, b);
    QVERIFY2(cells, "not in one grid");
    const auto [captionCell, widgetCell] = *cells;
    QCOMPARE(widgetCell.y(), captionCell.y());
    // Only unit rows check the column: the unit word must sit exactly one column to the right of
    // the widget. Caption rows check only that the row matches.
    if (unit)
        QCOMPARE(captionCell.x(), widgetCell.x() + 1);
}

void BetaPagesTest::timeUnitsInOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("31") << "IgFT_bet" << QStringList{"RB31_y", "RB31_d", "RB31_h", "RB31_m", "RB31_s"};
    QTest::newRow("32") << "IgFT_EcB" << QStringList{"RB32_y", "RB32_d", "RB32_h", "RB32_m", "RB32_s"};
}

// The time-unit buttons stand one under another, years to seconds, in one column
// of one grid: none hides another.
void BetaPagesTest::timeUnitsInOrder()
{
    QFETCH(QString, code);
    QFETCH(QStringList, buttons);
    open(*w, code);
    QWidget *first = w->findChild<QWidget *>(buttons.first());
    QVERIFY(first);
    // Every grid in the window is searched until one is found that holds the first button. The
    // remaining buttons must then be in that same grid.
    for (QGridLayout *grid : w->findChildren<QGridLayout *>()) {
        if (grid->indexOf(first) < 0)
            continue;
        int previousRow = -1, firstColumn = -1;
        for (const QString &name : buttons) {
            const int index = grid->indexOf(w->findChild<QWidget *>(name));
            QVERIFY2(index >= 0, qPrintable(name));
            int row, column, span;
            // span receives both the row and the column span because neither is used.
            grid->getItemPosition(index, &row, &column, &span, &span);
            // A strictly rising row puts years above seconds and keeps any two buttons from
            // sharing a cell.
            QVERIFY2(row > previousRow, qPrintable(name));
            if (firstColumn < 0)
                firstColumn = column;
            QCOMPARE(column, firstColumn);
            previousRow = row;
        }
        // Only the first grid that holds the years button is checked.
        return;
    }
    // Reached only when no grid in the window holds the first button.
    QFAIL("not in a grid");
}

// Creates the application and runs every private slot, with each _data slot's rows feeding its
// test.
QTEST_MAIN(BetaPagesTest)
#include "tst_pages_beta_decay_electron_ranges.moc"
