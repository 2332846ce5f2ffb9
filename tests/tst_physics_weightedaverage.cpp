// The weighted average of values with uncertainties, and its internal error.
#include "calculators/physics/weightedaverage.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <vector>

using Values = std::vector<double>;

namespace {
// Chi-square of the values about m.
double chiSquare(const Values &x, const Values &dx, double m)
{
    double sum = 0;
    for (std::size_t k = 0; k < x.size(); ++k)
        if (dx[k] != 0)
            sum += (x[k] - m) * (x[k] - m) / (dx[k] * dx[k]);
    return sum;
}
} // namespace

class WeightedAverageTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void exactRationalAverage();
    void leastSquaresProperties_data();
    void leastSquaresProperties();
    void equalUncertainties();
};

void WeightedAverageTest::workedExamples_data()
{
    QTest::addColumn<Values>("x");
    QTest::addColumn<Values>("dx");
    QTest::addColumn<QString>("average"); // "%.5g"
    QTest::addColumn<QString>("error");   // "%.4g"
    QTest::addColumn<QString>("percent"); // "%.3g"
    QTest::addColumn<bool>("warning");

    QTest::newRow("10 +- 1, 12 +- 2") << Values{10, 12} << Values{1, 2} << "10.4" << "0.8944" << "8.6" << false;
    QTest::newRow("zero uncertainty left out") << Values{10, 12, 14} << Values{1, 0, 1} << "12" << "0.7071" << "5.89"
                                               << true;
    QTest::newRow("negative values: negative percent") << Values{-10, -12} << Values{1, 2} << "-10.4" << "0.8944"
                                                       << "-8.6" << false;
    QTest::newRow("negative uncertainty by its magnitude") << Values{5, 7} << Values{0.5, -0.5} << "6" << "0.3536"
                                                           << "5.89" << false;
    QTest::newRow("every uncertainty 0") << Values{0, 0, 0} << Values{0, 0, 0} << "0" << "0" << "0" << true;
    QTest::newRow("-0 is 0 too") << Values{3, 4} << Values{-0.0, 1} << "4" << "1" << "25" << true;
    QTest::newRow("empty list") << Values{} << Values{} << "0" << "0" << "0" << false;
    QTest::newRow("zero average: percent 0") << Values{-1, 1} << Values{1, 1} << "0" << "0.7071" << "0" << false;
    // Gamma energies to a few eV: the average keeps every digit typed.
    QTest::newRow("gamma energies") << Values{661.657, 661.655, 661.660} << Values{0.003, 0.002, 0.004} << "661.66"
                                    << "0.001536" << "0.000232" << false;
}

void WeightedAverageTest::workedExamples()
{
    QFETCH(Values, x);
    QFETCH(Values, dx);
    const auto r = physics::weightedAverage(x, dx);
    QTEST(QString::asprintf("%.5g", r.average), "average");
    QTEST(QString::asprintf("%.4g", r.error), "error");
    QTEST(QString::asprintf("%.3g", r.errorPercent), "percent");
    QTEST(r.zeroUncertainty, "warning");
}

// Uncertainties that are powers of two give exact weights, and with small whole
// values every sum is exact: the average is the one rounded quotient.
void WeightedAverageTest::exactRationalAverage()
{
    const auto r = physics::weightedAverage({1, 2, 4, -3}, {1, 0.5, 0.25, 2});
    // weights 1, 4, 16, 1/4: (1 + 8 + 64 - 3/4) / (21 + 1/4) = 289 / 85
    QCOMPARE(r.average, 289.0 / 85.0);
    QCOMPARE(r.error, 1 / std::sqrt(85.0 / 4.0));
}

void WeightedAverageTest::leastSquaresProperties_data()
{
    QTest::addColumn<Values>("x");
    QTest::addColumn<Values>("dx");

    QTest::newRow("two") << Values{10, 12} << Values{1, 2};
    QTest::newRow("scattered") << Values{3.1, 2.7, 3.5, 2.95, 3.3} << Values{0.2, 0.15, 0.4, 0.05, 0.3};
    QTest::newRow("gamma energies") << Values{661.657, 661.655, 661.660} << Values{0.003, 0.002, 0.004};
    QTest::newRow("half-lives over decades") << Values{1.2e-9, 1.35e-9, 1.28e-9} << Values{0.1e-9, 0.2e-9, 0.05e-9};
    QTest::newRow("with a zero uncertainty") << Values{1, 100, 2} << Values{1, 0, 1};
}

// The weighted average minimises chi-square, which rises by exactly 1 one
// internal error away from it on either side.
void WeightedAverageTest::leastSquaresProperties()
{
    QFETCH(Values, x);
    QFETCH(Values, dx);
    const auto r = physics::weightedAverage(x, dx);
    // An average off by delta would give 1 +- 2 delta / error on the two sides.
    const double at = chiSquare(x, dx, r.average);
    QVERIFY(std::fabs(chiSquare(x, dx, r.average + r.error) - at - 1) < 1e-7);
    QVERIFY(std::fabs(chiSquare(x, dx, r.average - r.error) - at - 1) < 1e-7);
}

// Equal uncertainties: the plain mean, and the uncertainty over sqrt(n).
void WeightedAverageTest::equalUncertainties()
{
    const int n = physics::MaxAveragedValues;
    Values x, dx(static_cast<std::size_t>(n), 0.25);
    for (int k = 0; k < n; ++k)
        x.push_back(k % 2 ? 1.5 : 0.5);
    const auto r = physics::weightedAverage(x, dx);
    QCOMPARE(r.average, 1.0);
    QVERIFY(std::fabs(r.error - 0.25 / std::sqrt(double(n))) < 1e-15);
    QCOMPARE(QString::asprintf("%.3g", r.errorPercent), QString::asprintf("%.3g", 25 / std::sqrt(double(n))));
}

QTEST_GUILESS_MAIN(WeightedAverageTest)
#include "tst_physics_weightedaverage.moc"
