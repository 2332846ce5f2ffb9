// A double becomes an int only through the clamp: no input can overflow it.
#include "calculators/physics/numeric.h"

#include <QTest>

#include <cmath>
#include <limits>

class NumericTest : public QObject
{
    Q_OBJECT

private slots:
    void clampToInt_data();
    void clampToInt();
};

void NumericTest::clampToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    // Rows inside [-10, 200] expect truncation toward zero, as an int conversion gives: 2.9
    // becomes 2 and -2.9 becomes -2, not -3.
    QTest::newRow("inside truncates") << 2.9 << 2;
    QTest::newRow("negative inside truncates toward zero") << -2.9 << -2;
    QTest::newRow("below") << -11.0 << -10;
    QTest::newRow("above") << 1e300 << 200;
    QTest::newRow("infinity") << inf << 200;
    QTest::newRow("minus infinity") << -inf << -10;
    // NaN fails every comparison with the bounds; the row expects it at the lower bound, -10,
    // while each infinity goes to its matching bound.
    QTest::newRow("nan") << std::nan("") << -10;
}

void NumericTest::clampToInt()
{
    QFETCH(double, value);
    QTEST(physics::clampToInt(value, -10, 200), "expected");
}

QTEST_GUILESS_MAIN(NumericTest)
#include "tst_physics_numeric.moc"
