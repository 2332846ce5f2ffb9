// K-shell and total internal-conversion coefficients and the K binding energy,
// without widgets.
#include "calculators/physics/conversion.h"
#include "calculators/physics/numeric.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

using physics::Multipolarity;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The six coefficients as the pages write them, E1 to M3.
QStringList texts(const physics::PerMultipolarity &alpha)
{
    QStringList t;
    for (double a : alpha)
        t << QString::asprintf("%7.3e", a);
    return t;
}

// Compares the texts with the expected ones; "*" stands for a value not given,
// "inf" and "nan" for the formatter's texts padded to the field width of 7.
void compareTexts(const physics::PerMultipolarity &alpha, const QString &expected)
{
    QStringList want = expected.split(' ');
    QCOMPARE(want.size(), physics::MultipolarityCount);
    const QStringList got = texts(alpha);
    for (int m = 0; m < physics::MultipolarityCount; ++m) {
        if (want[m] == "inf" || want[m] == "nan")
            want[m] = "    " + want[m];
        if (want[m] != "*")
            QCOMPARE(got[m], want[m]);
    }
}

QString shown(std::initializer_list<std::pair<bool, const char *>> warnings)
{
    QStringList names;
    for (const auto &[on, name] : warnings) {
        if (on)
            names << name;
    }
    return names.join(' ');
}

template <class Table>
void compareRowSums(const Table &table, const std::vector<double> &sums)
{
    QCOMPARE(table.size(), sums.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double sum = std::accumulate(table[i].begin(), table[i].end(), 0.0);
        if (std::abs(sum - sums[i]) > 1e-9 * std::abs(sums[i]))
            QFAIL(qPrintable(QString("row %1 sums to %2, not %3").arg(i).arg(sum, 0, 'g', 17).arg(sums[i])));
    }
}

bool closeTo(double a, double b, double relative = 1e-12)
{
    return std::abs(a - b) <= relative * std::abs(b);
}

// a and b interpolated with the weight w in their logarithms.
double logLinear(double a, double b, double w)
{
    return std::exp(std::log(a) + (std::log(b) - std::log(a)) * w);
}

} // namespace

class ConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void kBinding_data();
    void kBinding();
    void kShell_data();
    void kShell();
    void kShellTableRows();
    void kShellReferenceRows();
    void kShellBetweenRows();
    void total_data();
    void total();
    void totalTableRows();
    void totalReferenceRows();
    void totalBetweenRows();
    void totalE3PowerStep();
};

void ConversionTest::kBinding_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Z 45") << 45.0 << "%.4f" << "23.2085";
    QTest::newRow("Z 50, lower form") << 50.0 << "%.5f" << "29.13166";
    QTest::newRow("Z 51, upper form") << 51.0 << "%.5f" << "30.45879";
    QTest::newRow("Z 70") << 70.0 << "%.2f" << "61.33";
    QTest::newRow("Z 80") << 80.0 << "%.6f" << "83.098464";
    QTest::newRow("Z 95") << 95.0 << "%.2f" << "125.02";
    QTest::newRow("Z 140") << 140.0 << "%.2f" << "345.67";
    // The five-digit constant 0.0068033 (six digits would give 0.0322 - 0.00680333 + ...).
    QTest::newRow("Z 1, five-digit constants") << 1.0 << "%.10f" << "0.0339776834";
}

void ConversionTest::kBinding()
{
    QFETCH(double, Z);
    QFETCH(QString, format);
    QTEST(QString::asprintf(qPrintable(format), physics::KBindingEnergyFit(Z)), "expected");
}

void ConversionTest::kShell_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha");    // E1 E2 E3 M1 M2 M3, "%7.3e"
    QTest::addColumn<QString>("warnings"); // the warnings shown

    QTest::newRow("defaults Z 45, E 7200") << 45.0 << 7200.0
        << "1.978e-05 2.548e-05 3.349e-05 2.425e-05 3.452e-05 4.581e-05" << "";
    QTest::newRow("reference Z 30, E 1000") << 30.0 << 1000.0
        << "1.164e-04 2.691e-04 5.629e-04 2.268e-04 5.148e-04 1.080e-03" << "";
    QTest::newRow("reference Z 50 closes rows 40-50") << 50.0 << 1000.0
        << "4.830e-04 1.129e-03 2.350e-03 1.383e-03 3.350e-03 6.968e-03" << "";
    QTest::newRow("below 220 keV E2, E3 in Z^2") << 45.0 << 100.0
        << "1.271e-01 1.033e+00 6.961e+00 3.073e-01 3.002e+00 2.414e+01" << "";
    QTest::newRow("Z 60, E 219.99 low set") << 60.0 << 219.99
        << "2.607e-02 1.077e-01 3.872e-01 1.370e-01 6.834e-01 2.853e+00" << "";
    QTest::newRow("Z 60, E 220 high set") << 60.0 << 220.0
        << "2.615e-02 1.080e-01 3.925e-01 1.364e-01 6.819e-01 2.864e+00" << "";
    QTest::newRow("above Z 90 extrapolates 80-90") << 92.0 << 500.0
        << "1.107e-02 2.921e-02 7.238e-02 2.177e-01 5.218e-01 1.058e+00" << "";
    QTest::newRow("Z 80, E 83 below B(K)") << 80.0 << 83.0 << "* * * * * *" << "edge acc";
    QTest::newRow("Z 80, E 84 above B(K)") << 80.0 << 84.0 << "* * * * * *" << "acc";
    QTest::newRow("Z 24 outside") << 24.0 << 200.0 << "3.923e-03 * * * * *" << "range";
    QTest::newRow("Z 25 inside") << 25.0 << 200.0 << "* * * * * *" << "";
    QTest::newRow("Z 95 inside") << 95.0 << 200.0 << "* * * * * *" << "";
    QTest::newRow("Z 96 outside") << 96.0 << 200.0 << "* * * * * *" << "range";
    QTest::newRow("Z 80, E 100") << 80.0 << 100.0 << "* * * * * *" << "acc";
    QTest::newRow("Z 80, E 109.9") << 80.0 << 109.9 << "* * * * * *" << "acc";
    QTest::newRow("Z 80, E 110") << 80.0 << 110.0 << "* * * * * *" << "accE3";
    QTest::newRow("Z 80, E 140") << 80.0 << 140.0 << "* * * * * *" << "accE3";
    QTest::newRow("Z 80, E 150") << 80.0 << 150.0 << "* * * * * *" << "";
    QTest::newRow("Z 45, E 69.9") << 45.0 << 69.9 << "* * * * * *" << "acc";
    QTest::newRow("Z 45, E 70") << 45.0 << 70.0 << "* * * * * *" << "";
    QTest::newRow("Z 60, E 69") << 60.0 << 69.0 << "* * * * * *" << "acc";
    QTest::newRow("Z 60, E 70") << 60.0 << 70.0 << "* * * * * *" << "";
    QTest::newRow("Z 0 counts as 1") << 0.0 << 7200.0
        << "1.110e-09 1.051e-09 8.990e-10 1.136e-09 6.070e-10 5.213e-10" << "range";
    QTest::newRow("E 0 counts as 1e-8 keV: overflow") << 45.0 << 0.0 << "inf inf inf inf inf inf" << "edge acc";
    QTest::newRow("Z^2 interpolation negative above 90") << 100.0 << 149.0 << "* * -8.254e-02 * * *" << "range acc";
    QTest::newRow("Z^2 interpolation negative below 30") << 1.0 << 200.0 << "* -1.013e-03 * * * *" << "range";
    // Inputs that never come from a field: the bounds and the last row pair hold.
    QTest::newRow("NaN Z counts as 1") << NaN << 7200.0
        << "1.110e-09 1.051e-09 8.990e-10 1.136e-09 6.070e-10 5.213e-10" << "range";
    QTest::newRow("NaN E counts as 1e-8 keV") << 45.0 << NaN << "inf inf inf inf inf inf" << "edge acc";
}

void ConversionTest::kShell()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    const auto r = physics::kConversion(Z, E);
    compareTexts(r.alphaK, alpha);
    QTEST(shown({{r.zOutsideRange, "range"}, {r.belowKEdge, "edge"}, {r.lowAccuracyE2E3M3, "acc"},
                 {r.lowAccuracyE3, "accE3"}}),
          "warnings");
}

void ConversionTest::kShellTableRows()
{
    const auto &t = physics::ICCKTable28;
    // Sums of the published rows (Z and its 60 coefficients): a mistyped digit fails.
    compareRowSums(t, {177.916974949, 178.88422312, 201.10017462, 163.785553926, 161.57262988, 195.13624167,
                       174.86846864});
    for (std::size_t i = 0; i < t.size(); ++i)
        QCOMPARE(t[i][0], 30.0 + 10.0 * i);
    // The corners of the table.
    QCOMPARE(t[0][1], 7.2791);
    QCOMPARE(t[0][60], -0.0072338);
    QCOMPARE(t[6][1], 6.82468);
    QCOMPARE(t[6][60], -0.0137939);
}

// At a reference element the result is that element's own fit, evaluated here
// as an ascending sum (the page uses Horner's rule).
void ConversionTest::kShellReferenceRows()
{
    for (const double E : {50.0, 219.0, 220.0, 1000.0, 7200.0}) {
        for (const auto &row : physics::ICCKTable28) {
            const auto r = physics::kConversion(row[0], E);
            for (int m = 0; m < physics::MultipolarityCount; ++m) {
                const double own = std::exp(physics::PolyValue(std::log(E), 4, &row[1 + 10 * m + (E >= 220 ? 5 : 0)]));
                if (!closeTo(r.alphaK[m], own, 1e-11))
                    QFAIL(qPrintable(QString("Z %1, E %2, multipolarity %3: %4 against %5")
                                         .arg(row[0]).arg(E).arg(m).arg(r.alphaK[m]).arg(own)));
            }
        }
    }
}

// Between two reference elements: ln alpha linear in ln Z, or (E2 and E3
// below 220 keV) alpha linear in Z^2, between the elements' own values.
void ConversionTest::kShellBetweenRows()
{
    for (const double E : {100.0, 1000.0}) {
        for (const double Z : {33.0, 45.0, 58.5, 77.0}) {
            const double ZL = 10.0 * std::floor(Z / 10.0);
            const double ZU = ZL + 10.0;
            const auto lo = physics::kConversion(ZL, E).alphaK;
            const auto up = physics::kConversion(ZU, E).alphaK;
            const auto mid = physics::kConversion(Z, E).alphaK;
            for (int m = 0; m < physics::MultipolarityCount; ++m) {
                const bool squares = E < 220 && (m == 1 || m == 2);
                const double expected = squares
                    ? lo[m] + (up[m] - lo[m]) * (Z * Z - ZL * ZL) / (ZU * ZU - ZL * ZL)
                    : logLinear(lo[m], up[m], std::log(Z / ZL) / std::log(ZU / ZL));
                QVERIFY2(closeTo(mid[m], expected, 1e-10),
                         qPrintable(QString("Z %1, E %2, m %3").arg(Z).arg(E).arg(m)));
            }
        }
    }
    // What the logarithmic interpolation would give for E2 and E3 at Z 45, E 100.
    const auto lo = physics::kConversion(40.0, 100.0).alphaK;
    const auto up = physics::kConversion(50.0, 100.0).alphaK;
    const double w = std::log(45.0 / 40.0) / std::log(50.0 / 40.0);
    QCOMPARE(QString::asprintf("%7.3e", logLinear(lo[1], up[1], w)), "1.040e+00");
    QCOMPARE(QString::asprintf("%7.3e", logLinear(lo[2], up[2], w)), "6.967e+00");
}

void ConversionTest::total_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("alpha");    // E1 E2 E3 M1 M2 M3, "%7.3e"
    QTest::addColumn<QString>("warnings"); // the warnings shown

    QTest::newRow("defaults Z 70, E 80") << 70.0 << 80.0
        << "6.174e-01 7.899e+00 2.290e+02 6.677e+00 7.517e+01 7.201e+02" << "";
    QTest::newRow("Z 60 closes rows 50-60") << 60.0 << 80.0
        << "4.792e-01 4.995e+00 1.048e+02 2.756e+00 3.319e+01 3.255e+02" << "";
    QTest::newRow("Z 65 between 60 and 70") << 65.0 << 80.0
        << "5.466e-01 6.298e+00 1.556e+02 4.325e+00 5.032e+01 4.890e+02" << "";
    QTest::newRow("Z 55 between 50 and 60") << 55.0 << 80.0
        << "4.077e-01 4.209e+00 7.390e+01 1.749e+00 2.139e+01 2.166e+02" << "";
    QTest::newRow("Z 30, t = 0") << 30.0 << 100.0
        << "5.945e-02 6.612e-01 6.270e+00 6.206e-02 6.504e-01 6.436e+00" << "";
    QTest::newRow("Z 29.999: t < 0, only E1 a number") << 29.999 << 100.0 << "5.945e-02 nan nan nan nan nan" << "range";
    QTest::newRow("empty Z counts as 1") << 0.0 << 80.0 << "7.338e-05 nan nan nan nan nan" << "range";
    QTest::newRow("Z 80, E 50 below B(K)") << 80.0 << 50.0
        << "5.723e-01 1.396e+02 7.538e+03 1.145e+01 5.033e+02 1.675e+04" << "large";
    QTest::newRow("Z 70, E 260 high sets") << 70.0 << 260.0 << "* 1.162e-01 5.870e-01 * * *" << "";
    QTest::newRow("Z 70, E 259.99 low sets") << 70.0 << 259.99 << "* 1.159e-01 5.859e-01 * * *" << "";
    QTest::newRow("Z 45, E 69.999, E3 power 1.2") << 45.0 << 69.999 << "* * 7.325e+01 * * *" << "";
    QTest::newRow("Z 45, E 70, E3 power 1.04") << 45.0 << 70.0 << "* * 7.556e+01 * * *" << "";
    QTest::newRow("Z 95 extrapolates 80-90") << 95.0 << 100.0
        << "1.384e-01 1.707e+01 4.388e+02 6.519e+00 1.023e+02 1.618e+03" << "large";
    QTest::newRow("Z 95.5 outside") << 95.5 << 100.0 << "* * * * * *" << "range large";
    QTest::newRow("Z 70, E 14 below L(Z)") << 70.0 << 14.0 << "* * * * * *" << "below large";
    QTest::newRow("Z 70, E 14.1") << 70.0 << 14.1 << "* * * * * *" << "large";
    QTest::newRow("Z 70, E 1600") << 70.0 << 1600.0 << "* * * * * *" << "";
    QTest::newRow("Z 70, E 1601") << 70.0 << 1601.0 << "* * * * * *" << "above";
    QTest::newRow("Z 140, E 300: E2 quadratic from c29") << 140.0 << 300.0 << "* 2.552e-02 * * * *" << "range";
    // Inputs that never come from a field: the bounds and the last row pair hold.
    QTest::newRow("NaN Z counts as 1") << NaN << 80.0 << "7.338e-05 nan nan nan nan nan" << "range";
}

void ConversionTest::total()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, alpha);
    const auto r = physics::totalConversion(Z, E);
    compareTexts(r.alphaTot, alpha);
    QTEST(shown({{r.zOutsideRange, "range"}, {r.aboveReliableRange, "above"}, {r.belowApplicableRange, "below"},
                 {r.largeCoefficient, "large"}}),
          "warnings");
}

void ConversionTest::totalTableRows()
{
    const auto &t = physics::ICCTable29;
    // Sums of the published rows (Z and c1 to c47): a mistyped digit fails.
    compareRowSums(t, {186.731115079, 222.02874958, 251.79770641, 279.54167512, 308.15624429, 337.2187962,
                       367.00750465});
    for (std::size_t i = 0; i < t.size(); ++i)
        QCOMPARE(t[i][0], 30.0 + 10.0 * i);
    // Each set's first coefficient in the row of Z 30 and the last entries.
    const std::vector<std::pair<int, double>> firsts{{1, 8.1642},     {4, 8.94232},   {9, 8.5597},   {12, 10.710885},
                                                     {17, 18.1604},   {20, 17.2316},  {25, 19.5904}, {28, 13.50371},
                                                     {32, 22.116246}, {36, 23.57936}, {40, 29.2383}, {44, 22.9981}};
    for (const auto &[n, c] : firsts)
        QCOMPARE(t[0][n], c);
    QCOMPARE(t[0][47], 0.03529);
    QCOMPARE(t[6][47], -0.0235835);
}

// At a reference element (weight 0 or 1) the result is that element's own set.
void ConversionTest::totalReferenceRows()
{
    struct Set {
        int first;
        int degree;
    };
    // Above B(K) and 260 keV for every row: E1, E2, E3, M1, M2, M3.
    const std::array<Set, 6> sets{{{4, 4}, {32, 3}, {40, 3}, {12, 4}, {20, 4}, {44, 3}}};
    const double E = 500.0;
    for (const auto &row : physics::ICCTable29) {
        const auto r = physics::totalConversion(row[0], E);
        for (int m = 0; m < physics::MultipolarityCount; ++m) {
            const double own = std::exp(physics::PolyValue(std::log(E), sets[m].degree, &row[sets[m].first]));
            QVERIFY2(closeTo(r.alphaTot[m], own, 1e-11), qPrintable(QString("Z %1, m %2").arg(row[0]).arg(m)));
        }
    }
}

// Between two reference elements: ln alpha = ln a_lo + t^p (ln a_up - ln a_lo),
// t the position in ln Z, p the multipolarity's weighting power.
void ConversionTest::totalBetweenRows()
{
    const std::array<double, 6> powers{1.0, 1.04, 1.04, 1.03, 1.03, 1.02};
    const double E = 500.0;
    for (const double Z : {31.0, 44.0, 65.0, 89.5}) {
        const double ZL = 10.0 * std::floor(Z / 10.0);
        const double ZU = ZL + 10.0;
        const double t = std::log(Z / ZL) / std::log(ZU / ZL);
        const auto lo = physics::totalConversion(ZL, E).alphaTot;
        const auto up = physics::totalConversion(ZU, E).alphaTot;
        const auto mid = physics::totalConversion(Z, E).alphaTot;
        for (int m = 0; m < physics::MultipolarityCount; ++m) {
            const double expected = logLinear(lo[m], up[m], std::pow(t, powers[m]));
            QVERIFY2(closeTo(mid[m], expected, 1e-10), qPrintable(QString("Z %1, m %2").arg(Z).arg(m)));
        }
    }
}

// Only E3 changes its weighting power at 70 keV below Z = 50.
void ConversionTest::totalE3PowerStep()
{
    QStringList below = texts(physics::totalConversion(45.0, 69.999).alphaTot);
    QStringList at = texts(physics::totalConversion(45.0, 70.0).alphaTot);
    QVERIFY(below[2] != at[2]);
    below.removeAt(2);
    at.removeAt(2);
    QCOMPARE(below, at);
}

QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_physics_conversion.moc"
