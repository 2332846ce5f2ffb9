// Rutherford cross sections, solid angles and the heating of a target foil.
#include "calculators/physics/rutherford.h"
#include "calculators/physics/solidangle.h"
#include "calculators/physics/targetheating.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
// e^2 / 4 pi epsilon0 = alpha hbar c of CODATA 2018: 197.3269804 / 137.035999084 MeV fm.
constexpr double ElementaryChargeSquaredMeVFm = 197.3269804 / 137.035999084;

// Rutherford scattering in the centre-of-mass frame, carried to the laboratory:
// sigma_cm = (Z1 Z2 e^2 / 4 E_cm)^2 / sin^4(theta/2) with E_cm = E M2 / (M1 + M2),
// theta = phi + asin(r sin phi) for r = M1 / M2 < 1, and the Jacobian
// dOmega_cm / dOmega_lab = (1 + r^2 + 2 r cos theta)^(3/2) / |1 + r cos theta|.
double rutherfordFromCentreOfMass(double Z1, double M1, double E, double Z2, double M2, double phi)
{
    const double r = M1 / M2;
    const double theta = phi + std::asin(r * std::sin(phi));
    const double eCm = E * M2 / (M1 + M2);
    const double a = Z1 * Z2 * ElementaryChargeSquaredMeVFm / (4 * eCm); // fm
    const double sinHalf = std::sin(theta / 2);
    const double sigmaCm = a * a / std::pow(sinHalf, 4) * 10; // mb/sr: 1 fm^2 = 10 mb
    const double c = std::cos(theta);
    return sigmaCm * std::pow(1 + r * r + 2 * r * c, 1.5) / std::fabs(1 + r * c);
}

QString g3(double v)
{
    return QString::number(v, 'g', 3);
}
} // namespace

class GeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void rutherford_data();
    void rutherford();
    void rutherfordAgainstCentreOfMass_data();
    void rutherfordAgainstCentreOfMass();
    void solidAngleOfCones_data();
    void solidAngleOfCones();
    void solidAngleOfDisc_data();
    void solidAngleOfDisc();
    void discAgainstFluxIntegral_data();
    void discAgainstFluxIntegral();
    void targetHeating_data();
    void targetHeating();
    void conductionAgainstFourierIntegral_data();
    void conductionAgainstFourierIntegral();
};

void GeometryTest::rutherford_data()
{
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("M1");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("M2");
    QTest::addColumn<double>("phi");
    QTest::addColumn<QString>("sigma"); // three significant digits, Qt's 'g'

    QTest::newRow("defaults") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0 << 60.0 << "921";
    QTest::newRow("-60 as 60") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0 << -60.0 << "921";
    QTest::newRow("backwards 180") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0 << 180.0 << "57.5";
    QTest::newRow("forwards 0: sine held at 1e-8") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0 << 0.0 << "5.76e+33";
    QTest::newRow("equal masses: correction wins") << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 180.0 << "-1.3";
    QTest::newRow("all fields empty") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "1.3e+44";
    QTest::newRow("0.5 counts as 1") << 0.5 << 0.5 << 1.0 << 0.5 << 0.5 << 180.0 << "-1.3";
    QTest::newRow("energy 0 counts as 1e-6 MeV") << 1.0 << 1.0 << 0.0 << 1.0 << 1.0 << 180.0 << "-1.3e+12";
    QTest::newRow("full turn 360: sine just above 1e-8") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0 << 360.0 << "2.7e+21";
}

void GeometryTest::rutherford()
{
    QFETCH(double, Z1);
    QFETCH(double, M1);
    QFETCH(double, E);
    QFETCH(double, Z2);
    QFETCH(double, M2);
    QFETCH(double, phi);
    QTEST(g3(physics::rutherfordMbPerSr(Z1, M1, E, Z2, M2, phi)), "sigma");
}

void GeometryTest::rutherfordAgainstCentreOfMass_data()
{
    QTest::addColumn<double>("Z1");
    QTest::addColumn<double>("M1");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("Z2");
    QTest::addColumn<double>("M2");

    QTest::newRow("alpha on tin") << 2.0 << 4.0 << 15.0 << 50.0 << 120.0;
    QTest::newRow("proton on gold") << 1.0 << 1.0 << 5.0 << 79.0 << 197.0;
    QTest::newRow("alpha on lead") << 2.0 << 4.0 << 25.0 << 82.0 << 208.0;
    QTest::newRow("carbon on gold") << 6.0 << 12.0 << 60.0 << 79.0 << 197.0;
}

// The laboratory formula is the expansion in r = M1/M2 of the exact result: it
// holds to r^4 of the first term.
void GeometryTest::rutherfordAgainstCentreOfMass()
{
    QFETCH(double, Z1);
    QFETCH(double, M1);
    QFETCH(double, E);
    QFETCH(double, Z2);
    QFETCH(double, M2);
    const double r = M1 / M2;
    for (double phi : {20.0, 45.0, 60.0, 90.0, 120.0, 150.0, 175.0}) {
        const double page = physics::rutherfordMbPerSr(Z1, M1, E, Z2, M2, phi);
        const double exact = rutherfordFromCentreOfMass(Z1, M1, E, Z2, M2, phi * Pi / 180.0);
        const double firstTerm = std::pow(ElementaryChargeSquaredMeVFm / 4.0, 2) * 10.0 * std::pow(Z1 * Z2 / E, 2)
                                 / std::pow(std::sin(phi * Pi / 360.0), 4);
        // The page's 1.44 MeV fm and 57.296 degrees to the radian differ from these
        // by less than 1e-4 of the result.
        QVERIFY2(std::fabs(page - exact) < 2 * std::pow(r, 4) * firstTerm + 1e-4 * exact,
                 qPrintable(QStringLiteral("%1 degr: %2 against %3").arg(phi).arg(page).arg(exact)));
    }
}

void GeometryTest::solidAngleOfCones_data()
{
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("A2");
    QTest::addColumn<QString>("milliSteradian"); // "%7.5g"
    QTest::addColumn<QString>("percent");        // "%.2f"

    QTest::newRow("defaults 45, 30") << 45.0 << 30.0 << " 998.51" << "7.95";
    QTest::newRow("30, 45: negative") << 30.0 << 45.0 << "-998.51" << "-7.95";
    QTest::newRow("half sphere") << 90.0 << 0.0 << " 6283.2" << "50.00";
    QTest::newRow("full sphere") << 180.0 << 0.0 << "  12566" << "100.00";
    QTest::newRow("equal angles") << 30.0 << 30.0 << "      0" << "0.00";
}

void GeometryTest::solidAngleOfCones()
{
    QFETCH(double, A1);
    QFETCH(double, A2);
    const auto r = physics::solidAngleBetweenCones(A1, A2);
    QTEST(QString::asprintf("%7.5g", r.milliSteradian), "milliSteradian");
    QTEST(QString::asprintf("%.2f", r.percentOfSphere), "percent");
}

void GeometryTest::solidAngleOfDisc_data()
{
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("D");
    QTest::addColumn<QString>("milliSteradian"); // "%7.3g"
    QTest::addColumn<QString>("percent");        // "%.2f"

    QTest::newRow("defaults 20 mm, 10 mm") << 20.0 << 10.0 << "    188" << "1.49";
    QTest::newRow("distance 0: half sphere") << 0.0 << 10.0 << "6.28e+03" << "50.00";
    QTest::newRow("diameter 0") << 20.0 << 0.0 << "      0" << "0.00";
    QTest::newRow("both 0, both 1e-9") << 0.0 << 0.0 << "    663" << "5.28";
    QTest::newRow("negative as 1e-9") << -4.0 << -1.0 << "    663" << "5.28";
}

void GeometryTest::solidAngleOfDisc()
{
    QFETCH(double, R);
    QFETCH(double, D);
    const auto r = physics::solidAngleOfDisc(R, D);
    QTEST(QString::asprintf("%7.3g", r.milliSteradian), "milliSteradian");
    QTEST(QString::asprintf("%.2f", r.percentOfSphere), "percent");
}

void GeometryTest::discAgainstFluxIntegral_data()
{
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("D");
    QTest::newRow("defaults") << 20.0 << 10.0;
    QTest::newRow("close, wide") << 2.0 << 50.0;
    QTest::newRow("far, small") << 250.0 << 3.0;
    QTest::newRow("diameter twice the distance") << 5.0 << 10.0;
}

// Omega = integral over the disc of R dA / r^3 (Simpson's rule over rings), and
// the cone of half angle atan(D / 2R) that the disc fills.
void GeometryTest::discAgainstFluxIntegral()
{
    QFETCH(double, R);
    QFETCH(double, D);
    const int n = 2000; // even
    const double a = D / 2, h = a / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double rho = i * h;
        const double f = 2 * Pi * rho * R / std::pow(R * R + rho * rho, 1.5);
        sum += f * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    const double integral = sum * h / 3 * 1000; // msr
    const double halfAngle = std::atan(a / R);
    const double closedForm = 4 * Pi * std::pow(std::sin(halfAngle / 2), 2) * 1000; // 2 pi (1 - cos)

    const auto disc = physics::solidAngleOfDisc(R, D);
    QVERIFY(std::fabs(disc.milliSteradian / integral - 1) < 1e-9);
    // 1 - R / s loses digits for a small disc far away: a few in 1e11 here.
    QVERIFY(std::fabs(disc.milliSteradian / closedForm - 1) < 1e-9);
    QVERIFY(std::fabs(disc.percentOfSphere / (closedForm / (4 * Pi * 1000) * 100) - 1) < 1e-9);
    // The same zone through the angles, converted with the page's 57.2958 degrees a radian.
    const auto cone = physics::solidAngleBetweenCones(halfAngle * 57.2958, 0);
    QVERIFY(std::fabs(cone.milliSteradian / disc.milliSteradian - 1) < 1e-9);
}

void GeometryTest::targetHeating_data()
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

void GeometryTest::targetHeating()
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

void GeometryTest::conductionAgainstFourierIntegral_data()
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
void GeometryTest::conductionAgainstFourierIntegral()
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

QTEST_GUILESS_MAIN(GeometryTest)
#include "tst_physics_geometry.moc"
