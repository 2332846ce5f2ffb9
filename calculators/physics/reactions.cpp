#include "calculators/physics/reactions.h"

#include "calculators/physics/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

QValue qValue(double m1U, double m2U, const std::array<double, MaxExitParticles> &exitMassesU, int exitParticles)
{
    const int n = std::clamp(exitParticles, 1, MaxExitParticles);
    double exitU = 0.0;
    for (int i = 0; i < n; ++i)
        exitU += exitMassesU[i];
    return {n, (m2U + m1U - exitU) * AtomicMassUnitMeV};
}

TwoBodyReaction twoBodyReaction(double m1, double m2, double m3, double m4, double qMeV, double energyMeV,
                                double psiDeg)
{
    TwoBodyReaction r{false, false, NaN, NaN, NaN, NaN};
    m1 = std::max(m1, 1.0);
    m2 = std::max(m2, 1.0);
    m3 = std::max(m3, 1.0);
    m4 = std::max(m4, 1.0);
    // The formulas below conserve momentum and energy exactly only for
    // M1 + M2 = M3 + M4; a mismatch of more than 1 % is refused.
    if (m1 + m2 > 1.01 * (m3 + m4) || m3 + m4 > 1.01 * (m1 + m2)) {
        r.massesUnbalanced = true;
        return r;
    }

    const double e = std::max(energyMeV, 1e-8);
    const double et = e + qMeV; // total kinetic energy in the exit channel
    const double b = (e / et) * m1 * m3 / (m1 + m2) / (m3 + m4);
    const double d = (1.0 + m1 * qMeV / (m2 * et)) * m2 * m4 / (m1 + m2) / (m3 + m4);
    const double p = psiDeg / DegreesPerRadian;
    const double sinP = std::sin(p);

    // sqrt(E3 / ET) = sqrt(b) (cos psi -+ sqrt(d/b - sin^2 psi)).
    double root;
    if (b > d) {
        // M3 moves forward in the laboratory whatever its centre-of-mass angle:
        // two energies below the limit angle arcsin sqrt(d/b), none beyond it.
        // A negative psi is the mirror image of its magnitude.
        const double s = std::sqrt(d / b);
        r.psiMaxDeg = std::atan(s / std::sqrt(1.0 - s * s)) * DegreesPerRadian;
        if (std::fabs(psiDeg) >= r.psiMaxDeg) {
            r.beyondAngleLimit = true;
            return r;
        }
        root = std::cos(p) - std::sqrt(d / b - sinP * sinP); // the lower energy
    } else {
        root = std::cos(p) + std::sqrt(d / b - sinP * sinP);
    }
    r.e3MeV = b * et * root * root;
    r.e4MeV = et - r.e3MeV;

    // M4's momentum in units of sqrt(2 u MeV): across the beam it balances M3's,
    // its magnitude follows from E4, and along the beam it points the way the
    // projectile's momentum left over by M3 points, backward when M3 takes more.
    const double p1 = std::sqrt(m1 * e);
    const double p3 = std::sqrt(m3 * r.e3MeV);
    const double p4 = std::sqrt(m4 * r.e4MeV);
    const double across = p3 * sinP + 0.0; // +0.0: no "-180" for psi typed as -0
    double along = std::sqrt(std::max(0.0, p4 * p4 - across * across));
    if (p1 - p3 * std::cos(p) < 0.0)
        along = -along;
    r.thetaDeg = std::atan2(across, along) * DegreesPerRadian;
    return r;
}

} // namespace physics
