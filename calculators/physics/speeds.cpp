#include "calculators/physics/speeds.h"

#include "calculators/physics/constants.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// The range fits in ln E, by Horner's rule from the highest power.
double rangeFit(const std::array<double, 5> &c, double lnE)
{
    return std::exp((((c[0] * lnE + c[1]) * lnE + c[2]) * lnE + c[3]) * lnE + c[4]);
}
} // namespace

ElectronSpeedAndRange electronSpeedAndRange(double kineticKeV, double Z)
{
    const double z = std::max(Z, 1.0);
    const double e = std::max(kineticKeV, 1e-8);
    ElectronSpeedAndRange r{};
    r.outsideRangeFit = !(e > 50.0 && e < 30000.0);
    const double pc = std::sqrt(e * e + TwiceElectronRestKeV * e); // keV
    r.rigidityTmm = pc / LightCmPerNs / 10.0;
    r.beta = pc / (e + ElectronRestKeV);
    r.velocityCmPerNs = r.beta * LightCmPerNs;
    const double lnE = std::log(e);
    const double lead = rangeFit(ElectronRangeFitLead, lnE);
    const double aluminium = rangeFit(ElectronRangeFitAluminium, lnE);
    const double lowZFactor = z < 7.0 ? 1.15 : 1.0;
    r.extrapolatedRangeMgCm2 = (lead - (lead - aluminium) * (82.0 - z) / 69.0) * lowZFactor;
    r.range99MgCm2 = (1.13 + 0.0058 * z) * r.extrapolatedRangeMgCm2;
    return r;
}

IonSpeedAndRigidity ionSpeedAndRigidity(double kineticMeV, double massU, double charge)
{
    // The page's own roundings: 1863 MeV (not twice AtomicMassUnitMeV) under the
    // rigidity's root, c as 29.98 cm/ns and 299.8.
    constexpr double Light = 29.98;
    const double e = std::max(kineticMeV, 1e-9);
    const double a = std::max(massU, 1.0);
    const double q = std::max(charge, 1.0);
    const double pc = std::sqrt(2.0 * e * a * AtomicMassUnitMeV + e * e);
    const double v = pc / (a * AtomicMassUnitMeV + e) * Light;
    return {v, v / Light, std::sqrt(e * e + 1863.0 * a * e) / (299.8 * q)};
}

} // namespace physics
