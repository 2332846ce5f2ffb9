// Nuclear reactions: the Q value from atomic masses, and the non-relativistic
// kinematics of a reaction with two particles in each channel.
#pragma once

#include <array>

namespace physics {

// Q value of M1 + M2 -> M3 + M4 + ... from atomic masses in u.
inline constexpr int MaxExitParticles = 4;

struct QValue {
    int exitParticles; // particles after the reaction, held in [1, MaxExitParticles]
    double qMeV;       // negative for an endothermic reaction
};

// The first exitParticles of exitMassesU enter the exit channel; the others
// are ignored. The masses are taken as they are, with no bound.
QValue qValue(double m1U, double m2U, const std::array<double, MaxExitParticles> &exitMassesU,
              int exitParticles);

// A projectile M1 of laboratory energy E on a target M2 at rest gives M3,
// observed at the laboratory angle psi, and M4. Masses enter only through
// their ratios (mass numbers serve as well as u).
struct TwoBodyReaction {
    // M1 + M2 and M3 + M4 differ by more than 1 %: nothing below is computed.
    bool massesUnbalanced;
    // M3 cannot reach |psi|: its angle is limited to psiMaxDeg and the energies
    // are not computed.
    bool beyondAngleLimit;
    // The largest laboratory angle of M3 where its energy is double valued
    // (the lower of the two energies is the one given); NaN where it is not.
    double psiMaxDeg;
    double e3MeV;    // laboratory energy of M3
    double thetaDeg; // laboratory angle of M4, on the far side of the beam from M3;
                     // signed like sin psi, beyond 90 when M4 moves backward
    double e4MeV;    // laboratory energy of M4
};

// Masses are raised to at least 1 and E to 1e-8 MeV; Q (MeV) and psi (degrees)
// are taken as they are. E + Q at or below 0, or a reaction below its threshold,
// gives NaN results.
TwoBodyReaction twoBodyReaction(double m1, double m2, double m3, double m4, double qMeV, double energyMeV,
                                double psiDeg);

} // namespace physics
