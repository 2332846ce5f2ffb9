// The heating of a target foil by the beam, without widgets.
#include "calculators/physics/targetheating.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
} // namespace

class TargetHeatingTest : public QObject
{
    Q_OBJECT

private slots:
    void targetHeating_data();
    void targetHeating();
    void conductionAgainstFourierIntegral_data();
    void conductionAgainstFourierIntegral();
};

void TargetHeatingTest::targetHeating_data()
{
    QTest::addColumn<double>("R1");
    QTest::addColumn<double>("R2");
    QTest::addColumn<double>("I");
    QTest::addColumn<double>("K");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("power");      // "%7.3g"
    QTest::addColumn<QString>("conduction"); // "%7.3g"
    QTest::addColumn<QString>("radiation");  // "%7.3g"

    QTest::newRow("defaults") << 1.0 << 5.0 << 1.0 << 238.0 << false << "   9.53" << "3.65e+03" << "3.38e+03";
    QTest::newRow("spot larger than target") << 5.0 << 1.0 << 1.0 << 238.0 << true << "   9.53" << "    882"
                                             << "3.38e+03";
    QTest::newRow("spot as large as target") << 5.0 << 5.0 << 1.0 << 238.0 << false << "   9.53" << "    882"
                                             << "1.36e+03";
    QTest::newRow("no beam: ambient") << 1.0 << 5.0 << 0.0 << 238.0 << false << "      0" << "     22" << "     22";
    QTest::newRow("no conduction, smaller spot") << 1.0 << 5.0 << 1.0 << 0.0 << false << "   9.53" << "    inf"
                                                 << "3.38e+03";
    QTest::newRow("no conduction, whole target") << 5.0 << 5.0 << 1.0 << 0.0 << false << "   9.53" << "    nan"
                                                 << "1.36e+03";
    QTest::newRow("negative beam: below ambient") << 1.0 << 5.0 << -1e-6 << 238.0 << false << "-9.53e-06" << "     22"
                                                  << "   20.3";
    QTest::newRow("large negative beam: no fourth root") << 1.0 << 5.0 << -1.0 << 238.0 << false << "  -9.53"
                                                         << "-3.61e+03" << "    nan";
}

void TargetHeatingTest::targetHeating()
{
    QFETCH(double, R1);
    QFETCH(double, R2);
    QFETCH(double, I);
    QFETCH(double, K);
    const auto h = physics::targetHeating(1, 2.7, 9.53, K, R1, R2, 0.15, I);
    QTEST(h.beamLargerThanTarget, "warning");
    QTEST(QString::asprintf("%7.3g", h.powerW), "power");
    QTEST(QString::asprintf("%7.3g", h.conductionCentreC), "conduction");
    QTEST(QString::asprintf("%7.3g", h.radiationC), "radiation");
}

void TargetHeatingTest::conductionAgainstFourierIntegral_data()
{
    QTest::addColumn<double>("R1");
    QTest::addColumn<double>("R2");
    QTest::newRow("defaults") << 1.0 << 5.0;
    QTest::newRow("wide spot") << 4.0 << 5.0;
    QTest::newRow("pencil beam") << 0.2 << 12.0;
}

// Fourier's law in the foil, integrated from the rim inwards: the heat crossing
// the circle of radius rho is P min(1, rho^2 / r^2), so
// dT/drho = -P min(1, rho^2 / r^2) / (2 pi K t rho), t the thickness in metres.
void TargetHeatingTest::conductionAgainstFourierIntegral()
{
    QFETCH(double, R1);
    QFETCH(double, R2);
    const double D = 1, rho = 2.7, S = 9.53, K = 238, I = 1;
    const auto h = physics::targetHeating(D, rho, S, K, R1, R2, 0.15, I);
    const double t = D * 1e-3 / rho * 1e-2; // g/cm^2 over g/cm^3 gives cm; in metres
    const int n = 200000;
    double rise = 0;
    for (int i = 0; i < n; ++i) { // midpoint rule over radii in mm; dT does not depend on the length unit
        const double x = (i + 0.5) * R2 / n;
        const double inside = std::min(1.0, x * x / (R1 * R1));
        rise += h.powerW * inside / (2 * Pi * K * t * x) * (R2 / n);
    }
    const double centreC = 295 + rise - 273;
    QVERIFY2(std::fabs(h.conductionCentreC / centreC - 1) < 1e-6,
             qPrintable(QStringLiteral("%1 against %2").arg(h.conductionCentreC).arg(centreC)));
}

QTEST_GUILESS_MAIN(TargetHeatingTest)
#include "tst_physics_targetheating.moc"
