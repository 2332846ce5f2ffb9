// |Gamma(x + iy)| by Stirling's series after a shift by 5, against worked values
// and against identities of the gamma function.
#include "calculators/physics/gammafunction.h"

#include <QString>
#include <QTest>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

// The first omitted term of Stirling's series, 1/(360 |w|^3) with |w| >= 5,
// bounds the relative error of one evaluation.
constexpr double Accuracy = 1.0 / (360.0 * 125.0);

double modulus(double x, double y)
{
    return physics::gammaModulus(x, y).modulus;
}

void addPoints()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    for (double x : {0.1, 0.5, 0.9})
        for (double y : {0.01, 0.5, 1.0, 3.0, 10.0})
            QTest::addRow("x %g, y %g", x, y) << x << y;
}
} // namespace

class GammaFunctionTest : public QObject
{
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void imaginaryAxis_data();
    void imaginaryAxis();
    void halfLine_data();
    void halfLine();
    void realAxis_data();
    void realAxis();
    void reflection_data();
    void reflection();
    void recurrence_data();
    void recurrence();
};

void GammaFunctionTest::workedValues_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("modulus"); // "%.7g"

    QTest::newRow("defaults 10 + 10i") << 10.0 << 10.0 << false << "3774.909";
    QTest::newRow("1 + i") << 1.0 << 1.0 << false << "0.5215697";
    QTest::newRow("2 + 3i") << 2.0 << 3.0 << false << "0.1233352";
    QTest::newRow("0.5 + 0.5i") << 0.5 << 0.5 << false << "1.118964";
    QTest::newRow("y 0 is 1e-10: close to 9!") << 10.0 << 0.0 << true << "362880.3";
    QTest::newRow("x 0 is 1e-10") << 0.0 << 10.0 << true << "1.194558e-07";
    QTest::newRow("x -1 is 1e-10 too") << -1.0 << 10.0 << true << "1.194558e-07";
    QTest::newRow("both 0") << 0.0 << 0.0 << true << "7.071223e+09";
    QTest::newRow("99 + i, near the overflow") << 99.0 << 1.0 << false << "9.379161e+153";
    QTest::newRow("99.3 + i: the square overflows") << 99.3 << 1.0 << false << "inf";
    QTest::newRow("1 + 240i underflows") << 1.0 << 240.0 << false << "0";
    // Gamma(1) = 1, high by the first omitted term 1/(360 6^3) = 1.3e-5.
    QTest::newRow("y -2 is an error, computed at 1e-10") << 1.0 << -2.0 << true << "1.000013";
}

void GammaFunctionTest::workedValues()
{
    QFETCH(double, x);
    QFETCH(double, y);
    const auto r = physics::gammaModulus(x, y);
    QTEST(r.outsideDomain, "error");
    QTEST(QString::asprintf("%.7g", r.modulus), "modulus");
}

void GammaFunctionTest::imaginaryAxis_data()
{
    QTest::addColumn<double>("y");
    for (double y : {0.1, 0.5, 1.0, 2.0, 5.0, 10.0, 30.0})
        QTest::addRow("y %g", y) << y;
}

void GammaFunctionTest::imaginaryAxis()
{
    // |Gamma(iy)|^2 = pi / (y sinh(pi y)); x = 0 is computed at 1e-10.
    QFETCH(double, y);
    const double exact = std::sqrt(Pi / (y * std::sinh(Pi * y)));
    const double got = modulus(0.0, y);
    QVERIFY2(std::abs(got / exact - 1.0) < Accuracy, qPrintable(QString::number(got / exact - 1.0)));
}

void GammaFunctionTest::halfLine_data()
{
    imaginaryAxis_data();
}

void GammaFunctionTest::halfLine()
{
    // |Gamma(1/2 + iy)|^2 = pi / cosh(pi y).
    QFETCH(double, y);
    const double exact = std::sqrt(Pi / std::cosh(Pi * y));
    const double got = modulus(0.5, y);
    QVERIFY2(std::abs(got / exact - 1.0) < Accuracy, qPrintable(QString::number(got / exact - 1.0)));
}

void GammaFunctionTest::realAxis_data()
{
    QTest::addColumn<double>("x");
    for (double x : {0.01, 0.5, 1.0, 2.5, 7.0, 20.0, 60.0})
        QTest::addRow("x %g", x) << x;
}

void GammaFunctionTest::realAxis()
{
    // With y raised to 1e-10 the modulus is Gamma(x) of the real line.
    QFETCH(double, x);
    const double exact = std::tgamma(x);
    const double got = modulus(x, 0.0);
    QVERIFY2(std::abs(got / exact - 1.0) < Accuracy, qPrintable(QString::number(got / exact - 1.0)));
}

void GammaFunctionTest::reflection_data()
{
    addPoints();
}

void GammaFunctionTest::reflection()
{
    // Gamma(z) Gamma(1 - z) = pi / sin(pi z); with |Gamma(1 - x - iy)| = |Gamma(1 - x + iy)|
    // and |sin(pi z)|^2 = sin^2(pi x) + sinh^2(pi y). Two evaluations, twice the error.
    QFETCH(double, x);
    QFETCH(double, y);
    const double s = std::sin(Pi * x);
    const double sh = std::sinh(Pi * y);
    const double exact = Pi / std::sqrt(s * s + sh * sh);
    const double got = modulus(x, y) * modulus(1.0 - x, y);
    QVERIFY2(std::abs(got / exact - 1.0) < 2 * Accuracy, qPrintable(QString::number(got / exact - 1.0)));
}

void GammaFunctionTest::recurrence_data()
{
    addPoints();
}

void GammaFunctionTest::recurrence()
{
    // |Gamma(z + 1)| = |z| |Gamma(z)|.
    QFETCH(double, x);
    QFETCH(double, y);
    const double exact = std::hypot(x, y) * modulus(x, y);
    const double got = modulus(x + 1.0, y);
    QVERIFY2(std::abs(got / exact - 1.0) < 2 * Accuracy, qPrintable(QString::number(got / exact - 1.0)));
}

QTEST_GUILESS_MAIN(GammaFunctionTest)
#include "tst_physics_gammafunction.moc"
