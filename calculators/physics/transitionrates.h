// Gamma-ray half-lives: Weisskopf single-particle estimates for the multipoles
// E1 to E5 and M1 to M5, and global systematics of the first 2+ state.
#pragma once

#include <array>

namespace physics {

inline constexpr int MaxMultipoleOrder = 5;

struct GammaHalfLives {
    std::array<double, MaxMultipoleOrder> electricS; // E1 ... E5, Weisskopf estimate
    std::array<double, MaxMultipoleOrder> magneticS; // M1 ... M5, Weisskopf estimate
    double weisskopfUnitE2b2; // one Weisskopf unit of B(E2)
    double bE2UpE2b2;         // global B(E2; 0+ -> 2+)
    double halfLife2PlusS;    // gamma half-life of the 2+ state
};

// Z and A are raised to at least 1, the gamma-ray energy (also the energy of
// the 2+ state) to 1e-8 MeV.
GammaHalfLives gammaHalfLives(double Z, double A, double energyMeV);

} // namespace physics
