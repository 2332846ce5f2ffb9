// Heavy ions and the Coulomb field: displacement energies of isobaric analog
// states, Coulomb and interaction barriers, equilibrium charge states.
#pragma once

namespace physics {

// How the ground-state energy difference E(a) - E(p) of analog and parent enters.
enum class AnalogDifference { Energy, Masses, None };

struct AnalogState {
    double displacementMeV; // Coulomb displacement energy; NaN when A <= 0
    bool hasExcitation;     // false when the excitation energy is skipped
    double excitationMeV;   // of the analog of the parent's ground state; NaN when A <= 0
};

// Parent of atomic number Z in the isobar chain A (both as given); the energy
// difference E(a) - E(p) in MeV, or the analog and parent ground-state masses
// in u, as `difference` selects (each form reads only its own values).
AnalogState analogState(double Z, double A, AnalogDifference difference, double energyDifferenceMeV,
                        double analogMassU, double parentMassU);

struct CoulombBarrier {
    double practicalMeV;          // Z1 Z2 / (A1^1/3 + A2^1/3)
    double halfDensityDistanceFm; // sum of the half-density radii after Bass
    double bassMeV;               // Coulomb barrier after Bass
    double interactionRadiusFm;   // contact at one tenth of the nuclear density
    double interactionMeV;        // Coulomb energy at the interaction radius
};

// Two nuclei (Z1, A1) and (Z2, A2), each value raised to at least 1.
CoulombBarrier coulombBarrier(double Z1, double A1, double Z2, double A2);

// Average equilibrium charge of an ion of kinetic energy MeV (whole ion), mass
// u and atomic number Z1 in a medium of atomic number Z2 (Shima et al.); each
// value raised to at least 1.
double averageChargeState(double energyMeV, double massU, double Z1, double Z2);

} // namespace physics
