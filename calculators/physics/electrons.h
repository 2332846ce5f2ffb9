// Electrons: kinetic energy, momentum, magnetic rigidity and velocity in ten units.
#pragma once

#include <array>

namespace physics {

// The ten units of an electron's motion, in the order of the conversion page.
enum class ElectronUnit {
    KeV, MeV, RestEnergies, TeslaMm, GaussCm, Mc, MeVPerC, MetresPerSecond, CmPerNs, Beta
};
inline constexpr int ElectronUnitCount = 10;

// The value x given in unit `from`, expressed in all ten units. A speed of c
// or more is taken as 0.99999999 c; negative momenta and speeds count by their
// magnitude; a kinetic energy between -2mc^2 and 0 gives NaN momenta and speeds.
std::array<double, ElectronUnitCount> convertElectron(ElectronUnit from, double x);

} // namespace physics
