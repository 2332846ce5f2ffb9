// Fermi functions: the fitted table with both of its interpolations in Z, and
// the point-nucleus closed form, without widgets.
#include "calculators/physics/fermi.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

using physics::FermiInterpolation;
using physics::FermiKind;

namespace {
QString g4(double v)
{
    return QString::asprintf("%.4g", v);
}

// The non-relativistic point-charge (Sommerfeld) factor 2 pi eta / (1 - exp(-+2 pi eta)).
double sommerfeld(double z, double energyKeV, double sign)
{
    const double w = energyKeV / 511.0 + 1.0;
    const double eta = sign * z / 137.036 * w / std::sqrt(w * w - 1.0);
    return 2.0 * M_PI * eta / (1.0 - std::exp(-2.0 * M_PI * eta));
}
} // namespace

class FermiTest : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnSums();
    void fromTable_data();
    void fromTable();
    void tabulatedZIsTheRow_data();
    void tabulatedZIsTheRow();
    void logInterpolationBelowLinear();
    void interpolationIsStraightInZ_data();
    void interpolationIsStraightInZ();
    void pointNucleus_data();
    void pointNucleus();
    void lowZIsTheSommerfeldFactor_data();
    void lowZIsTheSommerfeldFactor();
};

// Column sums of the table as published: a mistyped coefficient changes one.
void FermiTest::tableColumnSums()
{
    const double expected[physics::FermiColumns] = {742.0, -140.234742, 66.916068, -10.1985505, 0.59058576,
                                                    -0.009201121, -37.9393384, 19.755531246, -2.5055328009,
                                                    0.0917974, 0.0};
    for (int c = 0; c < physics::FermiColumns; ++c) {
        double sum = 0.0;
        for (const auto &row : physics::FermiCoefficients)
            sum += row[c];
        QVERIFY2(std::fabs(sum - expected[c]) < 1e-9, qPrintable(QString("column %1").arg(c)));
    }
    for (int r = 0; r < physics::FermiRowsPerKind; ++r)
        QCOMPARE(physics::FermiCoefficients[r][0], physics::FermiCoefficients[r + physics::FermiRowsPerKind][0]);
}

void FermiTest::fromTable_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("electron"); // "%.4g"; empty: not compared
    QTest::addColumn<QString>("positron");
    QTest::newRow("defaults 1006 keV, Z 40") << 40.0 << 1006.0 << "3.515" << "0.5136";
    QTest::newRow("2000 keV takes the lower set") << 40.0 << 2000.0 << "3.25" << "0.5256";
    QTest::newRow("2001 keV takes the upper set") << 40.0 << 2001.0 << "3.23" << "0.524";
    QTest::newRow("Z 1") << 1.0 << 1006.0 << "1.026" << "0.9759";
    QTest::newRow("Z 0 raised to 1") << 0.0 << 1006.0 << "1.026" << "0.9759";
    QTest::newRow("Z -7 raised to 1") << -7.0 << 1006.0 << "1.026" << "0.9759";
    QTest::newRow("Z 10: the rows of 10") << 10.0 << 1006.0 << "1.301" << "0.7965";
    QTest::newRow("Z 100") << 100.0 << 1006.0 << "54.75" << "0.5109";
    QTest::newRow("Z 120 extends 90-100") << 120.0 << 1006.0 << "157.2" << "0.6212";
    QTest::newRow("E 0 raised to 1e-6 keV") << 40.0 << 0.0 << "2.136e-44" << "4.201e-176";
    QTest::newRow("E -5 raised to 1e-6 keV") << 40.0 << -5.0 << "2.136e-44" << "4.201e-176";
    // The positron row of Z 20 underflows at 1e-6 keV: ln 0 has no finite value.
    QTest::newRow("underflowed row below Z") << 25.0 << 0.0 << "" << "nan";
}

void FermiTest::fromTable()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(QString, electron);
    const auto f = physics::fermiFunctions(Z, E);
    if (!electron.isEmpty())
        QCOMPARE(g4(f.electron), electron);
    QTEST(g4(f.positron), "positron");
}

void FermiTest::tabulatedZIsTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("E");
    for (int r = 0; r < 2 * physics::FermiRowsPerKind; ++r) {
        for (double e : {30.0, 1006.0, 2000.0, 2500.0, 15000.0})
            QTest::addRow("row %d, %g keV", r, e) << r << e;
    }
}

// At a tabulated Z both interpolations give that row's F, whichever pair of
// rows holds it; F of a row is exp of its quartic in ln E (summed upwards here).
void FermiTest::tabulatedZIsTheRow()
{
    QFETCH(int, row);
    QFETCH(double, E);
    const auto &c = physics::FermiCoefficients[row];
    const double x = std::log(E);
    const int first = E > 2000.0 ? 6 : 1;
    double lnF = 0.0;
    for (int k = 4; k >= 0; --k)
        lnF += c[first + k] * std::pow(x, k);
    const double expected = std::exp(lnF);
    const FermiKind kind = row < physics::FermiRowsPerKind ? FermiKind::Electron : FermiKind::Positron;
    const double z = c[0];
    for (auto how : {FermiInterpolation::LogF, FermiInterpolation::LinearF}) {
        const double f = physics::FermiFromTable(kind, z, E, how);
        QVERIFY2(std::fabs(f / expected - 1.0) < 1e-12, qPrintable(QString::number(f, 'g', 17)));
    }
    // The pair above the row starts at it: approaching from above gives the same F.
    if (z < 100.0) {
        const double above = physics::FermiFromTable(kind, z + 1e-9, E);
        QVERIFY(std::fabs(above / expected - 1.0) < 1e-9);
    }
}

// ln F linear in Z bends F below the straight line between the rows
// (the geometric mean is below the arithmetic one).
void FermiTest::logInterpolationBelowLinear()
{
    for (auto kind : {FermiKind::Electron, FermiKind::Positron}) {
        for (double z : {5.0, 15.0, 40.0, 60.0, 80.0, 95.0}) {
            for (double e : {50.0, 1006.0, 5000.0}) {
                const double logF = physics::FermiFromTable(kind, z, e, FermiInterpolation::LogF);
                const double linF = physics::FermiFromTable(kind, z, e, FermiInterpolation::LinearF);
                QVERIFY(logF > 0.0);
                QVERIFY2(logF <= linF, qPrintable(QString("Z %1, %2 keV").arg(z).arg(e)));
            }
        }
    }
}

void FermiTest::interpolationIsStraightInZ_data()
{
    QTest::addColumn<int>("kind"); // 0 electrons, 1 positrons
    QTest::addColumn<double>("lower"); // the pair of table rows, by Z
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("E");
    QTest::newRow("beta- 1-10 at 0.5 keV") << 0 << 1.0 << 10.0 << 0.5;
    QTest::newRow("beta- 10-20 at 1006 keV") << 0 << 10.0 << 20.0 << 1006.0;
    QTest::newRow("beta- 30-50 at 2000 keV") << 0 << 30.0 << 50.0 << 2000.0;
    QTest::newRow("beta- 50-70 at 2500 keV") << 0 << 50.0 << 70.0 << 2500.0;
    QTest::newRow("beta- 90-100 at 1006 keV") << 0 << 90.0 << 100.0 << 1006.0;
    QTest::newRow("beta+ 10-20 at 2.5 keV") << 1 << 10.0 << 20.0 << 2.5;
    QTest::newRow("beta+ 20-30 at 700 keV") << 1 << 20.0 << 30.0 << 700.0;
    QTest::newRow("beta+ 70-90 at 5000 keV") << 1 << 70.0 << 90.0 << 5000.0;
    QTest::newRow("beta+ 90-100 at 1006 keV") << 1 << 90.0 << 100.0 << 1006.0;
}

// Between two table rows F (LinearF) or ln F (LogF) changes by the same step
// from one integer Z to the next, and meets both rows at their own Z; the line
// of 1-10 continues below Z 1 and that of 90-100 above Z 100.
void FermiTest::interpolationIsStraightInZ()
{
    QFETCH(int, kind);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, E);
    const FermiKind k = kind == 0 ? FermiKind::Electron : FermiKind::Positron;
    // Both interpolations meet the rows (tabulatedZIsTheRow checks the rows themselves).
    const double atLower = physics::FermiFromTable(k, lower, E, FermiInterpolation::LogF);
    const double atUpper = physics::FermiFromTable(k, upper, E, FermiInterpolation::LogF);
    QVERIFY(atLower > 0.0 && atUpper > 0.0);
    for (auto how : {FermiInterpolation::LinearF, FermiInterpolation::LogF}) {
        const auto value = [&](double z) {
            const double f = physics::FermiFromTable(k, z, E, how);
            return how == FermiInterpolation::LogF ? std::log(f) : f;
        };
        const double first = value(lower);
        const double last = value(upper);
        const double step = (last - first) / (upper - lower);
        const double scale = std::max(std::fabs(first), std::fabs(last));
        QVERIFY(std::fabs(first - (how == FermiInterpolation::LogF ? std::log(atLower) : atLower)) <= 1e-12 * scale);
        QVERIFY(std::fabs(last - (how == FermiInterpolation::LogF ? std::log(atUpper) : atUpper)) <= 1e-12 * scale);
        double previous = first;
        for (double z = lower + 1.0; z <= upper; z += 1.0) {
            const double v = value(z);
            QVERIFY2(std::fabs(v - previous - step) <= 1e-10 * scale,
                     qPrintable(QString("Z %1: step %2, expected %3").arg(z).arg(v - previous).arg(step)));
            previous = v;
        }
        if (lower == 1.0)
            QVERIFY(std::fabs(value(0.5) - (first - 0.5 * step)) <= 1e-10 * scale);
        if (upper == 100.0)
            QVERIFY(std::fabs(value(120.0) - (last + 20.0 * step)) <= 1e-10 * scale);
    }
}

void FermiTest::pointNucleus_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("electron"); // "%.4g"
    QTest::addColumn<QString>("positron");
    QTest::newRow("defaults 1006 keV, Z 40") << 40.0 << 1006.0 << "3.394" << "0.4839";
    QTest::newRow("Z 1") << 1.0 << 1006.0 << "1.026" << "0.9771";
    QTest::newRow("Z 0 raised to 1") << 0.0 << 1006.0 << "1.026" << "0.9771";
    QTest::newRow("Z 100") << 100.0 << 1006.0 << "50.75" << "0.3896";
    QTest::newRow("Z 137") << 137.0 << 1006.0 << "1171" << "1.483";
    QTest::newRow("Z 138: alpha Z above 1") << 138.0 << 1006.0 << "nan" << "nan";
}

void FermiTest::pointNucleus()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    const auto f = physics::pointNucleusFermi(Z, E);
    QTEST(g4(f.electron), "electron");
    QTEST(g4(f.positron), "positron");
}

void FermiTest::lowZIsTheSommerfeldFactor_data()
{
    QTest::addColumn<double>("E");
    QTest::newRow("100 keV") << 100.0;
    QTest::newRow("1006 keV") << 1006.0;
    QTest::newRow("3000 keV") << 3000.0;
}

// At Z = 1 the nucleus's size and the relativistic terms matter little: both
// functions follow the Sommerfeld factor to within half a percent.
void FermiTest::lowZIsTheSommerfeldFactor()
{
    QFETCH(double, E);
    const auto point = physics::pointNucleusFermi(1.0, E);
    const auto table = physics::fermiFunctions(1.0, E);
    const double minus = sommerfeld(1.0, E, 1.0);
    const double plus = sommerfeld(1.0, E, -1.0);
    QVERIFY(std::fabs(point.electron / minus - 1.0) < 0.005);
    QVERIFY(std::fabs(point.positron / plus - 1.0) < 0.005);
    QVERIFY(std::fabs(table.electron / minus - 1.0) < 0.005);
    QVERIFY(std::fabs(table.positron / plus - 1.0) < 0.005);
}

QTEST_GUILESS_MAIN(FermiTest)
#include "tst_physics_fermi.moc"
