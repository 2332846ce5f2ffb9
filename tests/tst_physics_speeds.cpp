// Speeds, rigidities and ranges of electrons, speeds and rigidities of ions, without widgets.
#include "calculators/physics/speeds.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {
QString g4(double v)
{
    return QString::asprintf("%.4g", v);
}
} // namespace

class SpeedsTest : public QObject
{
    Q_OBJECT

private slots:
    void electron_data();
    void electron();
    void electronKinematics();
    void rangeLinearInZ();
    void rangeFits();
    void ion_data();
    void ion();
    void ionKinematics();
};

void SpeedsTest::electron_data()
{
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("Z");
    QTest::addColumn<QString>("results"); // B rho, velocity, beta, R(ex), R(99), each "%.4g"; "-": not compared
    QTest::addColumn<bool>("warning");
    QTest::newRow("defaults") << 4000.0 << 32.0 << "14.95 29.79 0.9936 1747 2298" << false;
    QTest::newRow("511 keV") << 511.0 << 32.0 << "2.952 25.96 0.866 138.8 182.7" << false;
    QTest::newRow("1 MeV in aluminium") << 1000.0 << 13.0 << "4.743 28.21 0.9411 393.4 474.2" << false;
    QTest::newRow("1 MeV in lead") << 1000.0 << 82.0 << "4.743 28.21 0.9411 211.4 339.4" << false;
    QTest::newRow("Z 6: low-Z factor") << 1000.0 << 6.0 << "- - - 473.6 -" << false;
    QTest::newRow("Z 7: no factor") << 1000.0 << 7.0 << "- - - 409.2 -" << false;
    QTest::newRow("50 keV: warning") << 50.0 << 13.0 << "0.7723 12.37 0.4127 3.987 4.806" << true;
    QTest::newRow("50.001 keV: none") << 50.001 << 13.0 << "0.7723 12.37 0.4127 3.987 4.806" << false;
    QTest::newRow("30000 keV: warning") << 30000.0 << 82.0 << "101.8 29.98 0.9999 8870 1.424e+04" << true;
    QTest::newRow("29999 keV: none") << 29999.0 << 82.0 << "- - - - -" << false;
    QTest::newRow("empty fields: Z 1, E 1e-8") << 0.0 << 0.0
                                               << "1.066e-05 0.0001876 6.256e-06 4.295e+291 4.878e+291" << true;
    QTest::newRow("negative values raised") << -5.0 << -3.0 << "1.066e-05 0.0001876 6.256e-06 4.295e+291 4.878e+291"
                                            << true;
}

void SpeedsTest::electron()
{
    QFETCH(double, E);
    QFETCH(double, Z);
    QFETCH(QString, results);
    const auto r = physics::electronSpeedAndRange(E, Z);
    const QStringList expected = results.split(' ');
    const double values[] = {r.rigidityTmm, r.velocityCmPerNs, r.beta, r.extrapolatedRangeMgCm2, r.range99MgCm2};
    for (int i = 0; i < 5; ++i) {
        if (expected[i] != "-")
            QCOMPARE(g4(values[i]), expected[i]);
    }
    QTEST(r.outsideRangeFit, "warning");
}

void SpeedsTest::electronKinematics()
{
    // beta from the Lorentz factor, beta^2 = 1 - 1/gamma^2 with gamma = 1 + E/mc^2;
    // B rho = p / e, in T mm pc[keV] / 299.792458; v = beta c. mc^2 of CODATA 2018,
    // 510.99895 keV, against the page's 510.998902: 1 part in 1e7.
    constexpr double restKeV = 510.99895;
    constexpr double lightMmPerNs = 299.792458;
    for (double e : {1.0, 100.0, 511.0, 4000.0, 1e5}) {
        const auto r = physics::electronSpeedAndRange(e, 32.0);
        const double gamma = 1.0 + e / restKeV;
        const double beta = std::sqrt(1.0 - 1.0 / (gamma * gamma));
        QVERIFY2(std::fabs(r.beta / beta - 1.0) < 1e-6, qPrintable(QString::number(r.beta, 'g', 17)));
        const double pc = restKeV * std::sqrt(gamma * gamma - 1.0);
        QVERIFY(std::fabs(r.rigidityTmm / (pc / lightMmPerNs) - 1.0) < 1e-6);
        QVERIFY(std::fabs(r.velocityCmPerNs / (beta * lightMmPerNs / 10.0) - 1.0) < 1e-6);
    }
}

void SpeedsTest::rangeLinearInZ()
{
    // From Z = 7 on, R(ex) runs linearly in Z through aluminium and lead, and so
    // does R(99)/R(ex): equal steps in Z give equal steps in both (the rows of
    // electron() fix the ends).
    for (double e : {100.0, 4000.0}) {
        const auto at = [e](double z) { return physics::electronSpeedAndRange(e, z); };
        const double al = at(13.0).extrapolatedRangeMgCm2;
        const double pb = at(82.0).extrapolatedRangeMgCm2;
        const auto mid = at(47.5);
        QVERIFY(std::fabs(mid.extrapolatedRangeMgCm2 - (al + pb) / 2.0) < 1e-12 * al);
        const auto ratio = [&](double z) { return at(z).range99MgCm2 / at(z).extrapolatedRangeMgCm2; };
        QVERIFY(std::fabs(ratio(47.5) - (ratio(13.0) + ratio(82.0)) / 2.0) < 1e-12);
        // The low-Z factor multiplies both ranges alike.
        QVERIFY(std::fabs((ratio(6.0) - ratio(2.0)) / 4.0 - (ratio(82.0) - ratio(13.0)) / 69.0) < 1e-12);
    }
}

void SpeedsTest::rangeFits()
{
    // The sums of the range-fit coefficients as printed beside the fits.
    double lead = 0.0, aluminium = 0.0;
    for (double c : physics::ElectronRangeFitLead)
        lead += c;
    for (double c : physics::ElectronRangeFitAluminium)
        aluminium += c;
    QCOMPARE(QString::asprintf("%.8g", lead), QString("-2.4651722"));
    QCOMPARE(QString::asprintf("%.8g", aluminium), QString("-3.14022"));
    QCOMPARE(physics::ElectronRangeFitLead[0], 0.0009703);
    QCOMPARE(physics::ElectronRangeFitAluminium[4], -3.956);
}

void SpeedsTest::ion_data()
{
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("Q");
    QTest::addColumn<QString>("velocity"); // "%.3f"
    QTest::addColumn<QString>("beta");     // "%.4f"
    QTest::addColumn<QString>("rigidity"); // "%.4f"
    QTest::newRow("defaults") << 100.0 << 50.0 << 2.0 << "1.961" << "0.0654" << "5.0929";
    QTest::newRow("charge 1 doubles the rigidity") << 100.0 << 50.0 << 1.0 << "1.961" << "0.0654" << "10.1857";
    QTest::newRow("charge 0.5 counts as 1") << 100.0 << 50.0 << 0.5 << "1.961" << "0.0654" << "10.1857";
    QTest::newRow("proton of 1 GeV") << 1000.0 << 1.0 << 1.0 << "26.263" << "0.8760" << "5.6439";
    QTest::newRow("proton of 1 TeV") << 1e6 << 1.0 << 1.0 << "29.980" << "1.0000" << "3338.6627";
    QTest::newRow("empty fields") << 0.0 << 0.0 << 0.0 << "0.000" << "0.0000" << "0.0000";
}

void SpeedsTest::ion()
{
    QFETCH(double, E);
    QFETCH(double, A);
    QFETCH(double, Q);
    const auto r = physics::ionSpeedAndRigidity(E, A, Q);
    QTEST(QString::asprintf("%.3f", r.velocityCmPerNs), "velocity");
    QTEST(QString::asprintf("%.4f", r.beta), "beta");
    QTEST(QString::asprintf("%.4f", r.rigidityTm), "rigidity");
}

void SpeedsTest::ionKinematics()
{
    // beta from the Lorentz factor, gamma = 1 + E / (A u); u of CODATA 2018,
    // 931.49410242 MeV, against the page's 931.494013: 1 part in 1e7.
    for (double e : {1.0, 100.0, 1e4}) {
        for (double a : {1.0, 50.0, 238.0}) {
            const double gamma = 1.0 + e / (a * 931.49410242);
            const double expected = std::sqrt(1.0 - 1.0 / (gamma * gamma));
            const double beta = physics::ionSpeedAndRigidity(e, a, 1.0).beta;
            QVERIFY2(std::fabs(beta / expected - 1.0) < 1e-6, qPrintable(QString::number(beta, 'g', 17)));
        }
    }
}

QTEST_GUILESS_MAIN(SpeedsTest)
#include "tst_physics_speeds.moc"
