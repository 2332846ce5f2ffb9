// E0 transitions without widgets: electronic factors from fitted tables and from
// general formulae, E0/E2 competition and internal pair formation.
#include "calculators/physics/monopole.h"
#include "calculators/physics/numeric.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The five texts of an E0 page: three factors, K/L1/L2 and K/(L1+L2).
QStringList texts(const physics::E0ElectronicFactors &f)
{
    return {QString::asprintf("%7.3e", f.kPerS), QString::asprintf("%7.3e", f.l1PerS),
            QString::asprintf("%7.3e", f.l2PerS), QString::asprintf("%.2f/1/%6.2e", f.kToL1, f.l2ToL1),
            QString::asprintf("%.2f/1", f.kToL1PlusL2)};
}

// "*" stands for a text not given.
void compareTexts(const QStringList &got, const QStringList &want)
{
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        if (want[i] != "*")
            QCOMPARE(got[i], want[i]);
    }
}

bool closeTo(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::abs(b);
}

// a and b interpolated with the weight w in their logarithms.
double logLinear(double a, double b, double w)
{
    return std::exp(std::log(a) + (std::log(b) - std::log(a)) * w);
}

template <class Table>
void compareRowSums(const Table &table, const std::vector<double> &sums)
{
    QCOMPARE(table.size(), sums.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double sum = std::accumulate(table[i].begin(), table[i].end(), 0.0);
        QVERIFY2(closeTo(sum, sums[i], 1e-9), qPrintable(QString("row %1 sums to %2").arg(i).arg(sum, 0, 'g', 17)));
    }
}

} // namespace

class MonopoleTest : public QObject
{
    Q_OBJECT

private slots:
    void fromTables_data();
    void fromTables();
    void fromTablesTableRows();
    void fromTablesReferenceRows();
    void fromTablesBetweenRows();
    void fromTablesHighEnergy();
    void fromFormulae_data();
    void fromFormulae();
    void competition_data();
    void competition();
    void competitionRho2Identity();
    void pairFormation_data();
    void pairFormation();
    void ipfTableRows();
    void ipfGridPoints();
    void ipfBetweenGridPoints();
    void ipfOutsideEnergyGrid_data();
    void ipfOutsideEnergyGrid();
};

void MonopoleTest::fromTables_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QStringList>("expected");
    const QStringList nan{"    nan", "    nan", "    nan", "nan/1/   nan", "nan/1"};

    QTest::newRow("defaults Z 62, E 740.4") << 62.0 << 740.4
        << QStringList{"2.465e+10", "3.312e+09", "5.583e+07", "7.44/1/1.69e-02", "7.32/1"};
    QTest::newRow("row Z 30, E 100") << 30.0 << 100.0
        << QStringList{"3.348e+07", "3.207e+06", "2.392e+03", "10.44/1/7.46e-04", "10.43/1"};
    QTest::newRow("last row Z 100") << 100.0 << 740.4
        << QStringList{"5.944e+12", "1.160e+12", "1.003e+11", "5.13/1/8.65e-02", "4.72/1"};
    QTest::newRow("Z 29.5 below the table") << 29.5 << 740.4 << QStringList{"1.098e+08", "*", "*", "*", "*"};
    QTest::newRow("Z 56 inside the 1.04 band") << 56.0 << 740.4 << QStringList{"1.047e+10", "*", "*", "*", "*"};
    QTest::newRow("Z 56.1 outside it") << 56.1 << 740.4 << QStringList{"1.022e+10", "*", "*", "*", "*"};
    QTest::newRow("Z 52 inside the 1.04 band") << 52.0 << 740.4 << QStringList{"5.714e+09", "*", "*", "*", "*"};
    QTest::newRow("Z 51.9 outside it") << 51.9 << 740.4 << QStringList{"5.412e+09", "*", "*", "*", "*"};
    QTest::newRow("Z 62, E 2500") << 62.0 << 2500.0 << QStringList{"1.042e+11", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    QTest::newRow("Z 62, E 5000 scaled") << 62.0 << 5000.0
        << QStringList{"2.735e+11", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    QTest::newRow("Z 62, E 20000 scaled") << 62.0 << 20000.0
        << QStringList{"2.072e+12", "*", "*", "7.65/1/2.70e-02", "7.45/1"};
    QTest::newRow("Z 95, E 5000: Fermi rows 70-90 extrapolate") << 95.0 << 5000.0
        << QStringList{"1.902e+13", "3.095e+12", "3.154e+11", "6.15/1/1.02e-01", "5.58/1"};
    QTest::newRow("Z 110 above the table") << 110.0 << 740.4
        << QStringList{"2.508e+13", "5.342e+12", "7.127e+11", "4.69/1/1.33e-01", "4.14/1"};
    QTest::newRow("Z 138, E 5000: no real gamma") << 138.0 << 5000.0 << nan;
    QTest::newRow("Z 138, E 740.4: gamma not used") << 138.0 << 740.4 << QStringList{"1.412e+15", "*", "*", "*", "*"};
    // Inputs that never come from a field: the bounds hold and no row outside is read.
    QTest::newRow("NaN Z counts as 1") << NaN << 740.4 << texts(physics::e0FactorsFromTables(1.0, 740.4));
    QTest::newRow("Z 1e300, E 5000") << 1e300 << 5000.0 << nan;
}

void MonopoleTest::fromTables()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QStringList, expected);
    compareTexts(texts(physics::e0FactorsFromTables(Z, E)), expected);
}

void MonopoleTest::fromTablesTableRows()
{
    // Sums of the published rows: a mistyped digit fails.
    compareRowSums(physics::OmegaTable42, {70.419077, 88.17697887, 104.948802, 120.933398, 136.445351, 151.681253,
                                           166.73663, 180.940002});
    compareRowSums(physics::FermiTable42, {30.308661, 50.5206184, 71.18711, 93.114576});
    for (std::size_t i = 0; i < physics::OmegaTable42.size(); ++i)
        QCOMPARE(physics::OmegaTable42[i][0], 30.0 + 10.0 * i);
    for (std::size_t i = 0; i < physics::FermiTable42.size(); ++i)
        QCOMPARE(physics::FermiTable42[i][0], 30.0 + 20.0 * i);
    // The page's own values for Z = 50, not those of the general Fermi table.
    QCOMPARE(physics::FermiTable42[1][1], 0.0477256);
    QCOMPARE(physics::FermiTable42[1][3], -0.0423982);
}

// On a row (outside the 1.04 band, at or below 2500 keV) each factor is the
// row's own fit, and the ratios follow from the three factors.
void MonopoleTest::fromTablesReferenceRows()
{
    for (const double E : {100.0, 740.4, 2500.0}) {
        for (const auto &row : physics::OmegaTable42) {
            const auto f = physics::e0FactorsFromTables(row[0], E);
            const std::array<double, 3> got{f.kPerS, f.l1PerS, f.l2PerS};
            for (int s = 0; s < 3; ++s) {
                const double own = std::exp(physics::PolyValue(std::log(E), 2, &row[1 + 3 * s]));
                QVERIFY2(closeTo(got[s], own, 1e-12),
                         qPrintable(QString("Z %1, E %2, shell %3").arg(row[0]).arg(E).arg(s)));
            }
            QVERIFY(closeTo(f.kToL1, f.kPerS / f.l1PerS, 1e-15));
            QVERIFY(closeTo(f.l2ToL1, f.l2PerS / f.l1PerS, 1e-15));
            QVERIFY(closeTo(f.kToL1PlusL2, f.kPerS / (f.l1PerS + f.l2PerS), 1e-15));
        }
    }
}

// Between rows ln Omega is linear in Z; the 1.04 band multiplies all three.
void MonopoleTest::fromTablesBetweenRows()
{
    const double E = 740.4;
    const auto lo = physics::e0FactorsFromTables(50.0, E);
    const auto up = physics::e0FactorsFromTables(60.0, E);
    for (const double Z : {51.0, 54.0, 57.5}) {
        const double band = std::abs(Z - 54.0) <= 2.0 ? 1.04 : 1.0;
        const double t = (Z - 50.0) / 10.0;
        const auto f = physics::e0FactorsFromTables(Z, E);
        const auto at = [&](double a, double b) { return band * logLinear(a, b, t); };
        QVERIFY2(closeTo(f.kPerS, at(lo.kPerS, up.kPerS), 1e-12), qPrintable(QString::number(Z)));
        QVERIFY2(closeTo(f.l1PerS, at(lo.l1PerS, up.l1PerS), 1e-12), qPrintable(QString::number(Z)));
        QVERIFY2(closeTo(f.l2PerS, at(lo.l2PerS, up.l2PerS), 1e-12), qPrintable(QString::number(Z)));
    }
}

// Above 2500 keV one scale multiplies all three factors: the ratios keep their
// 2500 keV values, and the scale starts from 1 there.
void MonopoleTest::fromTablesHighEnergy()
{
    for (const double Z : {31.0, 54.0, 62.0, 85.0, 100.0}) {
        const auto at2500 = physics::e0FactorsFromTables(Z, 2500.0);
        const QStringList ratios = texts(at2500).mid(3);
        for (const double E : {2500.001, 5000.0, 20000.0})
            QCOMPARE(texts(physics::e0FactorsFromTables(Z, E)).mid(3), ratios);
        QVERIFY(closeTo(physics::e0FactorsFromTables(Z, 2500.0 * (1 + 1e-9)).kPerS, at2500.kPerS, 1e-8));
        QVERIFY(physics::e0FactorsFromTables(Z, 5000.0).kPerS > at2500.kPerS);
    }
}

void MonopoleTest::fromFormulae_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("defaults Z 15, E 400") << 15.0 << 400.0
        << QStringList{"1.536e+06", "1.940e+05", "1.246e+02", "7.92/1/6.42e-04", "7.91/1"};
    QTest::newRow("Z 9 with its atomic-weight factor") << 9.0 << 400.0
        << QStringList{"1.374e+05", "1.725e+04", "3.946e+00", "7.97/1/2.29e-04", "7.97/1"};
    QTest::newRow("Z 8.999 bare fit") << 8.999 << 400.0 << QStringList{"1.292e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 9.001 bare fit") << 9.001 << 400.0 << QStringList{"1.294e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 1") << 1.0 << 400.0
        << QStringList{"1.994e+01", "2.493e+00", "7.003e-06", "8.00/1/2.81e-06", "8.00/1"};
    QTest::newRow("Z 50, E 1000") << 50.0 << 1000.0
        << QStringList{"5.333e+09", "7.511e+08", "1.054e+07", "7.10/1/1.40e-02", "7.00/1"};
    QTest::newRow("Z 100, E 1000") << 100.0 << 1000.0
        << QStringList{"7.432e+12", "1.541e+12", "1.405e+11", "4.82/1/9.12e-02", "4.42/1"};
    QTest::newRow("empty E: only the ratios K/L1/L2 are numbers") << 15.0 << 0.0
        << QStringList{"    nan", "    nan", "    nan", "7.92/1/6.81e-06", "nan/1"};
    QTest::newRow("Z 15, E 1e-4") << 15.0 << 1e-4 << QStringList{"3.574e+05", "*", "*", "*", "*"};
    QTest::newRow("Z 138: no real gamma") << 138.0 << 400.0
        << QStringList{"    nan", "    nan", "    nan", "nan/1/   nan", "nan/1"};
    QTest::newRow("Z 0 counts as 1") << 0.0 << 400.0
        << QStringList{"1.994e+01", "2.493e+00", "7.003e-06", "8.00/1/2.81e-06", "8.00/1"};
}

void MonopoleTest::fromFormulae()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QStringList, expected);
    compareTexts(texts(physics::e0FactorsFromFormulae(Z, E)), expected);
}

void MonopoleTest::competition_data()
{
    QTest::addColumn<QList<double>>("inputs"); // I(K,E2), E, I(K,E0), T, Omega, alpha, A
    QTest::addColumn<QStringList>("expected"); // X, B(E2), rho2, rho2(s.p.), X(s.p.), "%.3g"
    const QList<double> defaults{0.99, 0.4064, 0.0123, 20e-12, 2.46e10, 1, 150};
    const auto with = [&](int i, double v) {
        QList<double> in = defaults;
        in[i] = v;
        return in;
    };

    QTest::newRow("defaults") << defaults << QStringList{"0.0114", "0.254", "0.0176", "0.0177", "0.602"};
    QTest::newRow("every field 1") << QList<double>{1, 1, 1, 1, 1, 1, 1}
                                   << QStringList{"2.56e+09", "5.64e-14", "0.696", "0.5", "17"};
    QTest::newRow("every field empty") << QList<double>{0, 0, 0, 0, 0, 0, 0}
                                       << QStringList{"2.56e-191", "5.64e+226", "6.96e+39", "0.5", "17"};
    QTest::newRow("E 1") << with(1, 1.0) << QStringList{"1.03", "0.00282", "0.0176", "0.0177", "0.602"};
    QTest::newRow("A 50") << with(6, 50.0) << QStringList{"0.00264", "0.254", "0.0176", "0.0368", "1.25"};
    QTest::newRow("A 0 counts as 1") << with(6, 0.0) << QStringList{"*", "*", "*", "0.5", "17"};
    QTest::newRow("alpha 0 counts as 1e-40") << with(5, 0.0) << QStringList{"1.14e-42", "0.254", "1.76e-42", "*", "*"};
    QTest::newRow("negative T counts as 1e-40") << with(3, -5.0)
                                                << QStringList{"0.0114", "5.09e+28", "3.52e+27", "*", "*"};
}

void MonopoleTest::competition()
{
    QFETCH(QList<double>, inputs);
    QFETCH(QStringList, expected);
    const auto r =
        physics::e0e2Competition(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]);
    QStringList got;
    for (double v : {r.xE0E2, r.bE2E2b2, r.rho2, r.rho2SingleParticle, r.xSingleParticle})
        got << QString::asprintf("%.3g", v);
    compareTexts(got, expected);
}

// E^5 and A^(4/3) cancel: rho^2 = 2.56e9 x 56.4e-15 I(K,E0) alpha / (I(K,E2) Omega T 2.074e-4).
void MonopoleTest::competitionRho2Identity()
{
    for (const double E : {0.1, 0.4064, 3.0}) {
        for (const double A : {1.0, 40.0, 250.0}) {
            const auto r = physics::e0e2Competition(0.7, E, 0.02, 3e-11, 1.5e10, 0.3, A);
            const double rho2 = 2.56e9 * 56.4e-15 * 0.02 * 0.3 / (0.7 * 1.5e10 * 3e-11 * 2.074e-4);
            QVERIFY2(closeTo(r.rho2, rho2, 1e-13), qPrintable(QString("E %1, A %2").arg(E).arg(A)));
            QVERIFY(closeTo(r.rho2SingleParticle, 0.5 / std::cbrt(A * A), 1e-14));
            QVERIFY(closeTo(r.xSingleParticle / r.rho2SingleParticle, 34.0, 1e-15));
        }
    }
}

void MonopoleTest::pairFormation_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("E0");
    QTest::addColumn<QString>("state");  // "", "range" or "threshold"
    QTest::addColumn<QString>("omega");  // "%.4g", with a state only when it is ""
    QTest::addColumn<QString>("factors"); // F and G, "%.5f"; "*": not given

    QTest::newRow("defaults Z 50, M 120, E0 2150") << 50.0 << 120.0 << 2150.0 << "" << "7.517e+09" << "1.05773 2.54800";
    QTest::newRow("Z 5, the first row alone") << 5.0 << 120.0 << 2150.0 << "" << "2.985e+09" << "*";
    QTest::newRow("Z 104 extrapolates 80-100") << 104.0 << 120.0 << 2150.0 << "" << "1.906e+11" << "*";
    QTest::newRow("Z 4") << 4.0 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 4.5") << 4.5 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 105") << 105.0 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z 104.5") << 104.5 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("empty Z") << 0.0 << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("Z range checked before the energy") << 3.0 << 120.0 << 1021.0 << "range" << "" << "*";
    QTest::newRow("E0 1021 keV below threshold") << 50.0 << 120.0 << 1021.0 << "threshold" << "" << "*";
    QTest::newRow("empty E0") << 50.0 << 120.0 << 0.0 << "threshold" << "" << "*";
    QTest::newRow("E0 1022 keV gives 0") << 50.0 << 120.0 << 1022.0 << "" << "0" << "*";
    QTest::newRow("k 2.5 on a column, Z 40 on a row") << 40.0 << 100.0 << 1277.5 << "" << "2.867e+07" << "* 1.87700";
    QTest::newRow("k 4, Z 10") << 10.0 << 20.0 << 2044.0 << "" << "1.981e+08" << "* 1.04560";
    QTest::newRow("k 3, Z 30") << 30.0 << 60.0 << 1533.0 << "" << "1.085e+08" << "*";
    QTest::newRow("Z 100, M 240, E0 3000") << 100.0 << 240.0 << 3000.0 << "" << "1.958e+12" << "*";
    QTest::newRow("Z 104, M 240, E0 3000") << 104.0 << 240.0 << 3000.0 << "" << "2.65e+12" << "*";
    QTest::newRow("k 25, the last column") << 50.0 << 120.0 << 12775.0 << "" << "8.402e+13" << "*";
    QTest::newRow("empty M counts as 1") << 50.0 << 0.0 << 2150.0 << "" << "1.27e+07" << "1.05773 2.54800";
    // Inputs that never come from a field.
    QTest::newRow("NaN Z counts as 1") << NaN << 120.0 << 2150.0 << "range" << "" << "*";
    QTest::newRow("NaN E0 counts as 1e-10 keV") << 50.0 << 120.0 << NaN << "threshold" << "" << "*";
}

void MonopoleTest::pairFormation()
{
    QFETCH(double, Z);
    QFETCH(double, M);
    QFETCH(double, E0);
    QFETCH(QString, state);
    QFETCH(QString, omega);
    QFETCH(QString, factors);
    const auto r = physics::pairFormation(Z, M, E0);
    QCOMPARE(r.zOutsideRange, state == "range");
    QCOMPARE(r.belowThreshold, state == "threshold");
    if (!state.isEmpty())
        return;
    QCOMPARE(QString::asprintf("%.4g", r.omegaPiPerS), omega);
    const QStringList f = factors.split(' ');
    if (f[0] != "*")
        QCOMPARE(QString::asprintf("%.5f", r.energyFactor), f[0]);
    if (f.size() > 1)
        QCOMPARE(QString::asprintf("%.5f", r.chargeFactor), f[1]);
}

void MonopoleTest::ipfTableRows()
{
    // Sums of the published rows: a mistyped digit fails.
    compareRowSums(physics::IPFTable44, {11.1242, 11.4691, 12.0002, 12.75, 15.004, 18.755, 35.164, 89.027, 346.02});
    QCOMPARE(physics::IPFTable44[0][0], 1.0172);
    QCOMPARE(physics::IPFTable44[8][10], 5.916);
    QCOMPARE(physics::IPFTable44[7][0], 7.861);
}

// On every grid point (Z on a row, k on a column) the factor is the table's value.
void MonopoleTest::ipfGridPoints()
{
    for (std::size_t i = 0; i < physics::IPFGridZ44.size(); ++i) {
        for (std::size_t j = 0; j < physics::IPFGridK44.size(); ++j) {
            const double G = physics::ipfChargeFactor(physics::IPFGridZ44[i], physics::IPFGridK44[j]);
            QVERIFY2(closeTo(G, physics::IPFTable44[i][j], 1e-13),
                     qPrintable(QString("row %1, column %2").arg(i).arg(j)));
        }
    }
}

// Between columns ln c is linear in ln k: at the geometric mean of two columns
// the factor is the geometric mean of the values. Between rows the weight is
// u^1.15 in ln G.
void MonopoleTest::ipfBetweenGridPoints()
{
    const auto &k = physics::IPFGridK44;
    const auto &t = physics::IPFTable44;
    for (std::size_t j = 0; j + 1 < k.size(); ++j) {
        const double G = physics::ipfChargeFactor(60.0, std::sqrt(k[j] * k[j + 1]));
        QVERIFY2(closeTo(G, std::sqrt(t[6][j] * t[6][j + 1]), 1e-12), qPrintable(QString("column %1").arg(j)));
    }
    for (const double Z : {7.0, 50.0, 90.0}) {
        const std::size_t i = Z < 10 ? 0 : Z < 60 ? 5 : 7;
        const double zLo = physics::IPFGridZ44[i];
        const double zHi = physics::IPFGridZ44[i + 1];
        const double s = std::pow((Z - zLo) / (zHi - zLo), 1.15);
        const double expected = logLinear(t[i][4], t[i + 1][4], s);
        QVERIFY2(closeTo(physics::ipfChargeFactor(Z, 4.0), expected, 1e-12), qPrintable(QString("Z %1").arg(Z)));
    }
}

// Outside the grid of k the edge interval is extrapolated in log-log
// coordinates: a positive, finite factor and no read past either column.
void MonopoleTest::ipfOutsideEnergyGrid_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("first"); // the edge interval's first column
    QTest::newRow("k 2, the pair threshold") << 2.0 << 0;
    QTest::newRow("k 2.2") << 2.2 << 0;
    QTest::newRow("k 30") << 30.0 << 9;
    QTest::newRow("k 1000") << 1000.0 << 9;
}

void MonopoleTest::ipfOutsideEnergyGrid()
{
    QFETCH(double, k);
    QFETCH(int, first);
    const auto &grid = physics::IPFGridK44;
    const double t = std::log(k / grid[first]) / std::log(grid[first + 1] / grid[first]);
    for (std::size_t i = 0; i < physics::IPFGridZ44.size(); ++i) {
        const auto &row = physics::IPFTable44[i];
        const double expected = row[first] * std::pow(row[first + 1] / row[first], t);
        const double G = physics::ipfChargeFactor(physics::IPFGridZ44[i], k);
        QVERIFY(std::isfinite(G) && G > 0.0);
        QVERIFY2(closeTo(G, expected, 1e-11), qPrintable(QString("row %1: %2 against %3").arg(i).arg(G).arg(expected)));
    }
}

QTEST_GUILESS_MAIN(MonopoleTest)
#include "tst_physics_monopole.moc"
