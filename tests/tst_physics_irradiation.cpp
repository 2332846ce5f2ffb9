// Irradiation activity and compound-nucleus kinematics, without widgets.
#include "calculators/physics/irradiation.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {
// The field width of 7 pads a result of nan to "    nan", as the rows with no value expect.
QString e3(double v)
{
    return QString::asprintf("%7.3e", v);
}
} // namespace

class IrradiationTest : public QObject
{
    Q_OBJECT

private slots:
    void activity_data();
    void activity();
    void saturation();
    void compound_data();
    void compound();
    void compoundSpeedIsMomentumOverEnergy();
};

void IrradiationTest::activity_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("product");
    QTest::addColumn<double>("crossSection");
    QTest::addColumn<double>("halfLife");
    QTest::addColumn<double>("irradiation");
    QTest::addColumn<double>("flux");
    QTest::addColumn<bool>("nanoAmperes");
    QTest::addColumn<QString>("results"); // dps, microCi, g with "%7.3e", joined by '|'
    // The expected strings hold the activity in dps, in microcuries and the product mass in grams.
    QTest::newRow("defaults, nA") << 10.0 << 100.0 << 98.0 << 300.0 << 15.0 << 60.0 << 50.0 << true
                                  << "5.284e+06|1.428e+02|1.861e-14";
    // The nA results are 6.24e9 times these: 8.468e-4 x 6.24e9 is 5.284e6, the particles per
    // second of one nA.
    QTest::newRow("defaults, 1/(cm2 s)") << 10.0 << 100.0 << 98.0 << 300.0 << 15.0 << 60.0 << 50.0 << false
                                         << "8.468e-04|2.289e-08|2.982e-24";
    // A negative flux is used as read: all three results only change sign.
    QTest::newRow("negative flux as read") << 10.0 << 100.0 << 98.0 << 300.0 << 15.0 << 60.0 << -50.0 << true
                                           << "-5.284e+06|-1.428e+02|-1.861e-14";
    // No irradiation time gives no activity and no product.
    QTest::newRow("no irradiation") << 10.0 << 100.0 << 98.0 << 300.0 << 15.0 << 0.0 << 50.0 << true
                                    << "0.000e+00|0.000e+00|0.000e+00";
    // A target mass number of 0, or a half-life of 0 below, gives not a number in all three
    // results.
    QTest::newRow("target mass number 0: no value") << 10.0 << 0.0 << 98.0 << 300.0 << 15.0 << 60.0 << 50.0 << true
                                                    << "    nan|    nan|    nan";
    QTest::newRow("half-life 0: no value") << 10.0 << 100.0 << 98.0 << 300.0 << 0.0 << 60.0 << 50.0 << true
                                           << "    nan|    nan|    nan";
}

void IrradiationTest::activity()
{
    QFETCH(double, thickness);
    QFETCH(double, target);
    QFETCH(double, product);
    QFETCH(double, crossSection);
    QFETCH(double, halfLife);
    QFETCH(double, irradiation);
    QFETCH(double, flux);
    QFETCH(bool, nanoAmperes);
    const auto r = physics::irradiationActivity(thickness, target, product, crossSection, halfLife, irradiation, flux,
                                                nanoAmperes);
    QTEST(QStringList({e3(r.activityDps), e3(r.activityMicroCi), e3(r.productMassG)}).join('|'), "results");
}

void IrradiationTest::saturation()
{
    // Four half-lives reach 1 - 2^-4 of the saturation activity; a long irradiation reaches it.
    const auto at = [](double irradiation) {
        return physics::irradiationActivity(10, 100, 98, 300, 15, irradiation, 50, true).activityDps;
    };
    // 60 over a half-life of 15 is four half-lives, so the ratio to saturation is 1 - 1/16 =
    // 0.9375.
    QCOMPARE(QString::asprintf("%.12f", at(60.0) / at(1e6)), QString("0.937500000000"));
    // After 1e6 the growth term is so close to 1 that a longer irradiation gives exactly the same
    // double.
    QCOMPARE(at(1e6), at(1e7));
    // The defaults: 0.9375 x (10 / 100) x 6.022e20 x 300e-27 x 50 x 6.24e9 is exactly 5284305 dps.
    // The product, A T / ln 2 nuclei of 98 g per mole: Avogadro's number cancels against the
    // atoms per millimole of the yield, leaving 1.8609684006187e-14 g (decimal arithmetic).
    const auto r = physics::irradiationActivity(10, 100, 98, 300, 15, 60, 50, true);
    QVERIFY2(std::fabs(r.activityDps / 5284305.0 - 1.0) < 1e-13, qPrintable(QString::number(r.activityDps, 'g', 17)));
    QVERIFY2(std::fabs(r.productMassG / 1.8609684006187e-14 - 1.0) < 1e-12,
             qPrintable(QString::number(r.productMassG, 'g', 17)));
    // One microcurie is 3.7e4 decays per second.
    QVERIFY(std::fabs(r.activityMicroCi * 3.7e4 / r.activityDps - 1.0) < 1e-15);
}

void IrradiationTest::compound_data()
{
    QTest::addColumn<double>("M1");
    QTest::addColumn<double>("M2");
    QTest::addColumn<double>("E");
    QTest::addColumn<bool>("qGiven");
    QTest::addColumn<double>("Q");
    QTest::addColumn<double>("mass");
    QTest::addColumn<QString>("derived"); // the field written back: mass "%.6f" or Q "%.4f"
    QTest::addColumn<bool>("excited");
    QTest::addColumn<QString>("results"); // speed "%.3f", per mass "%.3f", excitation "%.2f"
    // Q -50 gives the mass 190.053677; excitation 200 x 150 / 190 - 50 = 107.89, and the
    // compound's 200 x 40 / 190 MeV over its mass is 0.222 MeV/u.
    QTest::newRow("defaults, Q given") << 40.0 << 150.0 << 200.0 << true << -50.0 << 0.0 << "190.053677" << true
                                       << "0.654 0.222 107.89";
    // Q -200 exceeds the 157.89 MeV of the centre-of-mass energy, so there is no excitation and
    // the results are not compared.
    QTest::newRow("Q -200: below the ground state") << 40.0 << 150.0 << 200.0 << true << -200.0 << 0.0
                                                    << "190.214709" << false << "";
    // The rounded mass of the first row gives Q back as -49.9998, not exactly -50.
    QTest::newRow("mass given, the defaults' mass") << 40.0 << 150.0 << 200.0 << false << 0.0 << 190.053677
                                                    << "-49.9998" << true << "0.654 0.222 107.89";
    // An energy of 0 is raised to 1e-4 MeV, too little against Q -50, so there is no excitation.
    QTest::newRow("energy cleared: 1e-4 MeV") << 40.0 << 150.0 << 0.0 << true << -50.0 << 0.0 << "190.053677"
                                              << false << "";
    // Both masses are raised to 1: excitation 10 x 1 / 2 = 5.00 and 5 MeV over mass 2 is 2.500
    // MeV/u.
    QTest::newRow("masses raised to 1") << 0.0 << -3.0 << 10.0 << true << 0.0 << 0.0 << "2.000000" << true
                                        << "2.191 2.500 5.00";
    // A mass of 0 makes Q the whole 190 x 931.4934 = 176983.746 MeV; excitation 157.89 +
    // 176983.75, and no energy per mass.
    QTest::newRow("mass cleared: no energy per mass") << 40.0 << 150.0 << 200.0 << false << 0.0 << 0.0
                                                      << "176983.7460" << true << "0.654 nan 177141.64";
    QTest::newRow("Q of the whole mass: no energy per mass") << 40.0 << 150.0 << 200.0 << true << 176983.746 << 0.0
                                                             << "-0.000000" << true << "0.654 nan 177141.64";
}

void IrradiationTest::compound()
{
    QFETCH(double, M1);
    QFETCH(double, M2);
    QFETCH(double, E);
    QFETCH(bool, qGiven);
    QFETCH(double, Q);
    QFETCH(double, mass);
    QFETCH(QString, results);
    const auto r = physics::compoundNucleus(M1, M2, E, qGiven, Q, mass);
    // The field not given is the one derived: the mass when Q is given, Q when the mass is given.
    QTEST(qGiven ? QString::asprintf("%.6f", r.compoundMassU) : QString::asprintf("%.4f", r.qValueMeV), "derived");
    QTEST(r.excited, "excited");
    // The given field must come back exactly as it went in.
    if (qGiven)
        QCOMPARE(r.qValueMeV, Q);
    else
        QCOMPARE(r.compoundMassU, mass);
    // Speed, energy per mass and excitation are only compared when the compound nucleus is
    // excited.
    if (r.excited)
        QCOMPARE(QString::asprintf("%.3f %.3f %.2f", r.speedCmPerNs, r.energyPerMassMeVPerU, r.excitationMeV),
                 results);
}

void IrradiationTest::compoundSpeedIsMomentumOverEnergy()
{
    // The compound nucleus moves with the centre of mass: its Lorentz factor is the
    // total energy over the invariant mass, gamma = (E + (M1 + M2) u) / sqrt(s), beta
    // from gamma. Constants of CODATA 2018 (u = 931.49410242 MeV, c = 29.9792458
    // cm/ns), against the page's 931.4934 and 29.97925: a few parts in 1e7.
    constexpr double u = 931.49410242;
    constexpr double c = 29.9792458;
    for (double e : {1.0, 200.0, 5000.0}) {
        for (double m1 : {1.0, 40.0}) {
            // Lab total energy with the target at rest: the kinetic energy plus both rest
            // energies.
            const double total = e + (m1 + 150.0) * u;
            // The projectile's momentum squared, (E + m1 u)^2 - (m1 u)^2, expanded.
            const double momentumSquared = e * e + 2.0 * e * m1 * u;
            // Total energy squared minus momentum squared is s, so this is the invariant mass.
            const double invariantMass = std::sqrt(total * total - momentumSquared);
            const double gamma = total / invariantMass;
            // beta = sqrt(1 - 1 / gamma^2), times c for cm/ns.
            const double expected = std::sqrt(1.0 - 1.0 / (gamma * gamma)) * c;
            // Q -50 does not enter the expected speed, which depends only on the energy and the
            // masses.
            const auto r = physics::compoundNucleus(m1, 150.0, e, true, -50.0, 0.0);
            // The tolerance of 3e-6 allows for the constants differing from the page's by a few
            // parts in 1e7.
            QVERIFY2(std::fabs(r.speedCmPerNs / expected - 1.0) < 3e-6,
                     qPrintable(QString("%1 MeV, M1 %2: %3 against %4").arg(e).arg(m1).arg(r.speedCmPerNs, 0, 'g', 12)
                                    .arg(expected, 0, 'g', 12)));
        }
    }
}

QTEST_GUILESS_MAIN(IrradiationTest)
#include "tst_physics_irradiation.moc"
