// Doppler shifts from a moving atom and thermal Doppler broadening, without widgets.
#include "calculators/physics/doppler.h"

#include <QString>
#include <QTest>

#include <cmath>

namespace {
QString f(const char *format, double v)
{
    return QString::asprintf(format, v);
}
} // namespace

class DopplerTest : public QObject
{
    Q_OBJECT

private slots:
    void shift_data();
    void shift();
    void photonAlongTheMotion();
    void electronFromLorentzTransformation();
    void speedRoundTrip();
    void thermalWidth_data();
    void thermalWidth();
};

void DopplerTest::shift_data()
{
    QTest::addColumn<bool>("energyMode");
    QTest::addColumn<double>("kinetic");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("photon");
    QTest::addColumn<QString>("derived"); // v/c ("%.5f") in energy mode, T ("%.1f") otherwise
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("outOfReach");
    QTest::addColumn<QString>("shift"); // "%.3f", both empty in the error state
    QTest::addColumn<QString>("shifted");

    QTest::newRow("defaults") << true << 18.6 << 100.0 << 0.0 << 1000.0 << 45.0 << true << "0.01998" << false
                              << false << "14.129" << "1014.129";
    QTest::newRow("defaults, electron") << true << 18.6 << 100.0 << 0.0 << 1000.0 << 45.0 << false << "0.01998"
                                        << false << false << "20.090" << "1020.090";
    QTest::newRow("v/c mode, beta as shown") << false << 0.0 << 100.0 << 0.01998 << 1000.0 << 45.0 << true << "18.6"
                                             << false << false << "14.128" << "1014.128";
    QTest::newRow("photon at 90 degr: transverse") << true << 18.6 << 100.0 << 0.0 << 1000.0 << 90.0 << true
                                                   << "0.01998" << false << false << "-0.200" << "999.800";
    QTest::newRow("photon at 180 degr") << true << 18.6 << 100.0 << 0.0 << 1000.0 << 180.0 << true << "0.01998"
                                        << false << false << "-19.785" << "980.215";
    QTest::newRow("atom at rest") << true << 0.0 << 100.0 << 0.0 << 1000.0 << 45.0 << true << "0.00000" << false
                                  << false << "0.000" << "1000.000";
    QTest::newRow("mass number 0: speed of light") << true << 18.6 << 0.0 << 0.0 << 1000.0 << 45.0 << true
                                                   << "1.00000" << true << false << "" << "";
    QTest::newRow("v/c 1") << false << 18.6 << 100.0 << 1.0 << 1000.0 << 45.0 << true << "0.0" << true << false
                           << "" << "";
    QTest::newRow("v/c 3") << false << 18.6 << 100.0 << 3.0 << 1000.0 << 45.0 << false << "0.0" << true << false
                           << "" << "";
    QTest::newRow("electron out of reach") << false << 0.0 << 100.0 << 0.1 << 1.0 << 120.0 << false << "469.3"
                                           << false << true << "-1.290" << "-0.290";
    // No speed at all: 0/0, or a negative kinetic energy under the root.
    QTest::newRow("mass number and energy 0") << true << 0.0 << 0.0 << 0.0 << 1000.0 << 45.0 << true << "nan"
                                              << true << false << "" << "";
    QTest::newRow("negative kinetic energy") << true << -1.0 << 100.0 << 0.0 << 1000.0 << 45.0 << true << "nan"
                                             << true << false << "" << "";
    // A receding atom is fine; -c and below have no speed.
    QTest::newRow("v/c -0.5 along the motion") << false << 0.0 << 1.0 << -0.5 << 1000.0 << 0.0 << true << "144.1"
                                               << false << false << "-422.650" << "577.350";
    QTest::newRow("v/c -1") << false << 0.0 << 100.0 << -1.0 << 1000.0 << 0.0 << true << "0.0" << true << false
                            << "" << "";
}

void DopplerTest::shift()
{
    QFETCH(bool, energyMode);
    QFETCH(double, kinetic);
    QFETCH(double, mass);
    QFETCH(double, beta);
    QFETCH(double, energy);
    QFETCH(double, angle);
    QFETCH(bool, photon);
    QFETCH(QString, shift);
    QFETCH(QString, shifted);

    const auto r = physics::dopplerShift(energyMode, kinetic, mass, beta, energy, angle, photon);
    QTEST(energyMode ? f("%.5f", r.beta) : f("%.1f", r.atomKineticMeV), "derived");
    QTEST(r.error, "error");
    QTEST(r.electronOutOfReach, "outOfReach");
    if (energyMode)
        QCOMPARE(r.atomKineticMeV, kinetic);
    else
        QCOMPARE(r.beta, beta); // the results use the speed as typed
    if (!r.error) {
        QCOMPARE(f("%.3f", r.shiftKeV), shift);
        QCOMPARE(f("%.3f", r.shiftedKeV), shifted);
    }
}

void DopplerTest::photonAlongTheMotion()
{
    // At 0 degrees the relativistic shift is E0 (sqrt((1 + b) / (1 - b)) - 1).
    for (double b : {-0.9, -0.2, 0.01998, 0.5, 0.99}) {
        const auto r = physics::dopplerShift(false, 0.0, 100.0, b, 661.657, 0.0, true);
        const double expected = 661.657 * (std::sqrt((1.0 + b) / (1.0 - b)) - 1.0);
        QVERIFY2(std::fabs(r.shiftKeV - expected) < 1e-9 * 661.657, qPrintable(QString::number(b)));
    }
}

void DopplerTest::electronFromLorentzTransformation()
{
    // An electron emitted at theta' in the atom's frame, boosted into the
    // laboratory: its laboratory angle on the page must give its laboratory energy.
    const double m = 510.998902;
    const double degreesPerRadian = 57.29578;
    for (double b : {0.05, 0.3, -0.3}) {
        for (double emitted : {30.0, 500.0, 2000.0}) {
            for (double thetaPrimeDeg : {10.0, 60.0, 100.0, 170.0}) {
                const double w = emitted + m;
                const double p = std::sqrt(w * w - m * m);
                if (p / w <= std::fabs(b))
                    continue; // the atom outruns the electron: two laboratory energies per angle
                const double t = thetaPrimeDeg / degreesPerRadian;
                const double gamma = 1.0 / std::sqrt(1.0 - b * b);
                const double labEnergy = gamma * (w + b * p * std::cos(t));
                const double labAngle = std::atan2(p * std::sin(t), gamma * (p * std::cos(t) + b * w));
                const auto r = physics::dopplerShift(false, 0.0, 100.0, b, emitted, labAngle * degreesPerRadian, false);
                QVERIFY(!r.electronOutOfReach);
                QVERIFY2(std::fabs(r.shiftedKeV - (labEnergy - m)) < 1e-9 * labEnergy,
                         qPrintable(QString::asprintf("b %g E %g theta' %g: %.9g vs %.9g", b, emitted, thetaPrimeDeg,
                                                      r.shiftedKeV, labEnergy - m)));
            }
        }
    }
}

void DopplerTest::speedRoundTrip()
{
    // The speed from a kinetic energy gives that kinetic energy back in v/c mode.
    for (double t : {0.001, 18.6, 500.0, 1e5}) {
        for (double a : {1.0, 100.0, 238.0}) {
            const double beta = physics::dopplerShift(true, t, a, 0.0, 1000.0, 45.0, true).beta;
            const double back = physics::dopplerShift(false, 0.0, a, beta, 1000.0, 45.0, true).atomKineticMeV;
            QVERIFY2(std::fabs(back - t) < 1e-6 * t, qPrintable(QString::asprintf("%g %g: %.12g", t, a, back)));
        }
    }
}

void DopplerTest::thermalWidth_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("energy");
    QTest::addColumn<QString>("width"); // "%.3f" eV; "nan": no value
    QTest::newRow("defaults") << 100.0 << 30.0 << 1000.0 << "1.247";
    QTest::newRow("A 1, 0 C, 100 keV") << 1.0 << 0.0 << 100.0 << "1.184";
    QTest::newRow("A 238, 1000 C, 500 keV") << 238.0 << 1000.0 << 500.0 << "0.828";
    // Light and hot, the width has five digits: FWHM = 2 E sqrt(2 ln 2 kT / Mc^2) with
    // k = 8.617333e-11 MeV/K and Mc^2 = 931.494 MeV (CODATA 2018) gives 25.55606 and
    // 11.83736 eV, within 1e-5 of the page's rounded 2k and mass unit.
    QTest::newRow("A 1, 1000 C, 1000 keV") << 1.0 << 1000.0 << 1000.0 << "25.556";
    QTest::newRow("A 1, 0 C, 1000 keV") << 1.0 << 0.0 << 1000.0 << "11.837";
    QTest::newRow("absolute zero") << 100.0 << -273.15 << 1000.0 << "0.000";
    QTest::newRow("mass number 0") << 0.0 << 30.0 << 1000.0 << "nan";
    QTest::newRow("below absolute zero") << 100.0 << -300.0 << 1000.0 << "nan";
    QTest::newRow("mass 0 at absolute zero") << 0.0 << -273.15 << 1000.0 << "nan";
}

void DopplerTest::thermalWidth()
{
    QFETCH(double, mass);
    QFETCH(double, celsius);
    QFETCH(double, energy);
    QTEST(f("%.3f", physics::thermalDopplerWidthEV(mass, celsius, energy)), "width");
}

QTEST_GUILESS_MAIN(DopplerTest)
#include "tst_physics_doppler.moc"
