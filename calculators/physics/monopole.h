// Electric monopole (E0) transitions: electronic factors of K, L1 and L2
// conversion (fitted tables and general formulae), E0/E2 competition from a 0+
// state, and the electronic factor of internal pair formation.
#pragma once

#include <array>

namespace physics {

// E0 electronic factors in 1/s and their ratios, as the pages show them.
struct E0ElectronicFactors {
    double kPerS;
    double l1PerS;
    double l2PerS;
    double kToL1;       // K : L1
    double l2ToL1;      // L2 : L1 (the L2 entry of K : 1 : L2 with L1 as unit)
    double kToL1PlusL2; // K : (L1 + L2)
};

// Quadratic fits of ln Omega in u = ln(E/keV) for K, L1 and L2, rows Z = 30 to 100:
// {Z, K a0, a1, a2, L1 a0, a1, a2, L2 a0, a1, a2}.
extern const std::array<std::array<double, 10>, 8> OmegaTable42;
// High-energy beta-minus Fermi function fits ln F = c0 + c1 v + c2 v^2, v = ln(E/keV):
// {Z, c0, c1, c2} for Z = 30, 50, 70, 90.
extern const std::array<std::array<double, 4>, 4> FermiTable42;

// From the fitted tables, for Z (raised to at least 1, not rounded) and a
// transition energy energyKeV (raised to at least 1e-10 keV). Up to 2500 keV the
// fits, interpolated in ln Omega linearly in Z; above, the 2500 keV values scaled
// by the energy dependence of a Fermi function and the electron kinematics
// (not numbers above Z = 137.06 there). Outside Z = 30 to 100 the fits extrapolate.
E0ElectronicFactors e0FactorsFromTables(double Z, double energyKeV);

// Cubic in Z whose exponential takes the place of Gamma(2 gamma + 1) in the
// Fermi function (within 0.03 % for Z = 1 to 100), the constant term first.
inline constexpr std::array<double, 4> GammaFit43{0.692961, 2.5156e-5, -4.96794e-5, -2.94266e-9};

// From approximate general formulae for energies far above the binding
// energies, same bounds as above. kToL1 and l2ToL1 are the closed-form ratios,
// finite even where the factors overflow (very low energies); above
// Z = 137.036 nothing is a number.
E0ElectronicFactors e0FactorsFromFormulae(double Z, double energyKeV);

// Competing E0 and E2 transitions from a 0+ state.
struct E0E2Competition {
    double xE0E2;              // X(E0/E2)
    double bE2E2b2;            // B(E2), e^2 b^2
    double rho2;               // rho^2, the squared E0 strength
    double rho2SingleParticle; // Bohr-Mottelson single-particle rho^2
    double xSingleParticle;    // Bohr-Mottelson single-particle X
};

// Intensities of the K lines of the E2 and the E0, the E2 gamma energy in MeV,
// the E2 partial half-life in s, Omega(K) of the E0 in 1/s, alpha(K) of the E2
// and the mass number. The mass number is raised to at least 1, everything else
// to at least 1e-40.
E0E2Competition e0e2Competition(double intensityKE2, double gammaMeV, double intensityKE0, double halfLifeS,
                                double omegaKPerS, double alphaKE2, double massNumber);

// Correction factor of internal pair formation for the nuclear charge, rows
// Z = 5 to 100 at the reduced energies k = E0 / 511 keV of IPFGridK44.
inline constexpr std::array<double, 11> IPFGridK44{2.3, 2.5, 2.8, 3.3, 4, 5, 7, 10, 15, 20, 25};
inline constexpr std::array<double, 9> IPFGridZ44{5, 10, 15, 20, 30, 40, 60, 80, 100};
extern const std::array<std::array<double, 11>, 9> IPFTable44;

// The correction factor G at Z (5 to 104) and k (2 and above): ln c linear in
// ln k between columns (the edge columns extrapolated the same way below 2.3 and
// above 25), then ln G between the two rows bracketing Z with the weight
// ((Z - Z_lo) / (Z_hi - Z_lo))^1.15 (rows 80 and 100 extrapolated above 100).
double ipfChargeFactor(double Z, double k);

struct PairFormation {
    bool zOutsideRange;  // Z below 5 or above 104: nothing else is computed
    bool belowThreshold; // E0 below 1022 keV: Omega-pi is not computed
    double energyFactor; // Wilkinson's energy factor F
    double chargeFactor; // G of ipfChargeFactor
    double omegaPiPerS;  // Omega-pi in 1/s; the last three only when both flags are clear
};

// Omega-pi for atomic number Z and mass number M (both raised to at least 1,
// not rounded) and an E0 transition energy e0KeV (raised to at least 1e-10 keV).
PairFormation pairFormation(double Z, double massNumber, double e0KeV);

} // namespace physics
