// Weisskopf estimates, global B(E2) and the fission of shape isomers, without widgets.
#include "calculators/physics/fission.h"
#include "calculators/physics/transitionrates.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <climits>
#include <cmath>

using physics::NucleonParity;

Q_DECLARE_METATYPE(physics::NucleonParity)

namespace {
constexpr double Pi = 3.14159265358979323846;
// CODATA 2018.
constexpr double HbarMeVs = 6.582119569e-22;
constexpr double HbarCMeVfm = 197.3269804;
constexpr double FineStructure = 1.0 / 137.035999084;
constexpr double ProtonMeV = 938.27208816;

// The thirteen results of the half-life page in its format.
QString shown(const physics::GammaHalfLives &r)
{
    QStringList texts;
    for (double t : r.electricS)
        texts << QString::asprintf("%6.2e", t);
    for (double t : r.magneticS)
        texts << QString::asprintf("%6.2e", t);
    for (double v : {r.weisskopfUnitE2b2, r.bE2UpE2b2, r.halfLife2PlusS})
        texts << QString::asprintf("%6.2e", v);
    return texts.join(' ');
}

double doubleFactorial(int n)
{
    return n <= 1 ? 1.0 : n * doubleFactorial(n - 2);
}

// Transition rate (1/s) of multipole order L and energy E (MeV) for a reduced
// probability B in e^2 fm^2L: 8 pi (L+1) / (L ((2L+1)!!)^2) (E/hbar c)^(2L+1) B / hbar.
double rate(int L, double energyMeV, double bE2fm2L)
{
    const double f = 8.0 * Pi * (L + 1) / (L * std::pow(doubleFactorial(2 * L + 1), 2));
    return f * std::pow(energyMeV / HbarCMeVfm, 2 * L + 1) * FineStructure * HbarCMeVfm * bE2fm2L / HbarMeVs;
}

// Weisskopf's single-proton units, radius 1.2 A^(1/3) fm: B(EL) in e^2 fm^2L;
// B(ML) = (10/pi) 1.2^(2L-2) (3/(L+3))^2 A^((2L-2)/3) nuclear magnetons^2 fm^(2L-2),
// in e^2 fm^2L through mu_N = e hbar c / (2 m_p c^2).
double weisskopfElectric(int L, double A)
{
    return std::pow(1.2, 2 * L) / (4.0 * Pi) * std::pow(3.0 / (L + 3), 2) * std::pow(A, 2.0 * L / 3.0);
}
double weisskopfMagnetic(int L, double A)
{
    const double magneton = HbarCMeVfm / (2.0 * ProtonMeV);
    return 10.0 / Pi * std::pow(1.2, 2 * L - 2) * std::pow(3.0 / (L + 3), 2) * std::pow(A, (2.0 * L - 2.0) / 3.0)
           * magneton * magneton;
}
} // namespace

class TransitionRatesTest : public QObject
{
    Q_OBJECT

private slots:
    void halfLives_data();
    void halfLives();
    void weisskopfFromFirstPrinciples_data();
    void weisskopfFromFirstPrinciples();
    void onlyTheGlobalValuesDependOnZ();
    void shapeIsomer_data();
    void shapeIsomer();
    void fissilityOfTheLiquidDrop();
};

void TransitionRatesTest::halfLives_data()
{
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("E");
    QTest::addColumn<QString>("results"); // E1..E5, M1..M5, Bw, B(E2; up), T with "%6.2e"
    QTest::newRow("defaults 156Gd") << 64.0 << 156.0 << 0.850
                                    << "3.78e-16 2.51e-11 2.54e-06 3.86e-01 8.27e+04 3.65e-14 2.43e-09 2.45e-04 "
                                       "3.73e+01 7.99e+06 4.99e-03 4.83e-01 1.32e-12";
    // A, E and Z of 1 leave the bare coefficients of the table.
    QTest::newRow("Z, A, E 1: the coefficients") << 1.0 << 1.0 << 1.0
                                                 << "6.73e-15 9.37e-09 1.98e-02 6.30e+04 2.83e+11 2.24e-14 3.12e-08 "
                                                    "6.60e-02 2.10e+05 9.43e+11 5.94e-06 3.27e-03 8.66e-11";
    QTest::newRow("Z 0, A 0 count as 1") << 0.0 << 0.0 << 1.0
                                         << "6.73e-15 9.37e-09 1.98e-02 6.30e+04 2.83e+11 2.24e-14 3.12e-08 "
                                            "6.60e-02 2.10e+05 9.43e+11 5.94e-06 3.27e-03 8.66e-11";
    QTest::newRow("negative Z counts as 1") << -7.0 << 1.0 << 1.0
                                            << "6.73e-15 9.37e-09 1.98e-02 6.30e+04 2.83e+11 2.24e-14 3.12e-08 "
                                               "6.60e-02 2.10e+05 9.43e+11 5.94e-06 3.27e-03 8.66e-11";
    QTest::newRow("all empty: E 1e-8") << 0.0 << 0.0 << 0.0
                                       << "6.73e+09 9.37e+31 1.98e+54 6.30e+76 2.83e+99 2.24e+10 3.12e+32 6.60e+54 "
                                          "2.10e+77 9.43e+99 5.94e-06 3.27e+05 8.66e+21";
    QTest::newRow("120Sn at 1 MeV") << 50.0 << 120.0 << 1.0
                                    << "2.77e-16 1.58e-11 1.38e-06 1.80e-01 3.32e+04 2.24e-14 1.28e-09 1.12e-04 "
                                       "1.46e+01 2.69e+06 3.52e-03 3.00e-01 9.43e-13";
}

void TransitionRatesTest::halfLives()
{
    QFETCH(double, Z);
    QFETCH(double, A);
    QFETCH(double, E);
    QTEST(shown(physics::gammaHalfLives(Z, A, E)), "results");
}

void TransitionRatesTest::weisskopfFromFirstPrinciples_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("E");
    QTest::newRow("A 1, 1 MeV") << 1.0 << 1.0;
    QTest::newRow("A 156, 0.85 MeV") << 156.0 << 0.85;
    QTest::newRow("A 27, 5 MeV") << 27.0 << 5.0;
    QTest::newRow("A 238, 50 keV") << 238.0 << 0.05;
}

// The table's coefficients are rounded from slightly different constants; the
// estimates from the rates of Weisskopf's units agree within 4 %, and a wrong
// power of A or E, or a wrong scale, fails at once.
void TransitionRatesTest::weisskopfFromFirstPrinciples()
{
    QFETCH(double, A);
    QFETCH(double, E);
    const auto r = physics::gammaHalfLives(64, A, E);
    for (int L = 1; L <= physics::MaxMultipoleOrder; ++L) {
        const double electric = std::log(2.0) / rate(L, E, weisskopfElectric(L, A));
        const double magnetic = std::log(2.0) / rate(L, E, weisskopfMagnetic(L, A));
        QVERIFY2(std::fabs(r.electricS[L - 1] / electric - 1.0) < 0.04,
                 qPrintable(QString::asprintf("E%d: %.4g s, expected %.4g s", L, r.electricS[L - 1], electric)));
        QVERIFY2(std::fabs(r.magneticS[L - 1] / magnetic - 1.0) < 0.04,
                 qPrintable(QString::asprintf("M%d: %.4g s, expected %.4g s", L, r.magneticS[L - 1], magnetic)));
    }
    // One Weisskopf unit of B(E2), e^2 b^2 = 100 e^2 fm^4 ... to the digits given.
    QVERIFY(std::fabs(r.weisskopfUnitE2b2 / (weisskopfElectric(2, A) * 1e-4) - 1.0) < 1e-3);
    // B(E2; up) = 5 B(E2; down), and the mean life is the inverse E2 rate.
    const double tauS = r.halfLife2PlusS / std::log(2.0);
    const double bDownE2fm4 = 1.0 / (tauS * rate(2, E, 1.0));
    QVERIFY(std::fabs(r.bE2UpE2b2 / (5.0 * bDownE2fm4 * 1e-4) - 1.0) < 3e-3);
}

void TransitionRatesTest::onlyTheGlobalValuesDependOnZ()
{
    const auto a = physics::gammaHalfLives(64, 156, 0.85);
    const auto b = physics::gammaHalfLives(50, 156, 0.85);
    QCOMPARE(a.electricS, b.electricS);
    QCOMPARE(a.magneticS, b.magneticS);
    QCOMPARE(a.weisskopfUnitE2b2, b.weisskopfUnitE2b2);
    // tau goes as Z^-2: B(E2; up) as Z^2.
    QVERIFY(std::fabs(b.halfLife2PlusS / a.halfLife2PlusS - 64.0 * 64.0 / (50.0 * 50.0)) < 1e-12);
    QVERIFY(std::fabs(a.bE2UpE2b2 / b.bE2UpE2b2 - 64.0 * 64.0 / (50.0 * 50.0)) < 1e-12);
    // M1 alone does not depend on A.
    const auto c = physics::gammaHalfLives(64, 20, 0.85);
    QCOMPARE(c.magneticS[0], a.magneticS[0]);
    QVERIFY(c.magneticS[1] != a.magneticS[1]);
}

void TransitionRatesTest::shapeIsomer_data()
{
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("A");
    QTest::addColumn<NucleonParity>("parity");
    QTest::addColumn<QString>("fissility"); // "%.3f"
    QTest::addColumn<QString>("halfLife");  // "%.3g"
    QTest::newRow("defaults 90Zr") << 40 << 90 << NucleonParity::EvenEven << "0.371" << "2.77e-21";
    QTest::newRow("240Pu") << 94 << 240 << NucleonParity::EvenEven << "0.824" << "8.63e-09";
    QTest::newRow("239Pu") << 94 << 239 << NucleonParity::OddEven << "0.825" << "7.22e-06";
    QTest::newRow("242Am") << 95 << 242 << NucleonParity::OddOdd << "0.833" << "0.00247";
    QTest::newRow("236U") << 92 << 236 << NucleonParity::EvenEven << "0.805" << "5.46e-07";
    QTest::newRow("both 0 (empty): Z = A = 1") << 0 << 0 << NucleonParity::OddEven << "-0.023" << "2.77e-21";
    QTest::newRow("negative Z counts as 1") << -40 << 1 << NucleonParity::OddEven << "-0.023" << "2.77e-21";
    QTest::newRow("A below Z: N 0") << 50 << 40 << NucleonParity::EvenEven << "-0.398" << "2.77e-21";
    QTest::newRow("A far from 2Z: overflow") << 9 << 67 << NucleonParity::OddEven << "-127.305" << "inf";
    // Products of the largest ints stay finite in double.
    QTest::newRow("Z = A = INT_MAX") << INT_MAX << INT_MAX << NucleonParity::OddEven << "-50374938.940" << "inf";
    QTest::newRow("A = INT_MAX: N far from 146") << 2 << INT_MAX << NucleonParity::OddEven << "-0.000" << "2.77e-21";
}

void TransitionRatesTest::shapeIsomer()
{
    QFETCH(int, Z);
    QFETCH(int, A);
    const auto r = physics::shapeIsomerFission(Z, A);
    QTEST(r.parity, "parity");
    QTEST(QString::asprintf("%.3f", r.fissility), "fissility");
    QTEST(QString::asprintf("%.3g", r.halfLifeS), "halfLife");
}

// X = E_C / (2 E_S): Coulomb energy 0.72 Z^2 / A^(1/3) MeV, surface energy
// 17.64 A^(2/3) (1 - 1.87 I^2) MeV with I = (N - Z)/A.
void TransitionRatesTest::fissilityOfTheLiquidDrop()
{
    for (const auto &[z, a] : {std::pair{94.0, 240.0}, {40.0, 90.0}, {8.0, 16.0}, {82.0, 208.0}, {114.0, 298.0}}) {
        const double i = (a - 2.0 * z) / a;
        const double coulomb = 0.72 * z * z / std::cbrt(a);
        const double surface = 17.64 * std::pow(a, 2.0 / 3.0) * (1.0 - 1.87 * i * i);
        const double x = physics::shapeIsomerFission(int(z), int(a)).fissility;
        QVERIFY2(std::fabs(x / (coulomb / (2.0 * surface)) - 1.0) < 1e-12, qPrintable(QString::number(x)));
    }
}

QTEST_GUILESS_MAIN(TransitionRatesTest)
#include "tst_physics_transitionrates_fission.moc"
