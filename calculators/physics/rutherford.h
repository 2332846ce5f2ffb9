// Rutherford scattering of point charges.
#pragma once

namespace physics {

// dsigma/dOmega in mb/sr in the laboratory for a projectile (Z1, mass M1, energy
// energyMeV) scattered through angleDeg by a target nucleus (Z2, M2): the
// laboratory formula (Z1 Z2 e^2 / 4E)^2 [sin^-4(phi/2) - 2 (M1/M2)^2], correct
// to first order in the mass ratio. Z1, M1, Z2, M2 are raised to at least 1 and
// the energy to 1e-6 MeV; the masses only enter as their ratio. The bracket is
// not bounded: where the correction outweighs the first term the result is
// negative.
double rutherfordMbPerSr(double Z1, double M1, double energyMeV, double Z2, double M2, double angleDeg);

} // namespace physics
