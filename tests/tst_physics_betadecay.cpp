// Capture ratios between shells, electron capture against positron emission,
// and log f / log ft of allowed beta- and EC + beta+ transitions, without widgets.
#include "calculators/physics/betadecay.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

using physics::HalfLifeUnit;

// Registers the unit enum so QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(HalfLifeUnit)

namespace {
// An empty optional means the shell is closed at that energy and prints "infinite"; otherwise the
// ratio prints with three significant digits.
QString ratioText(const std::optional<double> &r)
{
    return r ? QString::asprintf("%.3g", *r) : QStringLiteral("infinite");
}

QString allRatios(const physics::CaptureRatios &r)
{
    // The order matches the ratios column: L1/K allowed, L1/K unique, L2/L1, L3/L1 unique,
    // (M+N)/L.
    return QStringList{ratioText(r.l1kAllowed), ratioText(r.l1kUnique), ratioText(r.l2l1), ratioText(r.l3l1Unique),
                       ratioText(r.mnl)}
        .join(' ');
}

QString f2(double v)
{
    // Two decimals, the precision the log f and log ft columns are written at.
    return QString::asprintf("%.2f", v);
}

// Sum of column c of a table.
template <typename Table> double columnSum(const Table &table, std::size_t c)
{
    // Works for any range of rows that index by column.
    double sum = 0.0;
    for (const auto &row : table)
        sum += row[c];
    return sum;
}

template <typename Table, std::size_t N> void compareColumnSums(const Table &table, const double (&expected)[N])
{
    // N comes from the expected array, so a table with more or fewer columns fails before any sum
    // is compared.
    QCOMPARE(table[0].size(), N);
    for (std::size_t c = 0; c < N; ++c)
        QVERIFY2(std::fabs(columnSum(table, c) - expected[c]) < 1e-9, qPrintable(QString("column %1").arg(c)));
}

using LogFtFunction = physics::LogFt (*)(double, double, double, double, HalfLifeUnit);

// A half-life near 10^(6 - log f) s at which log ft comes out as exactly 6, if
// rounding lets one: searched by single steps of the double.
double halfLifeForLogFtSix(LogFtFunction f, double z, double e)
{
    // Log f does not depend on half-life, so T 1 gives it. With P 100 log ft is log f + log10 t,
    // so t = 10^(6 - log f) lands on 6 up to rounding.
    const double start = std::pow(10.0, 6.0 - f(z, e, 100.0, 1.0, HalfLifeUnit::Seconds).logf);
    // Walks first up and then down from the start, at most 256 neighbouring doubles each way,
    // testing for an exact 6.0.
    for (double direction : {1.0, -1.0}) {
        double t = start;
        for (int step = 0; step < 256; ++step) {
            if (f(z, e, 100.0, t, HalfLifeUnit::Seconds).logft == 6.0)
                return t;
            t = std::nextafter(t, direction * std::numeric_limits<double>::infinity());
        }
    }
    // 0 means no double gave exactly 6; the caller treats that as a failure.
    return 0.0;
}
} // namespace

class BetaDecayTest : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnSums();
    void captureRatios_data();
    void captureRatios();
    void captureShellData_data();
    void captureShellData();
    void captureThresholdsAreStrict();
    void captureAboveTableExtendsLastInterval();
    void positronRatios_data();
    void positronRatios();
    void betaMinusLogFt_data();
    void betaMinusLogFt();
    void captureLogFt_data();
    void captureLogFt();
    void captureLogFtAtEveryTableNode();
    void logFtOfExactlySixHidesTheWarning();
    void timeUnits();
};

// Column sums of the tables as published: a mistyped number changes one.
void BetaDecayTest::tableColumnSums()
{
    // Each call passes the expected sum of every column, in order; a wrong row count also changes
    // every sum.
    compareColumnSums(physics::CaptureTable5, {615.0, 523.81, 92.004, 74.473, 1.42, 0.1691, 0.4901, 2.08});
    compareColumnSums(physics::PositronRatioCoefficients,
                      {13.5700319, 0.82903337, -0.01223582, 0.0001317055, -5.414e-07});
    compareColumnSums(physics::LogfCoefficients31, {-14.2225309, 6.200212, -1.9688206, 0.22464328});
    compareColumnSums(physics::LogfTable32,
                      {450.0, -44.08, -36.02, -31.4, -23.9, -18.59, -11.56, -7.8, -1.92, 2.26, 3.03, 3.8, 4.72,
                       5.64, 6.61, 8.43, 10.97, 14.69, 17.86, 23.12, 30.91, 36.55, 41.0});
    double gridSum = 0.0;
    for (double e : physics::LogfEnergiesKeV32)
        gridSum += e;
    // The grid's energies are summed with an exact comparison, and must rise strictly.
    QCOMPARE(gridSum, 46020.0);
    for (std::size_t k = 1; k < physics::LogfEnergiesKeV32.size(); ++k)
        QVERIFY(physics::LogfEnergiesKeV32[k] > physics::LogfEnergiesKeV32[k - 1]);
    for (std::size_t r = 0; r < physics::LogfTable32.size(); ++r)
        QCOMPARE(physics::LogfTable32[r][0], 10.0 * (r + 1));
}

// A ratio is infinite when its shell is closed. L1/K needs E above B(K), L2/L1 and L3/L1 need E
// above B(L1), and (M+N)/L needs E above 2 B(L3).
void BetaDecayTest::captureRatios_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("ratios"); // L1/K allowed, L1/K unique, L2/L1, L3/L1, (M+N)/L
    QTest::newRow("defaults Z 45, 120 keV") << 45.0 << 120.0 << "0.157 0.227 0.0169 0.882 0.175";
    QTest::newRow("20 keV: below B(K)") << 45.0 << 20.0 << "infinite infinite 0.0169 45.2 0.175";
    // For Z 45, B(L1) is 3.363 keV and 2 B(L3) is 5.908 keV, so 5 keV opens the L ratios but not
    // (M+N)/L.
    QTest::newRow("5 keV: above B(L1), below 2 B(L3)") << 45.0 << 5.0 << "infinite infinite 0.0169 6.95e+03 infinite";
    QTest::newRow("3 keV: below B(L1)") << 45.0 << 3.0 << "infinite infinite infinite infinite infinite";
    QTest::newRow("Z 15 just below B(K)") << 15.0 << 2.1 << "infinite infinite 0.0017 493 0.025";
    QTest::newRow("Z 1, 1 keV extends 15-20 down") << 1.0 << 1.0 << "0.16 0.387 0.000347 444 0.00359";
    // Z and E at or below zero are raised to 1, so these rows repeat the Z 1, 1 keV result.
    QTest::newRow("Z 0, E 0 raised to 1") << 0.0 << 0.0 << "0.16 0.387 0.000347 444 0.00359";
    QTest::newRow("Z -5, E -5 raised to 1") << -5.0 << -5.0 << "0.16 0.387 0.000347 444 0.00359";
    QTest::newRow("Z 100, 150 keV") << 100.0 << 150.0 << "56.9 1.79e+04 0.155 2.16 0.3";
    QTest::newRow("Z 100, 1000 keV") << 100.0 << 1000.0 << "0.233 0.3 0.155 0.0311 0.3";
}

void BetaDecayTest::captureRatios()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    QTEST(allRatios(physics::captureRatios(Z, E)), "ratios");
}

void BetaDecayTest::captureShellData_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("values"); // B(K) B(L1) B(L3) L1/K L3/L1 L2/L1 (M+N)/L, "%.4g"
    // Values between table Z points are interpolated; Z 15, 20 and 100 read table values directly.
    QTest::newRow("Z 45 between 40 and 50") << 45.0 << "22.93 3.363 2.954 0.1089 0.01192 0.01691 0.1746";
    QTest::newRow("Z 15 is the first column") << 15.0 << "2.15 0.19 0.135 0.079 0.0017 0.0017 0.025";
    QTest::newRow("Z 20 ends the first pair") << 20.0 << "4.04 0.44 0.347 0.084 0.0028 0.003 0.05";
    QTest::newRow("Z 100 is the last column") << 100.0 << "143.1 27.7 20.9 0.181 0.029 0.155 0.3";
}

void BetaDecayTest::captureShellData()
{
    QFETCH(double, Z);
    const auto s = physics::captureShellData(Z);
    QStringList texts;
    for (double v : {s.bindingKKeV, s.bindingL1KeV, s.bindingL3KeV, s.l1kCoefficient, s.l3l1Coefficient, s.l2l1Ratio,
                     s.mnlRatio})
        texts << QString::asprintf("%.4g", v);
    QTEST(texts.join(' '), "values");
}

// An energy equal to a threshold closes the shell; the next double above opens it.
void BetaDecayTest::captureThresholdsAreStrict()
{
    const auto s = physics::captureShellData(45.0);
    const double inf = std::numeric_limits<double>::infinity();
    // At exactly B(K) the L1/K ratios are closed, while L2/L1 and (M+N)/L stay open because B(K)
    // lies above B(L1) and 2 B(L3).
    const auto atK = physics::captureRatios(45.0, s.bindingKKeV);
    QVERIFY(!atK.l1kAllowed && !atK.l1kUnique);
    QVERIFY(atK.l2l1 && atK.mnl);
    const auto aboveK = physics::captureRatios(45.0, std::nextafter(s.bindingKKeV, inf));
    QVERIFY(aboveK.l1kAllowed && aboveK.l1kUnique);

    const auto atL1 = physics::captureRatios(45.0, s.bindingL1KeV);
    QVERIFY(!atL1.l2l1 && !atL1.l3l1Unique);
    const auto aboveL1 = physics::captureRatios(45.0, std::nextafter(s.bindingL1KeV, inf));
    QVERIFY(aboveL1.l2l1 && aboveL1.l3l1Unique);
    QVERIFY(!aboveL1.mnl); // 2 B(L3) lies above B(L1)

    // Energy exactly at 2 B(L3) keeps (M+N)/L closed; the next double opens it.
    const auto atM = physics::captureRatios(45.0, 2.0 * s.bindingL3KeV);
    QVERIFY(!atM.mnl);
    QVERIFY(physics::captureRatios(45.0, std::nextafter(2.0 * s.bindingL3KeV, inf)).mnl);
}

// Above Z = 100 the interval 90-100 goes on as the same straight line in ln v.
void BetaDecayTest::captureAboveTableExtendsLastInterval()
{
    // Rows 10 and 11 are the Z 90 and Z 100 entries, and w measures how far z lies past Z 90 in
    // steps of 10.
    const auto &t = physics::CaptureTable5;
    for (double z : {100.5, 120.0, 250.0}) {
        const auto s = physics::captureShellData(z);
        const double w = (z - 90.0) / 10.0;
        // ln v is extended linearly. At Z 120, w = 3, so B(K) = v90 x (v100 / v90)^3. Columns 1, 2
        // and 7 hold B(K), B(L1) and (M+N)/L.
        const double expected[] = {t[10][1] * std::pow(t[11][1] / t[10][1], w),
                                   t[10][2] * std::pow(t[11][2] / t[10][2], w),
                                   t[10][7] * std::pow(t[11][7] / t[10][7], w)};
        QVERIFY(std::fabs(s.bindingKKeV / expected[0] - 1.0) < 1e-12);
        QVERIFY(std::fabs(s.bindingL1KeV / expected[1] - 1.0) < 1e-12);
        QVERIFY(std::fabs(s.mnlRatio / expected[2] - 1.0) < 1e-12);
        // At 1e5 keV every shell is open even at Z 250, and the extended L1/K stays finite.
        const auto r = physics::captureRatios(z, 1e5);
        QVERIFY(r.l1kAllowed && std::isfinite(*r.l1kAllowed));
    }
}

void BetaDecayTest::positronRatios_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("K");  // "%.3g"
    QTest::addColumn<QString>("EC"); // "%.3g"
    QTest::newRow("defaults Z 15, 500 keV") << 15.0 << 500.0 << "0.51" << "0.551";
    QTest::newRow("Z 50, 1000 keV") << 50.0 << 1000.0 << "6.41" << "7.33";
    QTest::newRow("Z 100, 5000 keV") << 100.0 << 5000.0 << "1.62" << "2.11";
    QTest::newRow("Z 1, 1 keV") << 1.0 << 1.0 << "1.57e+08" << "1.68e+08";
    QTest::newRow("Z 0 raised to 1") << 0.0 << 1.0 << "1.57e+08" << "1.68e+08";
    // Energies at or below zero are raised to 1e-6 keV, so 0 and -3 give the same ratios.
    QTest::newRow("E 0 raised to 1e-6 keV") << 1.0 << 0.0 << "2.27e+59" << "2.42e+59";
    QTest::newRow("E -3 raised to 1e-6 keV") << 1.0 << -3.0 << "2.27e+59" << "2.42e+59";
    // At Z 110 and the smallest energy the fit exceeds double range; %.3g prints infinity as
    // "inf".
    QTest::newRow("Z 110, 1e-6 keV: the fit overflows") << 110.0 << 0.0 << "inf" << "inf";
}

void BetaDecayTest::positronRatios()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    const auto r = physics::captureToPositronRatios(Z, E);
    QTEST(QString::asprintf("%.3g", r.kCaptureToPositron), "K");
    QTEST(QString::asprintf("%.3g", r.captureToPositron), "EC");
}

namespace {
void addLogFtColumns()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("T");
    QTest::addColumn<HalfLifeUnit>("unit");
    QTest::addColumn<QString>("logf");  // "%.2f"
    QTest::addColumn<QString>("logft"); // "%.2f"
    QTest::addColumn<QString>("warnings"); // the warnings shown: P (above 100 %), Z (low-Z log f), ft (above 6)
}

QString warnings(const physics::LogFt &r)
{
    // The order is always P, Z, ft, and an empty string means no warning.
    QStringList w;
    if (r.branchAbove100)
        w << "P";
    if (r.lowZCorrected)
        w << "Z";
    if (r.logftAbove6)
        w << "ft";
    return w.join(' ');
}

void checkLogFt(LogFtFunction f)
{
    // QFETCH and QTEST read the row of the test slot that calls this helper.
    QFETCH(double, Z);
    QFETCH(double, E);
    QFETCH(double, P);
    QFETCH(double, T);
    QFETCH(HalfLifeUnit, unit);
    const auto r = f(Z, E, P, T, unit);
    QTEST(f2(r.logf), "logf");
    QTEST(f2(r.logft), "logft");
    QTEST(warnings(r), "warnings");
}
} // namespace

void BetaDecayTest::betaMinusLogFt_data()
{
    addLogFtColumns();
    const auto s = HalfLifeUnit::Seconds;
    // Log ft exceeds log f by log10 13.57 = 1.13, which, from the unrounded log f, gives 3.72.
    QTest::newRow("defaults") << 9.0 << 2759.0 << 100.0 << 13.57 << s << "2.58" << "3.72" << "";
    // Minutes multiply the half-life by 60, adding log10 60 = 1.78: 3.72 becomes 5.49.
    QTest::newRow("minutes") << 9.0 << 2759.0 << 100.0 << 13.57 << HalfLifeUnit::Minutes << "2.58" << "5.49" << "";
    // A branching above 100 % is capped at 100 and flagged P; exactly 100 gives no flag.
    QTest::newRow("P 150 counts as 100") << 9.0 << 2759.0 << 150.0 << 13.57 << s << "2.58" << "3.72" << "P";
    QTest::newRow("P 100 exactly: no warning") << 9.0 << 2759.0 << 100.0 << 13.57 << s << "2.58" << "3.72" << "";
    // At 50 % the partial half-life doubles, adding log10 2 = 0.30.
    QTest::newRow("P 50") << 9.0 << 2759.0 << 50.0 << 13.57 << s << "2.58" << "4.02" << "";
    QTest::newRow("Z 0 raised to 1") << 0.0 << 2759.0 << 100.0 << 13.57 << s << "0.03" << "1.17" << "";
    // Log ft 6.41 is above 6, so the ft flag is set.
    QTest::newRow("Z 50, 1000 keV, 1 day") << 50.0 << 1000.0 << 100.0 << 1.0 << HalfLifeUnit::Days << "1.47" << "6.41"
                                           << "ft";
    QTest::newRow("Z 82, 500 keV, P 10, 2 years") << 82.0 << 500.0 << 10.0 << 2.0 << HalfLifeUnit::Years << "1.09"
                                                  << "9.89" << "ft";
    // An energy of 0 is raised to 1e-8 keV, giving a large negative log f.
    QTest::newRow("E 0 raised to 1e-8 keV") << 9.0 << 0.0 << 100.0 << 13.57 << s << "-77.20" << "-76.06" << "";
    // P and T raised to 1e-8: t = 1e-8 s / 1e-8 % x 100.
    QTest::newRow("P 0 and T 0 raised to 1e-8") << 9.0 << 2759.0 << 0.0 << 0.0 << s << "2.58" << "4.58" << "";
}

void BetaDecayTest::betaMinusLogFt()
{
    checkLogFt(physics::betaMinusLogFt);
}

void BetaDecayTest::captureLogFt_data()
{
    addLogFtColumns();
    const auto s = HalfLifeUnit::Seconds;
    // Below Z 10 the low-Z correction applies only at lower energies. At 3238.3 keV, Z 9 reads the
    // Z 10 row and no Z flag is set.
    QTest::newRow("defaults: Z 9 above 1400 keV reads the Z 10 row")
        << 9.0 << 3238.3 << 99.1 << 17.3 << s << "1.98" << "3.22" << "";
    QTest::newRow("P 150 counts as 100") << 9.0 << 3238.3 << 150.0 << 17.3 << s << "1.98" << "3.22" << "P";
    QTest::newRow("Z 5, 1000 keV: low-Z correction") << 5.0 << 1000.0 << 100.0 << 10.0 << s << "-2.53" << "-1.53" << "Z";
    QTest::newRow("Z 9, 1000 keV: low-Z correction") << 9.0 << 1000.0 << 100.0 << 10.0 << s << "-2.02" << "-1.02" << "Z";
    QTest::newRow("Z 5, 3000 keV: the Z 10 row") << 5.0 << 3000.0 << 100.0 << 10.0 << s << "1.77" << "2.77" << "";
    // Z 10 is a table row and reads its value directly.
    QTest::newRow("Z 10, 1000 keV: the table") << 10.0 << 1000.0 << 100.0 << 1.0 << s << "-1.89" << "-1.89" << "";
    // Just below Z 10 the correction flag is set, though the value still rounds to the Z 10 value.
    QTest::newRow("Z 9.99, 1000 keV: corrected") << 9.99 << 1000.0 << 100.0 << 1.0 << s << "-1.89" << "-1.89" << "Z";
    QTest::newRow("Z 0 raised to 1") << 0.0 << 1000.0 << 100.0 << 1.0 << s << "-3.05" << "-3.05" << "Z";
    QTest::newRow("grid point Z 30, 2000 keV") << 30.0 << 2000.0 << 100.0 << 60.0 << s << "0.55" << "2.33" << "";
    QTest::newRow("grid point Z 30, 10 keV") << 30.0 << 10.0 << 100.0 << 1.0 << s << "-5.42" << "-5.42" << "";
    QTest::newRow("grid point Z 90, 10000 keV") << 90.0 << 10000.0 << 100.0 << 1.0 << s << "4.48" << "4.48" << "";
    // Just below 1400 keV the interpolation exponent is 1.15; at 1400 keV it is 1.
    QTest::newRow("Z 35 below 1400 keV: exponent 1.15") << 35.0 << 1399.99 << 100.0 << 1.0 << s << "0.15" << "0.15" << "";
    QTest::newRow("Z 35 at 1400 keV: exponent 1") << 35.0 << 1400.0 << 100.0 << 1.0 << s << "0.13" << "0.13" << "";
    // One hour adds log10 3600 = 3.56 to log f: -1.27 becomes 2.29.
    QTest::newRow("Z 25, 500 keV, 1 hour") << 25.0 << 500.0 << 100.0 << 1.0 << HalfLifeUnit::Hours << "-1.27" << "2.29"
                                           << "";
    QTest::newRow("Z 55, 500 keV, 1 hour") << 55.0 << 500.0 << 100.0 << 1.0 << HalfLifeUnit::Hours << "-0.03" << "3.53"
                                           << "";
    // Beyond the last row, Z 95 extends the 80 to 90 interval, and 12000 keV below extends the
    // 8000 to 10000 one.
    QTest::newRow("Z 95 extends 80-90") << 95.0 << 3238.3 << 99.1 << 17.3 << s << "3.00" << "4.24" << "";
    QTest::newRow("12000 keV extends 8000-10000") << 50.0 << 12000.0 << 100.0 << 1.0 << s << "4.93" << "4.93" << "";
    QTest::newRow("Z 90, 20000 keV, 1 day") << 90.0 << 20000.0 << 100.0 << 1.0 << HalfLifeUnit::Days << "5.75"
                                            << "10.69" << "ft";
    // Below 10 keV the first interval (10-20 keV) goes on in ln E: one octave down
    // takes its step once more.
    QTest::newRow("5 keV extends 10-20 down") << 30.0 << 5.0 << 100.0 << 1.0 << s << "-6.58" << "-6.58" << "";
    QTest::newRow("Z 40, 5 keV") << 40.0 << 5.0 << 100.0 << 1.0 << s << "-5.79" << "-5.79" << "";
}

void BetaDecayTest::captureLogFt()
{
    checkLogFt(physics::captureLogFt);
}

// At a row's Z and a grid energy log f is the table's value, with no warning
// (the rows of Z 10 read their own value, whatever the energy).
void BetaDecayTest::captureLogFtAtEveryTableNode()
{
    // Every row and every grid energy are covered, including rows below the low-Z correction
    // limit.
    for (const auto &row : physics::LogfTable32) {
        for (int k = 0; k < physics::LogfEnergyCount32; ++k) {
            const auto r = physics::captureLogFt(row[0], physics::LogfEnergiesKeV32[k], 100.0, 1.0,
                                                 HalfLifeUnit::Seconds);
            QCOMPARE(f2(r.logf), f2(row[1 + k]));
            // Besides the two-decimal text, the value must match the cell within 1e-12.
            QVERIFY(std::fabs(r.logf - row[1 + k]) < 1e-12);
            QVERIFY(!r.lowZCorrected);
        }
    }
}

// The warning asks for log ft strictly above 6.
void BetaDecayTest::logFtOfExactlySixHidesTheWarning()
{
    // Covers the beta-minus formula and both capture paths: a table Z, and a low Z read from the Z
    // 10 row.
    const struct {
        LogFtFunction f;
        double z, e;
    } cases[] = {{physics::betaMinusLogFt, 9.0, 2759.0}, {physics::captureLogFt, 30.0, 1500.0},
                 {physics::captureLogFt, 9.0, 3238.3}};
    for (const auto &c : cases) {
        // Fails the test when no double gives exactly 6, because the boundary could then not be
        // tested.
        const double t = halfLifeForLogFtSix(c.f, c.z, c.e);
        QVERIFY2(t > 0.0, "no half-life gives log ft = 6 exactly");
        QVERIFY(!c.f(c.z, c.e, 100.0, t, HalfLifeUnit::Seconds).logftAbove6);
        double above = t;
        physics::LogFt r{};
        // Steps up one double at a time until log ft is no longer exactly 6, which must then mean
        // above 6.
        do {
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
            r = c.f(c.z, c.e, 100.0, above, HalfLifeUnit::Seconds);
        } while (r.logft == 6.0);
        QVERIFY(r.logft > 6.0);
        // The first half-life giving log ft above 6 must set the warning.
        QVERIFY(r.logftAbove6);
    }
}

// One half-life in each unit is the same partial half-life in seconds.
void BetaDecayTest::timeUnits()
{
    const struct {
        HalfLifeUnit unit;
        double seconds;
    } units[] = {{HalfLifeUnit::Years, 3.1557e7},
                 {HalfLifeUnit::Days, 86400.0},
                 {HalfLifeUnit::Hours, 3600.0},
                 {HalfLifeUnit::Minutes, 60.0},
                 {HalfLifeUnit::Seconds, 1.0}};
    // A year counts as 3.1557e7 s.
    for (const auto &u : units) {
        QCOMPARE(physics::secondsPer(u.unit), u.seconds);
        const auto inUnit = physics::betaMinusLogFt(30.0, 800.0, 40.0, 2.5, u.unit);
        const auto inSeconds = physics::betaMinusLogFt(30.0, 800.0, 40.0, 2.5 * u.seconds, HalfLifeUnit::Seconds);
        // A half-life given in a unit must give the same log ft as the same time in seconds.
        QVERIFY(std::fabs(inUnit.logft - inSeconds.logft) < 1e-12);
        // Log ft minus log f is log10 of the partial half-life, t / (P / 100). At 40 % that is 2.5
        // s x seconds per unit / 0.4.
        QVERIFY(std::fabs(inUnit.logft - inUnit.logf - std::log10(2.5 * u.seconds / 0.4)) < 1e-12);
    }
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(BetaDecayTest)
#include "tst_physics_betadecay.moc"
