// Solid angles of cones and of a disc seen from a point, without widgets.
#include "calculators/physics/solidangle.h"

#include <QString>
#include <QTest>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
} // namespace

class SolidAngleTest : public QObject
{
    Q_OBJECT

private slots:
    void solidAngleOfCones_data();
    void solidAngleOfCones();
    void solidAngleOfDisc_data();
    void solidAngleOfDisc();
    void discAgainstFluxIntegral_data();
    void discAgainstFluxIntegral();
};

void SolidAngleTest::solidAngleOfCones_data()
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

void SolidAngleTest::solidAngleOfCones()
{
    QFETCH(double, A1);
    QFETCH(double, A2);
    const auto r = physics::solidAngleBetweenCones(A1, A2);
    QTEST(QString::asprintf("%7.5g", r.milliSteradian), "milliSteradian");
    QTEST(QString::asprintf("%.2f", r.percentOfSphere), "percent");
}

void SolidAngleTest::solidAngleOfDisc_data()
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

void SolidAngleTest::solidAngleOfDisc()
{
    QFETCH(double, R);
    QFETCH(double, D);
    const auto r = physics::solidAngleOfDisc(R, D);
    QTEST(QString::asprintf("%7.3g", r.milliSteradian), "milliSteradian");
    QTEST(QString::asprintf("%.2f", r.percentOfSphere), "percent");
}

void SolidAngleTest::discAgainstFluxIntegral_data()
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
void SolidAngleTest::discAgainstFluxIntegral()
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

QTEST_GUILESS_MAIN(SolidAngleTest)
#include "tst_physics_solidangle.moc"
