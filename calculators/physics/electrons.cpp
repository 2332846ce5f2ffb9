#include "calculators/physics/electrons.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
constexpr double RestKeV = 510.998902;
constexpr double TwiceRestKeV = 1021.997804;
constexpr double KeVPerTeslaMm = 299.79;       // momentum of 1 T mm of rigidity, as the page has it
constexpr double CmPerSecondC = 2.99792458e10; // speed of light
constexpr double CmPerNsC = 29.9792458;

// Kinetic energy (keV) of an electron with rigidity b (T mm).
double energyFromRigidity(double b)
{
    return std::sqrt(KeVPerTeslaMm * KeVPerTeslaMm * b * b + RestKeV * RestKeV) - RestKeV;
}

// Kinetic energy (keV) of an electron with v/c = beta.
double energyFromBeta(double beta)
{
    const double b = std::min(std::fabs(beta), 0.99999999);
    return (1.0 / std::sqrt(1.0 - b * b) - 1.0) * RestKeV;
}
} // namespace

std::array<double, ElectronUnitCount> convertElectron(ElectronUnit from, double x)
{
    double t = 0.0; // kinetic energy, keV
    switch (from) {
    case ElectronUnit::KeV: t = x; break;
    case ElectronUnit::MeV: t = 1000.0 * x; break;
    case ElectronUnit::RestEnergies: t = RestKeV * x; break;
    case ElectronUnit::TeslaMm: t = energyFromRigidity(x); break;
    case ElectronUnit::GaussCm:
        t = std::sqrt(0.29979 * 0.29979 * x * x + RestKeV * RestKeV) - RestKeV;
        break;
    case ElectronUnit::Mc: t = energyFromRigidity(1.7045 * x); break;
    case ElectronUnit::MeVPerC: t = energyFromRigidity(3.33564 * x); break;
    case ElectronUnit::MetresPerSecond: t = energyFromBeta(100.0 * x / CmPerSecondC); break;
    case ElectronUnit::CmPerNs: t = energyFromBeta(x / CmPerNsC); break;
    case ElectronUnit::Beta: t = energyFromBeta(x); break;
    }
    const double pc = std::sqrt(t * t + TwiceRestKeV * t);
    const double b = pc / KeVPerTeslaMm;
    const double beta = pc / (t + RestKeV);
    return {t, t / 1000.0, t / RestKeV, b, 1000.0 * b, 0.586679 * b, 0.29979 * b,
            beta * CmPerSecondC / 100.0, beta * CmPerNsC, beta};
}

} // namespace physics
