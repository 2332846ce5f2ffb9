// Atomic weights, the effective Z of compounds and the most stable isobars.
#include "calculators/physics/elements.h"

#include <QString>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using Row = std::array<double, physics::CompoundElements>;

namespace {
// Shared inputs for the effectiveZ rows; the result is the weight-averaged Z of the first count
// rows, e.g. count 2 gives (83 x 0.671 + 32 x 0.175) / (0.671 + 0.175) = 61.293 / 0.846 = 72.45.
const Row defaultZ{83, 32, 12, 8, 10};
const Row defaultW{0.671, 0.175, 0.154, 0.154, 0.154};
} // namespace

// Q_OBJECT in a .cpp needs the generated tst_physics_elements.moc included at the end for the
// slots to be found.
class ElementsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each slot with its name_data slot and runs the test once per row the _data slot
    // adds.
    void atomicWeight_data();
    void atomicWeight();
    void effectiveZ_data();
    void effectiveZ();
    void effectiveZOfExactFractions();
    void mostStableIsobar_data();
    void mostStableIsobar();
    void mostStableIsobarPeaksAtA1000();
};

void ElementsTest::atomicWeight_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("A"); // "%.2f"

    QTest::newRow("20, the default") << 20.0 << "40.05";
    QTest::newRow("9 corrected") << 9.0 << "18.99";
    QTest::newRow("11 corrected") << 11.0 << "22.99";
    QTest::newRow("18 corrected") << 18.0 << "39.90";
    QTest::newRow("23 corrected") << 23.0 << "50.87";
    QTest::newRow("34 corrected") << 34.0 << "79.00";
    QTest::newRow("3") << 3.0 << "7.15";
    QTest::newRow("26") << 26.0 << "56.41";
    QTest::newRow("82") << 82.0 << "207.52";
    QTest::newRow("92") << 92.0 << "235.68";
    // Z is not rounded to the nearest key, so 9.5 takes the general formula and not the correction
    // of 9.
    QTest::newRow("9.5 matches no key") << 9.5 << "19.14";
    // Every Z below 2 gives the value of Z 2, as rows 0, 1 and -7 show.
    QTest::newRow("0 raised to 2") << 0.0 << "5.59";
    QTest::newRow("1 raised to 2") << 1.0 << "5.59";
    QTest::newRow("-7 raised to 2") << -7.0 << "5.59";
}

void ElementsTest::atomicWeight()
{
    QFETCH(double, Z);
    // Comparing the "%.2f" text rather than the double lets values agree to two decimals without
    // an exact floating match.
    QTEST(QString::asprintf("%.2f", physics::atomicWeight(Z)), "A");
}

void ElementsTest::effectiveZ_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Row>("z");
    QTest::addColumn<Row>("w");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("zEff"); // "%.2f"

    QTest::newRow("defaults") << 3 << defaultZ << defaultW << false << 3 << "63.14";
    QTest::newRow("count 1") << 1 << defaultZ << defaultW << false << 1 << "83.00";
    QTest::newRow("count 2") << 2 << defaultZ << defaultW << false << 2 << "72.45";
    QTest::newRow("count 4") << 4 << defaultZ << defaultW << false << 4 << "55.78";
    QTest::newRow("count 5") << 5 << defaultZ << defaultW << false << 5 << "50.39";
    // Counts outside 1 to 5 are clamped to the nearest end and raise countOutOfRange; the result
    // is that of the clamped count.
    QTest::newRow("count 0: one row") << 0 << defaultZ << defaultW << true << 1 << "83.00";
    QTest::newRow("count -1: one row") << -1 << defaultZ << defaultW << true << 1 << "83.00";
    QTest::newRow("count 6: five rows") << 6 << defaultZ << defaultW << true << 5 << "50.39";
    QTest::newRow("count 7: five rows") << 7 << defaultZ << defaultW << true << 5 << "50.39";
    QTest::newRow("largest count") << INT_MAX << defaultZ << defaultW << true << 5 << "50.39";
    // Weights need not sum to 1: (6 x 12 + 1 x 1) / 13 = 5.62, since the sum of the used weights
    // divides.
    QTest::newRow("masses instead of fractions") << 2 << Row{6, 1, 12, 8, 10} << Row{12, 1, 0.154, 0.154, 0.154}
                                                 << false << 2 << "5.62";
    // The used weights sum to 0, so the quotient is 0/0 and prints as nan; nonzero weights beyond
    // count do not change that.
    QTest::newRow("all used weights 0") << 3 << defaultZ << Row{0, 0, 0, 1, 1} << false << 3 << "nan";
    // Rows past count are never read: these values give the same 5.62 as the row above.
    QTest::newRow("hidden rows take no part") << 2 << Row{6, 1, 1e9, -5, 7} << Row{12, 1, 1e9, 3, 3} << false << 2
                                              << "5.62";
}

void ElementsTest::effectiveZ()
{
    QFETCH(int, count);
    QFETCH(Row, z);
    QFETCH(Row, w);
    const auto r = physics::effectiveZ(count, z, w);
    QTEST(r.countOutOfRange, "warning");
    QTEST(r.elementsUsed, "used");
    QTEST(QString::asprintf("%.2f", r.zEff), "zEff");
}

// Fractions that sum to exactly 1 in binary leave one rounding at most: the
// weighted sum 0.5 x 80 + 0.25 x 8 + 0.25 x 4 = 43; percentages and masses of
// the same shares give the same.
void ElementsTest::effectiveZOfExactFractions()
{
    QCOMPARE(physics::effectiveZ(3, {80, 8, 4, 0, 0}, {0.5, 0.25, 0.25, 0, 0}).zEff, 43.0);
    QCOMPARE(physics::effectiveZ(3, {80, 8, 4, 0, 0}, {50, 25, 25, 0, 0}).zEff, 43.0);
    QCOMPARE(physics::effectiveZ(3, {80, 8, 4, 0, 0}, {2, 1, 1, 0, 0}).zEff, 43.0);
}

void ElementsTest::mostStableIsobar_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<int>("Z");
    QTest::addColumn<bool>("zIsInt"); // false: z is only the clamp, and the page shows no number
    QTest::addColumn<QString>("ratio"); // "%.3f"

    const double inf = std::numeric_limits<double>::infinity();
    // zOverA comes from the unrounded z, so it need not equal Z/A: the rows fit z = A/2 - 0.003
    // A^(5/3), which gives 43.54 at A 100, a ratio of 0.435, while Z is 44.
    QTest::newRow("100, the default") << 100.0 << 44 << true << "0.435";
    QTest::newRow("56") << 56.0 << 26 << true << "0.456";
    QTest::newRow("208") << 208.0 << 82 << true << "0.395";
    QTest::newRow("238") << 238.0 << 92 << true << "0.385";
    QTest::newRow("1") << 1.0 << 0 << true << "0.497";
    QTest::newRow("2") << 2.0 << 1 << true << "0.495";
    QTest::newRow("1000: the largest Z") << 1000.0 << 200 << true << "0.200";
    QTest::newRow("2500: truncated toward zero") << 2500.0 << -131 << true << "-0.053";
    QTest::newRow("3000: -372.08 gives -371") << 3000.0 << -371 << true << "-0.124";
    QTest::newRow("0: Z/A not a number") << 0.0 << 0 << true << "nan";
    QTest::newRow("negative: no power") << -8.0 << INT_MIN << false << "nan";
    // zOverA is still finite here: only the integer Z falls back to INT_MIN.
    QTest::newRow("beyond the int range") << 2e7 << INT_MIN << false << "-220.542";
    QTest::newRow("infinite") << inf << INT_MIN << false << "nan";
}

void ElementsTest::mostStableIsobar()
{
    QFETCH(double, A);
    const auto r = physics::mostStableIsobar(A);
    QTEST(r.z, "Z");
    QTEST(r.zIsInt, "zIsInt");
    QTEST(QString::asprintf("%.3f", r.zOverA), "ratio");
}

// dZ/dA = 1/2 - 0.005 A^(2/3) vanishes at A = 1000, where Z = (1 - 0.6) x 500.
void ElementsTest::mostStableIsobarPeaksAtA1000()
{
    // Starting below every value the loop can find means the first A always takes best; the strict
    // > then keeps the earliest A of any tie.
    double best = -1;
    int bestA = 0;
    for (int A = 1; A <= 3000; ++A) {
        // Integer A converts to double, so only whole mass numbers are scanned.
        const double z = physics::mostStableIsobar(A).zOverA * A;
        if (z > best) {
            best = z;
            bestA = A;
        }
    }
    QCOMPARE(bestA, 1000);
    // At A 1000, A^(5/3) is 1e5 and z is exactly 500 - 300, so the tolerance can be tight.
    QVERIFY(std::fabs(best - 200) < 1e-9);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ElementsTest)
#include "tst_physics_elements.moc"
