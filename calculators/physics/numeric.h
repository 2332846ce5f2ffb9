// Small numeric helpers shared by the calculators.
#pragma once

namespace physics {

// A double as an int, clamped into [lo, hi] first; NaN gives lo.
int clampToInt(double value, int lo, int hi);

// c[0] + c[1] x + ... + c[n] x^n, added from the constant term up with a running
// power of x (not Horner's rule: the tabulated fits were made this way and the
// last bits differ). Reads c[0] to c[n]; n below 1 gives c[0].
double PolyValue(double x, int n, const double *c);

} // namespace physics
