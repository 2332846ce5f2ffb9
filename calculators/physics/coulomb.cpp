#include "calculators/physics/coulomb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics {

namespace {
// A^(1/3) and A^(-1/3) the way the pages take them, through the logarithm.
double cubeRoot(double a)
{
    return std::exp(std::log(a) / 3.0);
}
double inverseCubeRoot(double a)
{
    return std::exp(-std::log(a) / 3.0);
}
} // namespace

AnalogState analogState(double Z, double A, AnalogDifference difference, double energyDifferenceMeV,
                        double analogMassU, double parentMassU)
{
    constexpr double RoundedMassUnitMeV = 931.49; // the page's own rounding of AtomicMassUnitMeV
    constexpr double NeutronHydrogenMeV = 0.782; // n - 1H mass difference
    AnalogState r{};
    r.hasExcitation = difference != AnalogDifference::None;
    if (!(A > 0.0)) {
        // No isobar chain: the cube root of A has no positive value.
        r.displacementMeV = r.excitationMeV = std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    // Z + 0.5: the mean atomic number of parent and analog.
    r.displacementMeV = 1.412 * (Z + 0.5) / cubeRoot(A) - 0.861;
    if (r.hasExcitation) {
        const double groundStates = difference == AnalogDifference::Energy
                                        ? energyDifferenceMeV
                                        : (analogMassU - parentMassU) * RoundedMassUnitMeV;
        r.excitationMeV = r.displacementMeV - groundStates - NeutronHydrogenMeV;
    }
    return r;
}

CoulombBarrier coulombBarrier(double Z1, double A1, double Z2, double A2)
{
    const double z1 = std::max(Z1, 1.0);
    const double z2 = std::max(Z2, 1.0);
    const double a1 = std::max(A1, 1.0);
    const double a2 = std::max(A2, 1.0);
    const double s = cubeRoot(a1) + cubeRoot(a2);
    CoulombBarrier r{};
    r.practicalMeV = z1 * z2 / s;
    // Half-density radii after Bass, R = 1.12 A^1/3 - 0.94 A^-1/3 fm.
    const double r1 = 1.12 * cubeRoot(a1) - 0.94 * inverseCubeRoot(a1);
    const double r2 = 1.12 * cubeRoot(a2) - 0.94 * inverseCubeRoot(a2);
    r.halfDensityDistanceFm = r1 + r2;
    // e^2 = 1.44 MeV fm, the page's own rounding.
    r.bassMeV = 1.44 * z1 * z2 / (r.halfDensityDistanceFm + 3.0);
    // Two forms that do not join at S = 10 (14.1 and 14.0 fm); 10 takes the second.
    r.interactionRadiusFm = s < 10.0 ? 1.36 * s + 0.5 : 1.16 * s + 2.4;
    r.interactionMeV = 1.44 * z1 * z2 / r.interactionRadiusFm;
    return r;
}

double averageChargeState(double energyMeV, double massU, double Z1, double Z2)
{
    // The page's own roundings of AtomicMassUnitMeV and LightCmPerS.
    constexpr double RoundedMassUnitMeV = 931.5;
    constexpr double RoundedLightCmPerS = 2.998e10;
    constexpr double VelocityUnitCmPerS = 3.6e8;
    const double e = std::max(energyMeV, 1.0);
    const double m = std::max(massU, 1.0);
    const double z1 = std::max(Z1, 1.0);
    const double z2 = std::max(Z2, 1.0);
    const double pc = std::sqrt(2.0 * e * m * RoundedMassUnitMeV + e * e);
    const double v = pc / (m * RoundedMassUnitMeV + e) * RoundedLightCmPerS;
    const double x = v / (VelocityUnitCmPerS * std::exp(0.45 * std::log(z1)));
    // Medium factor; 0.00119 is the stored coefficient of the root term.
    const double f = 1.0 - 0.00119 * (z2 - 6.0) * std::sqrt(x) + 1e-5 * (z2 - 6.0) * (z2 - 6.0) * x;
    return z1 * (1.0 - std::exp(0.32 * x * x - 1.25 * x - 0.11 * x * x * x)) * f;
}

} // namespace physics
