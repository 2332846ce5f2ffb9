#include "calculators/physics/electrons.h"

#include "calculators/physics/constants.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// Momentum (keV/c) of 1 T mm of rigidity: the page's own rounding of c, as are
// the 0.29979 keV/c per G cm and MeV/c per T mm below.
constexpr double KeVPerTeslaMm = 299.79;

// Kinetic energy (keV) of an electron with rigidity b (T mm).
double energyFromRigidity(double b)
{
    return std::sqrt(KeVPerTeslaMm * KeVPerTeslaMm * b * b + ElectronRestKeV * ElectronRestKeV) - ElectronRestKeV;
}

// Kinetic energy (keV) of an electron with v/c = beta.
double energyFromBeta(double beta)
{
    const double b = std::min(std::fabs(beta), 0.99999999);
    return (1.0 / std::sqrt(1.0 - b * b) - 1.0) * ElectronRestKeV;
}
} // namespace

std::array<double, ElectronUnitCount> convertElectron(ElectronUnit from, double x)
{
    double t = 0.0; // kinetic energy, keV
    switch (from) {
    case ElectronUnit::KeV: t = x; break;
    case ElectronUnit::MeV: t = 1000.0 * x; break;
    case ElectronUnit::RestEnergies: t = ElectronRestKeV * x; break;
    case ElectronUnit::TeslaMm: t = energyFromRigidity(x); break;
    case ElectronUnit::GaussCm:
        t = std::sqrt(0.29979 * 0.29979 * x * x + ElectronRestKeV * ElectronRestKeV) - ElectronRestKeV;
        break;
    case ElectronUnit::Mc: t = energyFromRigidity(1.7045 * x); break;
    case ElectronUnit::MeVPerC: t = energyFromRigidity(3.33564 * x); break;
    case ElectronUnit::MetresPerSecond: t = energyFromBeta(100.0 * x / LightCmPerS); break;
    case ElectronUnit::CmPerNs: t = energyFromBeta(x / LightCmPerNs); break;
    case ElectronUnit::Beta: t = energyFromBeta(x); break;
    }
    const double pc = std::sqrt(t * t + TwiceElectronRestKeV * t);
    const double b = pc / KeVPerTeslaMm;
    const double beta = pc / (t + ElectronRestKeV);
    return {t, t / 1000.0, t / ElectronRestKeV, b, 1000.0 * b, 0.586679 * b, 0.29979 * b,
            beta * LightCmPerS / 100.0, beta * LightCmPerNs, beta};
}

} // namespace physics
