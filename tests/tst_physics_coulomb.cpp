// Coulomb displacement energies, Coulomb barriers and charge states, without widgets.
#include "calculators/physics/coulomb.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

using physics::AnalogDifference;

Q_DECLARE_METATYPE(physics::AnalogDifference)

class CoulombTest : public QObject
{
    Q_OBJECT

private slots:
    void analog_data();
    void analog();
    void barrier_data();
    void barrier();
    void chargeState_data();
    void chargeState();
};

void CoulombTest::analog_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("A");
    QTest::addColumn<AnalogDifference>("difference");
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("analogMass");
    QTest::addColumn<double>("parentMass");
    QTest::addColumn<QString>("displacement"); // "%.2f"
    QTest::addColumn<QString>("excitation");   // "%.2f"; empty: skipped
    QTest::newRow("defaults, energy difference") << 82.0 << 207.0 << AnalogDifference::Energy << 1.0 << 206.978446
                                                 << 206.975872 << "18.83" << "17.05";
    QTest::newRow("the default masses") << 82.0 << 207.0 << AnalogDifference::Masses << 1.0 << 206.978446
                                        << 206.975872 << "18.83" << "15.65";
    QTest::newRow("skipped") << 82.0 << 207.0 << AnalogDifference::None << 1.0 << 206.978446 << 206.975872 << "18.83"
                             << "";
    QTest::newRow("energy form ignores the masses") << 82.0 << 207.0 << AnalogDifference::Energy << 1.0 << 0.0
                                                    << 500.0 << "18.83" << "17.05";
    QTest::newRow("mass form ignores the energy") << 82.0 << 207.0 << AnalogDifference::Masses << 99.0 << 206.978446
                                                  << 206.975872 << "18.83" << "15.65";
    QTest::newRow("Z 0 as read") << 0.0 << 207.0 << AnalogDifference::Energy << 1.0 << 0.0 << 0.0 << "-0.74"
                                 << "-2.52";
    QTest::newRow("A 0: no value") << 82.0 << 0.0 << AnalogDifference::Energy << 1.0 << 0.0 << 0.0 << "nan"
                                   << "nan";
    QTest::newRow("negative A: no value") << 82.0 << -27.0 << AnalogDifference::Masses << 1.0 << 0.0 << 0.0 << "nan"
                                          << "nan";
}

void CoulombTest::analog()
{
    QFETCH(double, Z);
    QFETCH(double, A);
    QFETCH(AnalogDifference, difference);
    QFETCH(double, energy);
    QFETCH(double, analogMass);
    QFETCH(double, parentMass);
    QFETCH(QString, excitation);
    const auto r = physics::analogState(Z, A, difference, energy, analogMass, parentMass);
    QTEST(QString::asprintf("%.2f", r.displacementMeV), "displacement");
    QCOMPARE(r.hasExcitation, !excitation.isEmpty());
    if (r.hasExcitation)
        QCOMPARE(QString::asprintf("%.2f", r.excitationMeV), excitation);
    // 1.412 (Z + 1/2) / A^(1/3) - 0.861 MeV, against the library's cube root.
    if (A > 0)
        QVERIFY(std::fabs(r.displacementMeV - (1.412 * (Z + 0.5) / std::cbrt(A) - 0.861)) < 1e-12);
}

void CoulombTest::barrier_data()
{
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("A2");
    QTest::addColumn<QString>("results"); // practical, Bass, interaction barrier, interaction radius, half-density distance
    QTest::newRow("defaults, S 10.857") << 50.0 << 120.0 << 82.0 << 208.0 << "377.62 398.62 393.74 14.99 11.81";
    QTest::newRow("all cleared: 1, 1, 1, 1") << 0.0 << 0.0 << 0.0 << 0.0 << "0.50 0.43 0.45 3.22 0.36";
    QTest::newRow("negative values raised to 1") << -50.0 << -1.0 << 0.5 << 0.0 << "0.50 0.43 0.45 3.22 0.36";
    QTest::newRow("S 9.865, first radius form") << 50.0 << 120.0 << 50.0 << 120.0 << "- - 258.69 13.92 -";
    QTest::newRow("S 10.132, second radius form") << 50.0 << 130.0 << 50.0 << 130.0 << "- - 254.37 14.15 -";
    QTest::newRow("S just below 10") << 1.0 << 124.99999999999 << 1.0 << 124.99999999999 << "- - - 14.10 -";
    QTest::newRow("S 10 takes the second form") << 1.0 << 125.0 << 1.0 << 125.0 << "- - - 14.00 -";
}

void CoulombTest::barrier()
{
    QFETCH(double, Z1);
    QFETCH(double, A1);
    QFETCH(double, Z2);
    QFETCH(double, A2);
    QFETCH(QString, results);
    const auto r = physics::coulombBarrier(Z1, A1, Z2, A2);
    const QStringList expected = results.split(' ');
    const double values[] = {r.practicalMeV, r.bassMeV, r.interactionMeV, r.interactionRadiusFm,
                             r.halfDensityDistanceFm};
    for (int i = 0; i < 5; ++i) {
        if (expected[i] != "-")
            QCOMPARE(QString::asprintf("%.2f", values[i]), expected[i]);
    }
    // Both barriers are Coulomb energies 1.44 Z1 Z2 / d MeV fm at their distances.
    const double zz = std::max(Z1, 1.0) * std::max(Z2, 1.0);
    QVERIFY(std::fabs(r.interactionMeV * r.interactionRadiusFm - 1.44 * zz) < 1e-12 * zz);
    QVERIFY(std::fabs(r.bassMeV * (r.halfDensityDistanceFm + 3.0) - 1.44 * zz) < 1e-12 * zz);
}

void CoulombTest::chargeState_data()
{
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<QString>("charge"); // "%.2f"
    QTest::newRow("defaults") << 100.0 << 208.0 << 82.0 << 4.0 << "28.29";
    QTest::newRow("carbon: medium factor 1") << 100.0 << 208.0 << 82.0 << 6.0 << "28.25";
    QTest::newRow("Z2 80") << 100.0 << 208.0 << 82.0 << 80.0 << "27.31";
    QTest::newRow("all cleared: above Z1") << 0.0 << 0.0 << 0.0 << 0.0 << "1.01";
}

void CoulombTest::chargeState()
{
    QFETCH(double, E);
    QFETCH(double, M);
    QFETCH(double, Z1);
    QFETCH(double, Z2);
    QTEST(QString::asprintf("%.2f", physics::averageChargeState(E, M, Z1, Z2)), "charge");
}

QTEST_GUILESS_MAIN(CoulombTest)
#include "tst_physics_coulomb.moc"
