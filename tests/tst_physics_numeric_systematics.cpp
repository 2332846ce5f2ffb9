// Numeric helpers shared by the calculators: the int clamp, the polynomial sum
// the atomic-weight fit and the search of a table's grid.
#include "calculators/physics/numeric.h"
#include "calculators/physics/systematics.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

class NumericTest : public QObject
{
    Q_OBJECT

private slots:
    void clampToInt_data();
    void clampToInt();
    void polyValue_data();
    void polyValue();
    void polyValueIsNotHorner();
    void massNumberFit_data();
    void massNumberFit();
    void gridInterval_data();
    void gridInterval();
};

void NumericTest::clampToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("inside truncates") << 2.9 << 2;
    QTest::newRow("negative inside truncates toward zero") << -2.9 << -2;
    QTest::newRow("below") << -11.0 << -10;
    QTest::newRow("above") << 1e300 << 200;
    QTest::newRow("infinity") << inf << 200;
    QTest::newRow("minus infinity") << -inf << -10;
    QTest::newRow("nan") << std::nan("") << -10;
}

void NumericTest::clampToInt()
{
    QFETCH(double, value);
    QTEST(physics::clampToInt(value, -10, 200), "expected");
}

void NumericTest::polyValue_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<double>>("c");
    QTest::addColumn<double>("expected");
    // c lists coefficients from c0 up, with c[k] multiplying x^k: 1 + 2·2 + 3·4 + 4·8 = 49, and at
    // -1 the next row gives 1 - 2 + 3 - 4 = -2.
    QTest::newRow("cubic at 2") << 2.0 << 3 << std::vector<double>{1, 2, 3, 4} << 49.0;
    QTest::newRow("cubic at -1") << -1.0 << 3 << std::vector<double>{1, 2, 3, 4} << -2.0;
    QTest::newRow("cubic at 0.5") << 0.5 << 3 << std::vector<double>{1, 1, 1, 1} << 1.875;
    // These rows pass one-element vectors, so for n 0 or below PolyValue reads c[0] alone.
    QTest::newRow("degree 0 reads c0 only") << 7.0 << 0 << std::vector<double>{5} << 5.0;
    QTest::newRow("negative degree reads c0 only") << 7.0 << -2 << std::vector<double>{5} << 5.0;
    QTest::newRow("at zero any degree gives c0") << 0.0 << 3 << std::vector<double>{-3, 8, 9, 10} << -3.0;
}

void NumericTest::polyValue()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(std::vector<double>, c);
    // PolyValue takes a raw pointer, so each row's vector holds at least n + 1 coefficients.
    QTEST(physics::PolyValue(x, n, c.data()), "expected");
}

// The terms are summed upwards with a running power; Horner's rule gives other
// last bits for this argument, which the fits' printed digits can depend on.
void NumericTest::polyValueIsNotHorner()
{
    const double c[] = {0.1, 0.7, 0.3, 0.9};
    const double x = 1.1;
    // Term k gets power = x^k: power starts at x and is multiplied after each term is added, the
    // upward order the function is held to.
    double ascending = c[0];
    double power = x;
    for (int k = 1; k <= 3; ++k) {
        ascending += power * c[k];
        power *= x;
    }
    const double horner = ((c[3] * x + c[2]) * x + c[1]) * x + c[0];
    // Without this check, an argument where both orders agree would let either summation pass the
    // comparison below.
    QVERIFY(ascending != horner);
    QCOMPARE(physics::PolyValue(x, 3, c), ascending);
}

void NumericTest::massNumberFit_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("A");
    // Four significant digits; the corrections apply at Z = 9, 11, 18, 20, 23, 34 only.
    QTest::newRow("1") << 1.0 << "4.303";
    QTest::newRow("9 corrected") << 9.0 << "18.99";
    // Z 9.5 lies next to the corrected 9 yet gets the plain fit, so the corrections belong to the
    // listed integers alone.
    QTest::newRow("9.5 uncorrected") << 9.5 << "19.14";
    QTest::newRow("10") << 10.0 << "20.15";
    QTest::newRow("11 corrected") << 11.0 << "22.99";
    QTest::newRow("18 corrected") << 18.0 << "39.90";
    QTest::newRow("20 corrected") << 20.0 << "40.05";
    QTest::newRow("23 corrected") << 23.0 << "50.87";
    // The correction at 34 lands on a round value; the kept trailing zeros make 79.00
    // distinguishable from a shorter print.
    QTest::newRow("34 corrected") << 34.0 << "79.00";
    QTest::newRow("40") << 40.0 << "92.05";
    QTest::newRow("92") << 92.0 << "235.7";
}

void NumericTest::massNumberFit()
{
    QFETCH(double, Z);
    QFETCH(QString, A);
    // "%#.4g" keeps trailing zeros: 79.00, not 79.
    const QString text = QString::asprintf("%#.4g", physics::MassNumberFit(Z));
    QCOMPARE(text, A);
}

void NumericTest::gridInterval_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("interval");
    // Grid {1, 2, 3, 4} has three intervals, 0 to 2; a grid point belongs to the interval it
    // closes, so 2.0 gives 0, values below clamp to 0, and values above, NaN included, clamp to 2.
    QTest::newRow("below the grid: first interval") << -5.0 << 0;
    QTest::newRow("first point") << 1.0 << 0;
    QTest::newRow("second point closes the first interval") << 2.0 << 0;
    QTest::newRow("between") << 2.5 << 1;
    QTest::newRow("last point closes the last interval") << 4.0 << 2;
    QTest::newRow("above the grid: last interval") << 1e300 << 2;
    QTest::newRow("NaN: last interval") << std::numeric_limits<double>::quiet_NaN() << 2;
}

void NumericTest::gridInterval()
{
    QFETCH(double, v);
    const std::array<double, 4> grid{1, 2, 3, 4};
    // The search sees the table only through the point count and an accessor taking indexes 0 to
    // 3, here reading the array.
    QTEST(physics::gridInterval(4, v, [&](int i) { return grid[i]; }), "interval");
}

QTEST_GUILESS_MAIN(NumericTest)
#include "tst_physics_numeric_systematics.moc"
