// Reaction Q values, two-body kinematics and recoil energies, without widgets.
#include "calculators/physics/reactions.h"
#include "calculators/physics/recoil.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

using physics::RecoilMode;

// The kinematics page's inputs: masses, Q and E in MeV, psi in degrees.
struct Reaction {
    // Fields follow twoBodyReaction's parameter order, since the tests unpack them by structured
    // binding straight into the call.
    double m1, m2, m3, m4, q, e, psi;
};
// Registering the type lets addColumn and QFETCH carry whole Reaction rows in the data table;
// Emission below needs the same.
Q_DECLARE_METATYPE(Reaction)

// The recoil page's inputs: energy in MeV, the two masses in u.
struct Emission {
    RecoilMode mode;
    // m is the recoiling nucleus, the alpha's mother or one fragment, by mode; m2 enters the
    // checks only for fission, as the other fragment.
    double e, m, m2;
};
Q_DECLARE_METATYPE(Emission)

namespace {
// CODATA 2018, for checks independent of the rounded constants of the pages.
constexpr double UMeV = 931.49410242;
constexpr double ElectronMeV = 0.51099895;
// The atomic mass, electrons included, is what the alpha checks subtract from the mother's mass.
constexpr double AlphaAtomU = 4.002602; // 4He atom
constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesPerRadian = 57.29578;

// Three decimals as the pages show them; rows expect NaN and infinity to print as nan and inf.
QString f3(double v)
{
    return QString::asprintf("%.3f", v);
}

// What the kinematics page shows: a warning, or E3, theta and E4.
QString shown(const physics::TwoBodyReaction &r)
{
    // The imbalance is tested first, so a row both unbalanced and beyond the limit shows only
    // unbalanced.
    if (r.massesUnbalanced)
        return "unbalanced";
    // Two decimals: the limit 41.797996 prints as 41.80 for every refused psi.
    if (r.beyondAngleLimit)
        return QString::asprintf("psi must be smaller than %.2f degr.", r.psiMaxDeg);
    return f3(r.e3MeV) + ' ' + f3(r.thetaDeg) + ' ' + f3(r.e4MeV);
}

bool close(double a, double b, double relative)
{
    // Relative to the larger magnitude, so two zeros pass and any NaN fails, as no comparison with
    // NaN holds.
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

class ReactionsTest : public QObject
{
    Q_OBJECT

private slots:
    void qValue_data();
    void qValue();
    void twoBody_data();
    void twoBody();
    void twoBodyConservation_data();
    void twoBodyConservation();
    void angleLimit();
    void recoil_data();
    void recoil();
    void recoilMomentum_data();
    void recoilMomentum();
};

void ReactionsTest::qValue_data()
{
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("m3");
    QTest::addColumn<double>("m5");
    QTest::addColumn<double>("m6");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("exitParticles");
    QTest::addColumn<QString>("q"); // "%.4f"
    // 100Mo(16O, 12C)104Ru; M4 103.905424.
    QTest::newRow("defaults") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << 2 << 2 << "-2.8243";
    // With n 1 only M3 is subtracted, so 103.902392 u of the entrance mass becomes 96784.4561 MeV.
    QTest::newRow("n 1: only M3") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << 1 << 1 << "96784.4561";
    QTest::newRow("n 3, M5 0") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << 3 << 3 << "-2.8243";
    QTest::newRow("n 4, M5 and M6 0") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << 4 << 4 << "-2.8243";
    // n is held within 1 to 4, and exitParticles reports the held count.
    QTest::newRow("n 0 counts as 1") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << 0 << 1 << "96784.4561";
    QTest::newRow("n -3 counts as 1") << 99.907477 << 15.994915 << 12.0 << 0.0 << 0.0 << -3 << 1 << "96784.4561";
    // -934.3183 = -2.8243 - 931.494: one extra u of exit mass costs the page's 931.494 MeV, and n
    // 9 still counts M5.
    QTest::newRow("n 9 counts as 4") << 99.907477 << 15.994915 << 12.0 << 1.0 << 0.0 << 9 << 4 << "-934.3183";
    // An empty M3 counts as zero mass: 11.996968 u gives 11175.1039 MeV.
    QTest::newRow("M3 0 (empty)") << 99.907477 << 15.994915 << 0.0 << 0.0 << 0.0 << 2 << 2 << "11175.1039";
    QTest::newRow("M5 1, n 3") << 99.907477 << 15.994915 << 12.0 << 1.0 << 0.0 << 3 << 3 << "-934.3183";
    // The fourth exit mass counts like the third: M6 1 gives what M5 1 gave.
    QTest::newRow("M6 1, n 4") << 99.907477 << 15.994915 << 12.0 << 0.0 << 1.0 << 4 << 4 << "-934.3183";
    // Exit masses past the first n are ignored, whatever they hold.
    QTest::newRow("M6 1 hidden, n 3") << 99.907477 << 15.994915 << 12.0 << 0.0 << 1.0 << 3 << 3 << "-2.8243";
    QTest::newRow("M5 1 hidden, n 2") << 99.907477 << 15.994915 << 12.0 << 1.0 << 0.0 << 2 << 2 << "-2.8243";
}

void ReactionsTest::qValue()
{
    QFETCH(double, m1);
    QFETCH(double, m2);
    QFETCH(double, m3);
    QFETCH(double, m5);
    QFETCH(double, m6);
    QFETCH(int, n);
    const auto r = physics::qValue(m1, m2, {m3, 103.905424, m5, m6}, n);
    QTEST(r.exitParticles, "exitParticles");
    QTEST(QString::asprintf("%.4f", r.qMeV), "q");

    // D + T -> n + 4He from atomic masses (2020 evaluation): the tabulated 17.589 MeV.
    const auto dt = physics::qValue(2.014101778, 3.016049281, {1.008664916, 4.002603254, 0.0, 0.0}, 2);
    QCOMPARE(QString::asprintf("%.3f", dt.qMeV), QString("17.589"));
}

void ReactionsTest::twoBody_data()
{
    QTest::addColumn<Reaction>("in");
    QTest::addColumn<QString>("result");
    // E3 + E4 = 1.271 + 98.729 = 100 = E + Q: the products share the projectile's energy and Q.
    QTest::newRow("defaults") << Reaction{16, 120, 130, 6, 20, 80, 22} << "1.271 11.412 98.729";
    // Here (M1 - M4) E - M4 Q = 10·80 - 6·20 = 680 > 0, so E3 has two roots and psi a largest
    // value, 41.797996 degrees.
    QTest::newRow("psi 41.7 just inside the limit") << Reaction{16, 120, 130, 6, 20, 80, 41.7} << "4.477 42.093 95.523";
    QTest::newRow("psi 41.8 beyond the limit") << Reaction{16, 120, 130, 6, 20, 80, 41.8}
                                               << "psi must be smaller than 41.80 degr.";
    QTest::newRow("psi 90 beyond the limit") << Reaction{16, 120, 130, 6, 20, 80, 90}
                                             << "psi must be smaller than 41.80 degr.";
    QTest::newRow("psi 0") << Reaction{16, 120, 130, 6, 20, 80, 0} << "1.001 0.000 98.999";
    // Negative psi gives theta of the opposite sign and the same energies; the limit applies to
    // the magnitude of psi.
    QTest::newRow("psi -22 mirrors 22") << Reaction{16, 120, 130, 6, 20, 80, -22} << "1.271 -11.412 98.729";
    QTest::newRow("psi -41.8 beyond the mirrored limit") << Reaction{16, 120, 130, 6, 20, 80, -41.8}
                                                         << "psi must be smaller than 41.80 degr.";
    QTest::newRow("psi -50 beyond the mirrored limit") << Reaction{16, 120, 130, 6, 20, 80, -50}
                                                       << "psi must be smaller than 41.80 degr.";
    // With M3 and M4 swapped, (M1 - M4) E - M4 Q = -114·80 - 130·20 < 0: one positive root, so no
    // limit even at 90 degrees.
    QTest::newRow("light M3: single valued") << Reaction{16, 120, 6, 130, 20, 80, 22} << "98.006 34.347 1.994";
    QTest::newRow("light M3 at psi 90, no limit") << Reaction{16, 120, 6, 130, 20, 80, 90} << "86.176 32.439 13.824";
    // Balance allows 1 % of the entrance mass 136, that is 1.36: exit 137.3 passes, while 137.4
    // and 134.6 miss by 1.4.
    QTest::newRow("M4 7.3 within 1 %") << Reaction{16, 120, 130, 7.3, 20, 80, 22} << "0.773 8.023 99.227";
    QTest::newRow("M4 7.4: exit 1 % heavier") << Reaction{16, 120, 130, 7.4, 20, 80, 22} << "unbalanced";
    QTest::newRow("M4 4.6: entrance 1 % heavier") << Reaction{16, 120, 130, 4.6, 20, 80, 22} << "unbalanced";
    QTest::newRow("masses below 1 count as 1") << Reaction{0, -5, 0.5, 0, 20, 80, 22} << "87.632 85.683 12.368";
    QTest::newRow("Q 0") << Reaction{16, 120, 130, 6, 0, 80, 22} << "2.017 16.286 77.983";
    QTest::newRow("Q -20") << Reaction{16, 120, 130, 6, -20, 80, 22} << "3.227 24.566 56.773";
    // Hardly any projectile momentum: the products fly apart back to back, so
    // M4 leaves at 180 - 22 degrees (the arcsine alone would mirror it to 22).
    QTest::newRow("E 0 counts as 1e-8: M4 backward") << Reaction{16, 120, 130, 6, 20, 0, 22} << "0.882 157.999 19.118";
    // Energies again add up: 14.705 + 2.984 = 17.689 = 17.589 + 0.1.
    QTest::newRow("D + T at 100 keV: alpha backward") << Reaction{2, 3, 1, 4, 17.589, 0.1, 30}
                                                      << "14.705 146.289 2.984";
    QTest::newRow("D + T at psi 0: alpha straight back") << Reaction{2, 3, 1, 4, 17.589, 0.1, 0}
                                                         << "14.799 180.000 2.890";
    // -0.0 compares equal to 0, yet the row expects theta +180, so the sign bit of psi must not
    // flip the backward direction.
    QTest::newRow("psi -0: straight back, not -180") << Reaction{1, 10, 1, 10, 20, 1, -0.0} << "19.809 180.000 1.191";
    // E + Q = 0 leaves nothing to share; the rows expect NaN energies and no warning text, here
    // and below threshold.
    QTest::newRow("E + Q = 0: not numbers, no warning") << Reaction{16, 120, 130, 6, -80, 80, 22} << "nan nan nan";
    QTest::newRow("below threshold: not numbers") << Reaction{16, 120, 6, 130, -20, 21, 22} << "nan nan nan";
}

void ReactionsTest::twoBody()
{
    QFETCH(Reaction, in);
    // The binding takes fields by position, so this name order must match Reaction's declaration.
    const auto [m1, m2, m3, m4, q, e, psi] = in;
    QTEST(shown(physics::twoBodyReaction(m1, m2, m3, m4, q, e, psi)), "result");
}

void ReactionsTest::twoBodyConservation_data()
{
    QTest::addColumn<Reaction>("in");
    QTest::newRow("defaults, double valued") << Reaction{16, 120, 130, 6, 20, 80, 22};
    QTest::newRow("near the limit") << Reaction{16, 120, 130, 6, 20, 80, 41.7};
    QTest::newRow("negative psi") << Reaction{16, 120, 130, 6, 20, 80, -30};
    QTest::newRow("single valued") << Reaction{16, 120, 6, 130, 20, 80, 22};
    QTest::newRow("single valued, backward M3") << Reaction{16, 120, 6, 130, 20, 80, 150};
    QTest::newRow("endothermic") << Reaction{16, 120, 6, 130, -20, 80, 60};
    QTest::newRow("elastic") << Reaction{4, 197, 4, 197, 0, 5, 135};
    QTest::newRow("backward M4") << Reaction{2, 3, 1, 4, 17.589, 0.1, 30};
    QTest::newRow("backward M4, negative psi") << Reaction{2, 3, 1, 4, 17.589, 0.1, -100};
    QTest::newRow("M4 across the beam") << Reaction{1, 10, 1, 10, 20, 1, 80};
}

// Independent solution of p1 = p3 + p4 (as vectors) and E + Q = E3 + E4 with
// p^2 = 2mE: (M3 + M4) E3 - 2 sqrt(M1 M3 E) cos(psi) sqrt(E3) + (M1 - M4) E - M4 Q = 0,
// the smaller root where both are positive.
void ReactionsTest::twoBodyConservation()
{
    QFETCH(Reaction, in);
    const auto [m1, m2, m3, m4, q, e, psi] = in;
    const auto r = physics::twoBodyReaction(m1, m2, m3, m4, q, e, psi);
    // Every row is meant to give a solution; a warning fails the row before its energies are
    // compared.
    QVERIFY(!r.massesUnbalanced && !r.beyondAngleLimit);

    // The page's degree is 1 / 57.29578 radian; the solution near the angle
    // limit is steep enough to tell it from pi / 180.
    const double psiRad = psi / DegreesPerRadian;
    const double bHalf = std::sqrt(m1 * m3 * e) * std::cos(psiRad);
    const double c = (m1 - m4) * e - m4 * q;
    // With x = sqrt(E3), the quadratic (M3 + M4) x^2 - 2 bHalf x + c = 0 has discriminant 4
    // (bHalf^2 - (M3 + M4) c).
    const double root = std::sqrt(bHalf * bHalf - (m3 + m4) * c);
    // For c > 0 both roots share the sign of bHalf and the smaller is taken; otherwise their
    // product is not positive and the larger is the positive one.
    const double x = (c > 0 ? bHalf - root : bHalf + root) / (m3 + m4);
    const double e3 = x * x;
    QVERIFY2(close(r.e3MeV, e3, 1e-9), qPrintable(QString::asprintf("E3 %.12g, expected %.12g", r.e3MeV, e3)));
    // E4 comes from the energy balance, E + Q - E3.
    QVERIFY(std::fabs(r.e4MeV - (e + q - e3)) < 1e-9 * (e + q));

    // Momenta (units of sqrt(2 MeV u)) of the results balance as vectors; theta
    // is measured on the far side of the beam from psi.
    const double theta = r.thetaDeg / DegreesPerRadian;
    const double p1 = std::sqrt(m1 * e);
    const double p3 = std::sqrt(m3 * r.e3MeV);
    const double p4 = std::sqrt(m4 * r.e4MeV);
    // Along the beam, p1 = p3 cos psi + p4 cos theta; the 1e-9 floor keeps the bound usable when
    // p1 is tiny.
    QVERIFY(std::fabs(p1 - p3 * std::cos(psiRad) - p4 * std::cos(theta)) < 1e-6 * p1 + 1e-9);
    // Across the beam, p3 sin psi = p4 sin theta.
    QVERIFY(std::fabs(p3 * std::sin(psiRad) - p4 * std::sin(theta)) < 1e-6 * p1 + 1e-9);
    QVERIFY(close(r.e3MeV + r.e4MeV, e + q, 1e-12));
}

// The largest angle of M3 where the discriminant above vanishes.
void ReactionsTest::angleLimit()
{
    const auto r = physics::twoBodyReaction(16, 120, 130, 6, 20, 80, 22);
    QCOMPARE(QString::asprintf("%.6f", r.psiMaxDeg), QString("41.797996"));
    const double c = (16.0 - 6.0) * 80.0 - 6.0 * 20.0;
    // c = 10·80 - 6·20 = 680; the discriminant vanishes where cos^2 psi = 136·680 / (16·130·80) =
    // 0.5558, cos psi = 0.7455, psi = 41.80 degrees.
    const double limit = std::acos(std::sqrt(136.0 * c / (16.0 * 130.0 * 80.0))) * 180.0 / Pi;
    QVERIFY(std::fabs(r.psiMaxDeg - limit) < 1e-5);
    // Swapping M3 and M4 makes c negative, one root at every angle, so the limit is NaN.
    QVERIFY(std::isnan(physics::twoBodyReaction(16, 120, 6, 130, 20, 80, 22).psiMaxDeg));
}

void ReactionsTest::recoil_data()
{
    QTest::addColumn<Emission>("in");
    QTest::addColumn<QString>("first");  // "%.3f"
    QTest::addColumn<QString>("second"); // "%.3f", empty where there is none
    // E^2 / 2Mc^2 = 1 MeV^2 / (2 x 100 x 931.494 MeV) = 5.368 eV.
    QTest::newRow("photon defaults") << Emission{RecoilMode::Photon, 1, 100, 140} << "5.368" << "1.000";
    // M 0 reads as 1, a hundred times the recoil: 536.8 eV; the second value, E plus the recoil,
    // is 1.000537 MeV and prints 1.001.
    QTest::newRow("photon, M 0 counts as 1") << Emission{RecoilMode::Photon, 1, 0, 140} << "536.800" << "1.001";
    // (E^2 + 2 E mc^2) / 2Mc^2 = (1 + 1.022) / (2·100·931.494) MeV = 10.853 eV; beta and electron
    // agree and have no second value.
    QTest::newRow("beta E 1, M 100") << Emission{RecoilMode::Beta, 1, 100, 140} << "10.853" << "";
    QTest::newRow("electron E 1, M 100") << Emission{RecoilMode::Electron, 1, 100, 140} << "10.853" << "";
    // Alpha recoil in keV: (1 + 2·4.002602·931.494) / (2·95.997·931.494) MeV is about 41.70 keV;
    // the second value, E plus the recoil, is 1.042 MeV.
    QTest::newRow("alpha E 1, M 100") << Emission{RecoilMode::Alpha, 1, 100, 140} << "41.700" << "1.042";
    QTest::newRow("alpha 226Ra") << Emission{RecoilMode::Alpha, 5, 226, 140} << "90.210" << "5.090";
    // A mother as light as the alpha leaves no daughter mass to divide by; the rows expect inf for
    // both values.
    QTest::newRow("alpha, mother of the alpha's mass") << Emission{RecoilMode::Alpha, 1, 4.0026, 140} << "inf" << "inf";
    // Equal momenta split E inversely to mass: the 140 fragment gets 1·100/240 = 0.417 and the 100
    // fragment 0.583; first is the heavier, whichever field holds it.
    QTest::newRow("fission E 1") << Emission{RecoilMode::Fission, 1, 100, 140} << "0.417" << "0.583";
    QTest::newRow("fission E 170") << Emission{RecoilMode::Fission, 170, 100, 140} << "70.833" << "99.167";
    QTest::newRow("fission E 170, masses swapped") << Emission{RecoilMode::Fission, 170, 140, 100} << "70.833"
                                                   << "99.167";
    QTest::newRow("fission, equal masses") << Emission{RecoilMode::Fission, 170, 120, 120} << "85.000" << "85.000";
    // M2 0 reads as 1: fragment 169 gets 170·1/170 = 1 and fragment 1 gets 169.
    QTest::newRow("fission, M2 0 counts as 1") << Emission{RecoilMode::Fission, 170, 169, 0} << "1.000" << "169.000";
    // Negative energies read as 0 and give zero recoil; beta still has no second value.
    QTest::newRow("photon, negative E counts as 0") << Emission{RecoilMode::Photon, -1, 100, 140} << "0.000" << "0.000";
    QTest::newRow("beta, negative E counts as 0") << Emission{RecoilMode::Beta, -1, 100, 140} << "0.000" << "";
    QTest::newRow("alpha, E 0") << Emission{RecoilMode::Alpha, 0, 100, 140} << "0.000" << "0.000";
    QTest::newRow("fission, E 0") << Emission{RecoilMode::Fission, 0, 100, 140} << "0.000" << "0.000";
}

void ReactionsTest::recoil()
{
    QFETCH(Emission, in);
    const auto [mode, e, m, m2] = in;
    QFETCH(QString, second);
    const auto r = physics::recoil(mode, e, m, m2);
    QTEST(f3(r.first), "first");
    // hasSecond must agree with whether the row lists a second value, and only then is that value
    // compared.
    QCOMPARE(r.hasSecond, !second.isEmpty());
    if (r.hasSecond)
        QCOMPARE(f3(r.second), second);
}

void ReactionsTest::recoilMomentum_data()
{
    QTest::addColumn<Emission>("in");
    QTest::newRow("photon 1 MeV, M 100") << Emission{RecoilMode::Photon, 1, 100, 0};
    QTest::newRow("photon 10 keV, M 57") << Emission{RecoilMode::Photon, 0.01, 57, 0};
    QTest::newRow("photon 8 MeV, M 2") << Emission{RecoilMode::Photon, 8, 2, 0};
    QTest::newRow("beta 1 MeV, M 100") << Emission{RecoilMode::Beta, 1, 100, 0};
    QTest::newRow("beta 18.6 keV, M 3") << Emission{RecoilMode::Beta, 0.0186, 3, 0};
    QTest::newRow("electron 3 MeV, M 200") << Emission{RecoilMode::Electron, 3, 200, 0};
    QTest::newRow("alpha 5 MeV, M 226") << Emission{RecoilMode::Alpha, 5, 226, 0};
    QTest::newRow("alpha 8.8 MeV, M 212") << Emission{RecoilMode::Alpha, 8.8, 212, 0};
    QTest::newRow("fission 170 MeV, 96 + 140") << Emission{RecoilMode::Fission, 170, 96, 140};
    QTest::newRow("fission 200 MeV, 150 + 90") << Emission{RecoilMode::Fission, 200, 150, 90};
}

// The recoil carries the light particle's momentum: p^2 = 2 M E(R) for the
// nucleus, pc = E for a photon, (pc)^2 = E^2 + 2 E mc^2 for an electron or an
// alpha particle; the fragments share E with equal momenta. Constants CODATA
// 2018: the pages' rounded ones agree to 1e-4.
void ReactionsTest::recoilMomentum()
{
    QFETCH(Emission, in);
    const auto [mode, e, m, m2] = in;
    const auto r = physics::recoil(mode, e, m, m2);
    switch (mode) {
    case RecoilMode::Photon: {
        const double recoilMeV = e * e / (2.0 * m * UMeV);
        // Photon and electron recoils come in eV, hence the 1e-6; the alpha's comes in keV.
        QVERIFY2(close(r.first * 1e-6, recoilMeV, 1e-4), qPrintable(QString::asprintf("%.6g eV", r.first)));
        // The second value is the transition energy, E plus the recoil.
        QVERIFY(close(r.second, e + r.first * 1e-6, 1e-12));
        break;
    }
    case RecoilMode::Beta:
    case RecoilMode::Electron: {
        const double pc2 = e * e + 2.0 * e * ElectronMeV;
        QVERIFY(close(r.first * 1e-6, pc2 / (2.0 * m * UMeV), 1e-4));
        QVERIFY(!r.hasSecond);
        break;
    }
    case RecoilMode::Alpha: {
        const double pc2 = e * e + 2.0 * e * AlphaAtomU * UMeV;
        // The daughter recoils with the mother's mass less the alpha atom's.
        const double recoilMeV = pc2 / (2.0 * (m - AlphaAtomU) * UMeV);
        QVERIFY(close(r.first * 1e-3, recoilMeV, 1e-4));
        // The second value is the total decay energy in MeV, alpha plus recoil.
        QVERIFY(close(r.second, e + recoilMeV, 1e-4));
        break;
    }
    case RecoilMode::Fission: {
        const double heavy = std::max(m, m2);
        const double light = std::min(m, m2);
        // Equal momenta sqrt(2 M E) make heavy·first equal light·second, so first belongs to the
        // heavier fragment.
        QVERIFY(close(std::sqrt(heavy * r.first), std::sqrt(light * r.second), 1e-12));
        QVERIFY(close(r.first + r.second, e, 1e-12));
        // Every fission row has unequal masses, so the heavy fragment takes strictly less.
        QVERIFY(r.first < r.second);
        break;
    }
    }
}

QTEST_GUILESS_MAIN(ReactionsTest)
#include "tst_physics_reactions_recoil.moc"
