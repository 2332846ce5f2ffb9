// Small numeric helpers shared by the calculators.
#pragma once

namespace physics {

// A double as an int, clamped into [lo, hi] first; NaN gives lo.
int clampToInt(double value, int lo, int hi);

// c[0] + c[1] x + ... + c[n] x^n, added from the constant term up with a running
// power of x (not Horner's rule: the tabulated fits were made this way and the
// last bits differ). Reads c[0] to c[n]; n below 1 gives c[0].
double PolyValue(double x, int n, const double *c);

// The interval [g(i), g(i + 1)] of an ascending grid of n >= 2 points that is
// used for the value v: the first i in 0 to n - 2 with g(i + 1) >= v. A value
// on a grid point from the second on closes the interval below it; below the
// grid the first interval is used and above it (or for a NaN) the last, so the
// caller extrapolates and never reads outside the grid.
template <class GridPoint>
int gridInterval(int n, double v, GridPoint g)
{
    for (int i = 0; i < n - 2; ++i) {
        if (g(i + 1) >= v)
            return i;
    }
    return n - 2;
}

} // namespace physics
