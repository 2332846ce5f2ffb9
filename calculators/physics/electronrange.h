// Ranges and total stopping power of monokinetic electrons in an element.
#pragma once

#include <array>

namespace physics {

// Total stopping power of electrons in keV per mg/cm2 (= MeV cm2/g): energy (keV),
// aluminium (Z = 13), lead (Z = 82). Data of ICRU-37.
struct StoppingPowerRow {
    double energyKeV, aluminium, lead;
};
inline constexpr std::array<StoppingPowerRow, 12> ElectronStoppingPowers{{
    {10, 16.5, 8.448},
    {20, 9.85, 5.48},
    {50, 5.046, 3.034},
    {100, 3.185, 2.008},
    {200, 2.183, 1.442},
    {500, 1.604, 1.135},
    {1000, 1.486, 1.123},
    {2000, 1.518, 1.256},
    {5000, 1.69, 1.7},
    {10000, 1.921, 2.407},
    {20000, 2.34, 3.83},
    {30000, 2.746, 4.55},
}};

struct ElectronRanges {
    double extrapolatedMgCm2; // R(ex)
    double extrapolatedMm;
    double range99MgCm2; // R(99), 99 % of the electrons stopped
    double range99Mm;
    bool outsideStoppingTable;        // E <= 10 or E >= 30000 keV: no stopping power
    double stoppingPowerKeVPerMgCm2;  // total dE/dx; 0 when outside the table
};

// Ranges after Tabata et al., NIM 103 (1972) 85, with A from the atomic-weight
// fit, and dE/dx interpolated log-log in E and linearly in Z through aluminium
// and lead (extrapolated outside 13..82). E (keV) and the density (g/cm3) are
// raised to at least 1e-8, Z to at least 1.
ElectronRanges electronRanges(double energyKeV, double densityGPerCm3, double Z);

} // namespace physics
