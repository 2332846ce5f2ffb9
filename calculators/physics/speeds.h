// Speeds and magnetic rigidities of electrons (with their ranges) and of ions.
#pragma once

#include <array>

namespace physics {

// Extrapolated electron range in lead and aluminium, exp(P(ln E)) mg/cm2 with E
// in keV and P a quartic, coefficients from L^4 down to the constant; a
// combination of Tabata et al., NIM 103 (1972) 85, and the page's own analysis.
inline constexpr std::array<double, 5> ElectronRangeFitLead{0.0009703, -0.033565, 0.3511, 0.0403225, -2.824};
inline constexpr std::array<double, 5> ElectronRangeFitAluminium{0.00198, -0.0512, 0.4, 0.465, -3.956};

struct ElectronSpeedAndRange {
    bool outsideRangeFit;         // E <= 50 or E >= 30000 keV: the ranges are less accurate
    double rigidityTmm;           // B rho
    double beta;                  // v/c
    double velocityCmPerNs;
    double extrapolatedRangeMgCm2; // R(ex)
    double range99MgCm2;          // R(99), 99 % of the electrons stopped
};

// An electron of kinetic energy keV (raised to at least 1e-8) in an absorber of
// atomic number Z (raised to at least 1; the ranges interpolate linearly in Z
// between aluminium and lead and extrapolate beyond them).
ElectronSpeedAndRange electronSpeedAndRange(double kineticKeV, double Z);

struct IonSpeedAndRigidity {
    double velocityCmPerNs;
    double beta;       // v/c
    double rigidityTm; // B rho
};

// An ion of kinetic energy MeV (at least 1e-9), mass u (at least 1) and charge
// in elementary charges (at least 1).
IonSpeedAndRigidity ionSpeedAndRigidity(double kineticMeV, double massU, double charge);

} // namespace physics
