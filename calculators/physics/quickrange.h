// Quick ranges of monokinetic electrons in an absorber of any atomic number.
#pragma once

namespace physics {

struct QuickElectronRanges {
    double extrapolatedMgCm2; // R(ex)
    double r99MgCm2;          // R(99), the 99 % stopping range
};

// Ranges of electrons of energy E (keV) in the element Z from one curve quartic in
// ln E and two factors in Z. Z is raised to 1 and E to 1e-10 keV; the curve rises
// again below about 1 keV and overflows to infinity near 1e-10 keV; the Z factors
// turn negative above Z of about 200.
QuickElectronRanges quickElectronRanges(double Z, double energyKeV);

} // namespace physics
