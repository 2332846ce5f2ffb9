// Multiple scattering of a charged projectile in a thin target.
#pragma once

namespace physics {

struct MultipleScattering {
    double rmsMrad; // root-mean-square scattering angle, milliradians
    double rmsDeg;  // the same in degrees (57.3 per radian)
};

// The rms angle for a projectile of charge Q (units of e) and energy E (MeV) in a
// target of atomic number Z, mass M and thickness T (mg/cm2). Z, M and Q are raised
// to 1, E and T to 1e-8. Very thin targets make the logarithmic factor negative:
// the angle is then not a number.
MultipleScattering multipleScattering(double Z, double M, double Q, double energyMeV, double thicknessMgCm2);

} // namespace physics
