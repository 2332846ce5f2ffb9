// The multiple-scattering angle and the quick electron ranges, without widgets.
#include "calculators/physics/quickrange.h"
#include "calculators/physics/scattering.h"

#include <QString>
#include <QTest>

#include <cmath>

// Each pair of a _data slot and its test runs once per row, and the expected columns hold the text
// of a printf format, so a row fails on any change visible at that precision.
class ScatteringTest : public QObject
{
    Q_OBJECT

private slots:
    void multipleScattering_data();
    void multipleScattering();
    void scatteringScalesWithChargeAndEnergy();
    void quickRanges_data();
    void quickRanges();
};

namespace {
// Formatting through printf conversions lets the expected columns also match non-finite results by
// their printed text, as in the nan and inf rows.
QString g(const char *format, double v)
{
    return QString::asprintf(format, v);
}
} // namespace

void ScatteringTest::multipleScattering_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("Q");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("T");
    QTest::addColumn<QString>("mrad"); // "%.3g"
    QTest::addColumn<QString>("deg");  // "%.3g"

    QTest::newRow("defaults") << 40.0 << 90.0 << 4.0 << 50.0 << 1.0 << "4.94" << "0.283";
    QTest::newRow("Z 1") << 1.0 << 90.0 << 4.0 << 50.0 << 1.0 << "0.217" << "0.0125";
    QTest::newRow("T 0.01") << 40.0 << 90.0 << 4.0 << 50.0 << 0.01 << "0.182" << "0.0104";
    QTest::newRow("T 0.004: log factor negative") << 40.0 << 90.0 << 4.0 << 50.0 << 0.004 << "nan" << "nan";
    // This row and the next expect the same texts, so a charge of 0 gives the same angle as a
    // charge of 1.
    QTest::newRow("Q 0 counts as 1") << 40.0 << 90.0 << 0.0 << 50.0 << 1.0 << "1.24" << "0.0708";
    QTest::newRow("Q 1") << 40.0 << 90.0 << 1.0 << 50.0 << 1.0 << "1.24" << "0.0708";
    QTest::newRow("every field empty") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "nan" << "nan";
}

void ScatteringTest::multipleScattering()
{
    QFETCH(double, Z);
    QFETCH(double, M);
    QFETCH(double, Q);
    QFETCH(double, E);
    QFETCH(double, T);
    const auto r = physics::multipleScattering(Z, M, Q, E, T);
    QTEST(g("%.3g", r.rmsMrad), "mrad");
    QTEST(g("%.3g", r.rmsDeg), "deg");
}

void ScatteringTest::scatteringScalesWithChargeAndEnergy()
{
    // The angle goes as Q / E; degrees are milliradians times 0.0573.
    const auto base = physics::multipleScattering(40, 90, 1, 50, 1);
    // Q goes from 1 to 3 and E from 50 to 25, so Q / E grows by 3 × 2 = 6, and so must the angle.
    const auto r = physics::multipleScattering(40, 90, 3, 25, 1);
    QVERIFY(std::abs(r.rmsMrad / base.rmsMrad - 6.0) < 1e-12);
    // The tolerance is relative to the result, so it holds whatever the size of the angle.
    QVERIFY(std::abs(r.rmsDeg - r.rmsMrad * 0.0573) < 1e-12 * r.rmsDeg);
}

void ScatteringTest::quickRanges_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("rex"); // "%.4g"
    QTest::addColumn<QString>("r99"); // "%.4g"; empty: not compared

    QTest::newRow("defaults Z 32, 4000 keV") << 32.0 << 4000.0 << "1815" << "2382";
    QTest::newRow("Z 32, 1 keV") << 32.0 << 1.0 << "0.01381" << "0.01812";
    QTest::newRow("Z 13, 1000 keV") << 13.0 << 1000.0 << "400.4" << "481.4";
    QTest::newRow("Z 82, 1000 keV") << 82.0 << 1000.0 << "252.6" << "404.4";
    QTest::newRow("Z 100, 4000 keV") << 100.0 << 4000.0 << "1081" << "1841";
    QTest::newRow("Z 0 counts as 1") << 0.0 << 4000.0 << "2150" << "2436";
    // The expected R(ex) of 0.03675 exceeds the 0.01381 at 1 keV, and the next row's 226.6 exceeds
    // both, so the range is not monotonic in energy here.
    QTest::newRow("Z 32, 0.1 keV: the curve rises again") << 32.0 << 0.1 << "0.03675" << "";
    QTest::newRow("Z 32, 0.01 keV") << 32.0 << 0.01 << "226.6" << "";
    QTest::newRow("empty energy overflows") << 32.0 << 0.0 << "inf" << "inf";
    // The Z factors: R(99) turns negative above Z of about 199.5, R(ex) above 200.
    QTest::newRow("Z 199: both positive") << 199.0 << 1000.0 << "2.141" << "2.568";
    // Between the two sign changes, R(ex) stays positive while R(99) has already gone negative.
    QTest::newRow("Z 199.8: R(99) negative") << 199.8 << 1000.0 << "0.4282" << "-1.353";
    QTest::newRow("Z 201: both negative") << 201.0 << 1000.0 << "-2.141" << "-7.265";
}

void ScatteringTest::quickRanges()
{
    QFETCH(double, Z);
    QFETCH(double, E);
    // Fetched by hand so that an empty string can skip the comparison, while R(ex) goes through
    // QTEST and is compared in every row.
    QFETCH(QString, r99);
    const auto r = physics::quickElectronRanges(Z, E);
    QTEST(g("%.4g", r.extrapolatedMgCm2), "rex");
    if (!r99.isEmpty())
        QCOMPARE(g("%.4g", r.r99MgCm2), r99);
}

QTEST_GUILESS_MAIN(ScatteringTest)
#include "tst_physics_scattering_quickrange.moc"
