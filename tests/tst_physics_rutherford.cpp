// Rutherford cross sections in the laboratory frame, without widgets.
#include "calculators/physics/rutherford.h"

#include <QString>
#include <QTest>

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

class RutherfordTest : public QObject
{
    Q_OBJECT

private slots:
    void rutherford_data();
    void rutherford();
    void rutherfordAgainstCentreOfMass_data();
    void rutherfordAgainstCentreOfMass();
};

void RutherfordTest::rutherford_data()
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

void RutherfordTest::rutherford()
{
    QFETCH(double, Z1);
    QFETCH(double, M1);
    QFETCH(double, E);
    QFETCH(double, Z2);
    QFETCH(double, M2);
    QFETCH(double, phi);
    QTEST(g3(physics::rutherfordMbPerSr(Z1, M1, E, Z2, M2, phi)), "sigma");
}

void RutherfordTest::rutherfordAgainstCentreOfMass_data()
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
void RutherfordTest::rutherfordAgainstCentreOfMass()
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

QTEST_GUILESS_MAIN(RutherfordTest)
#include "tst_physics_rutherford.moc"
