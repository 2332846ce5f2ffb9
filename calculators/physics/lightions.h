// Light ions (p, d, t, 3He, 4He) in matter: ranges and stopping powers read from
// proton data and scaled to the projectile, the energy lost in a layer, the
// transmission through a silicon detector, and closed-form approximations.
#pragma once

#include <array>

namespace physics {

// A projectile with its scaling to proton data: it is read at the proton energy
// u = energyFactor * E, its range is rangeFactor times the proton range at u and
// its stopping power stoppingFactor times the proton stopping power at u.
struct LIonProjectile {
    const char *name;
    double energyFactor;   // f_E
    double rangeFactor;    // F
    double stoppingFactor; // f_S
};

// The five projectiles by their index 0 to 4, the index by which the functions
// below take a projectile (one outside 0 to 4 as the nearest). The factors are the
// handbook's own rounded values (0.333 for the triton; 0.28, 1 and 3.6 for helium-3).
inline constexpr int LIonProjectileCount = 5;
inline constexpr std::array<LIonProjectile, LIonProjectileCount> LIonProjectiles{{
    {"p", 1.0, 1.0, 1.0},
    {"d", 0.5, 2.0, 1.0},
    {"t", 0.333, 3.0, 1.0},
    {"3He", 0.28, 1.0, 3.6},
    {"4He", 0.25, 1.0, 4.0},
}};

// Proton ranges and stopping powers at 11 energies, FROM: J.F.Janni, ADNDT 27 (1982) 341.
// Row 0 is the energy grid (MeV). Rows 1 to 9 hold their values at the grid energies
// of columns 1 to 10 (0.3 to 300 MeV): row 1 the range in NE plastic (micrometres),
// rows 2 to 5 the proton range (mg/cm2) and rows 6 to 9 the proton stopping power
// (keV per mg/cm2), each for Z = 6, 13, 26 and 82. Column 0 of rows 2 to 9 is the
// row's Z, not a value; column 0 of row 1 is the NE-plastic range at 0.1 MeV.
inline constexpr int LIonRows = 10;
inline constexpr int LIonColumns = 11;
inline constexpr std::array<std::array<double, LIonColumns>, LIonRows> LIonTable{{
    {{0.1, 0.3, 0.7, 1.0, 3.0, 7.0, 10.0, 30.0, 70.0, 100.0, 300.0}},
    {{1.0, 4.4, 14.0, 24.0, 160.0, 680.0, 1300.0, 9000.0, 40000.0, 75000.0, 520000.0}},
    {{6.0, 0.49, 1.6, 2.8, 16.7, 72.0, 136.0, 979.0, 4514.0, 8538.0, 57000.0}},
    {{13.0, 0.79, 2.4, 3.9, 21.9, 91.0, 168.0, 1170.0, 5270.0, 9900.0, 65000.0}},
    {{26.0, 1.09, 3.1, 5.1, 28.0, 111.0, 203.0, 1360.0, 6010.0, 11200.0, 72600.0}},
    {{82.0, 2.2, 6.3, 10.3, 52.0, 192.0, 339.0, 2080.0, 8780.0, 16000.0, 100000.0}},
    {{6.0, 505.0, 288.0, 229.0, 106.0, 55.0, 41.0, 16.9, 8.6, 6.6, 3.2}},
    {{13.0, 311.0, 213.0, 172.0, 83.0, 45.0, 34.0, 14.4, 7.5, 5.7, 2.8}},
    {{26.0, 257.0, 159.0, 131.0, 66.8, 37.0, 28.7, 12.5, 6.6, 5.08, 2.51}},
    {{82.0, 109.0, 76.0, 64.0, 37.0, 21.0, 17.7, 8.4, 4.6, 3.6, 1.8}},
}};

// The table read at one proton energy: element r is row r's value (1 to 9);
// element 0 is the energy itself.
using LIonValues = std::array<double, LIonRows>;

// Rows 1 to 9 at the proton energy u (MeV, positive), each a straight line in log
// value against log energy between the two grid energies around u; above 300 MeV
// the 100 to 300 MeV line goes on. Below 0.3 MeV the NE-plastic row uses its
// 0.1 MeV value, and the element rows, which have none, go on along their
// 0.3 to 0.7 MeV line.
LIonValues LIonValuesAt(double u);

// The proton range (mg/cm2) in the element Z (at least 6): linear in Z between
// the table's elements; above Z = 82 the line through Z = 26 and 82 goes on.
double LIonRangeInZ(double Z, const LIonValues &V);

// The proton stopping power (keV per mg/cm2) in the element Z (at least 6):
// between the table's elements with the square of the linear weight; above
// Z = 82 at half the slope of the line through Z = 26 and 82.
double LIonStoppingInZ(double Z, const LIonValues &V);

// Range and stopping power of a projectile (index 0 to 4) of energy E (MeV) in the
// element Z, and its ranges in three detector materials. Z is raised to 1 and E to
// 1e-40. Below Z = 6 nothing else is computed (the values stay 0).
struct LIonStopping {
    bool zTooLow;                // Z < 6
    bool energyOutOfRange;       // scaled energy outside 0.3 to 300 MeV; computed all the same
    double rangeMgCm2;           // in the absorber
    double stoppingKeVPerMgCm2;  // in the absorber
    double siliconRangeUm;       // micrometres
    double germaniumRangeUm;     // micrometres
    double plasticRangeUm;       // NE plastic, micrometres
};
LIonStopping lionStopping(int projectile, double Z, double energyMeV);

// The mean energy a projectile (index 0 to 4) of energy E (MeV) loses in a layer of
// T mg/cm2 of the element Z. Z is raised to 1, T and E to 1e-40. The layer is
// crossed in slices of 1 % of the full range (at most 101 of them), each at the
// stopping power of its entrance energy; the part of the last slice beyond the
// layer is given back. Below Z = 6 nothing else is computed (the values stay 0).
struct LIonLayerLoss {
    bool zTooLow;          // Z < 6
    bool energyOutOfRange; // scaled input energy outside 0.3 to 300 MeV; computed all the same
    bool stopped;          // the layer is at least as thick as the range
    int slices;            // slices taken (0 when the ion stops)
    double rangeMgCm2;     // full range at the input energy
    double lostMeV;        // E - residual
    double residualMeV;    // energy behind the layer (0 below 0.1 MeV)
};
LIonLayerLoss lionLayerLoss(int projectile, double Z, double thicknessMgCm2, double energyMeV);

// Proton range in silicon (mg/cm2) at the proton energy u (MeV), a closed-form fit
// good to a few per cent from 1 to 50 MeV, and its approximate inverse: the proton
// energy (MeV) for a range in micrometres.
double siliconProtonRangeMgCm2(double u);
double siliconProtonEnergyMeV(double rangeUm);

// The energy a projectile (index 0 to 4) of energy E (MeV) deposits in a silicon
// detector T micrometres thick, and the energy it leaves with. E is raised to 1e-40;
// T is used as given (zero and negative thicknesses included).
struct LIonTransmission {
    bool stopped;       // the detector stops the particle completely
    double depositedMeV;
    double transmittedMeV;
};
LIonTransmission lionTransmission(int projectile, double thicknessUm, double energyMeV);

// Approximate range and stopping power of a projectile (index 0 to 4) of energy E
// (MeV) in the element Z from two closed-form fits of the proton range (near the
// Z = 26 and Z = 82 data) combined linearly in Z, and its ranges in silicon and
// germanium. Z is raised to 1 and E to 1e-40; no upper bound.
struct LIonApproximate {
    double rangeMgCm2;
    double stoppingKeVPerMgCm2; // from the ranges at E and 0.99 E
    double siliconRangeUm;      // at 0.99 E
    double germaniumRangeUm;    // at 0.99 E
};
LIonApproximate lionApproximate(int projectile, double Z, double energyMeV);

} // namespace physics
