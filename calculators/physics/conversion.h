// Internal conversion: K-shell and total conversion coefficients from fitted
// tables and the K binding energy that selects their coefficient sets.
#pragma once

#include <array>

namespace physics {

// The six multipolarities in the order of the pages' result labels.
enum class Multipolarity { E1, E2, E3, M1, M2, M3 };
inline constexpr int MultipolarityCount = 6;
using PerMultipolarity = std::array<double, MultipolarityCount>;

// K-shell binding energy in keV, a quartic in Z with one set of five-digit
// constants up to Z = 50 and one above; no bounds of its own.
double KBindingEnergyFit(double Z);

// K-shell conversion coefficients: seven reference elements Z = 30 to 90; per
// multipolarity E1, E2, E3, M1, M2, M3 a block of ten: c0 to c4 of
// ln alpha(K) in x = ln(E/keV) below 220 keV, then c0 to c4 from 220 keV up.
inline constexpr int ICCKRowLength = 1 + MultipolarityCount * 10;
extern const std::array<std::array<double, ICCKRowLength>, 7> ICCKTable28;

struct KConversion {
    bool zOutsideRange;      // Z below 25 or above 95 (still computed)
    bool belowKEdge;         // E below B(K): K conversion is not possible
    PerMultipolarity alphaK; // E1, E2, E3, M1, M2, M3
    bool lowAccuracyE2E3M3;  // low energy for the element
    bool lowAccuracyE3;      // the band above it, Z >= 60 only
};

// alpha(K) of a gamma ray of energyKeV (raised to at least 1e-8 keV) in the
// element Z (raised to at least 1, not rounded), interpolated between the two
// reference elements that bracket Z (extrapolated outside 30 to 90).
KConversion kConversion(double Z, double energyKeV);

// Total conversion coefficients: seven reference elements Z = 30 to 90, each
// row its Z and then c1 to c47 (entry n is c_n): per multipolarity and energy
// interval a polynomial of ln alpha in x = ln(E/keV), the constant term first
// (the sets are listed where the table is defined).
inline constexpr int ICCTotRowLength = 48;
extern const std::array<std::array<double, ICCTotRowLength>, 7> ICCTable29;

struct TotalConversion {
    bool zOutsideRange;        // Z below 30 or above 95 (still computed)
    PerMultipolarity alphaTot; // E1, E2, E3, M1, M2, M3
    bool aboveReliableRange;   // E above 1600 keV
    bool belowApplicableRange; // E below the lower limit L(Z), a few keV above the L1 edge
    bool largeCoefficient;     // alpha(tot; M3) above 1000, poorly known
};

// alpha(tot) of a gamma ray of energyKeV (raised to at least 1e-8 keV) in the
// element Z (raised to at least 1, not rounded). Below Z = 30 only E1 is a
// number: the weighting power of the other five is not defined there.
TotalConversion totalConversion(double Z, double energyKeV);

} // namespace physics
