/*
 * Clamps a double to an int range and evaluates a polynomial from its constant term upward.
 */
#include "calculators/physics/numeric.h"

namespace physics {

int clampToInt(double value, int lo, int hi)
{
    if (!(value >= lo)) // also NaN
        return lo;
    if (value > hi)
        return hi;
    // The cast truncates toward zero, so 2.9 gives 2.
    return static_cast<int>(value);
}

double PolyValue(double x, int n, const double *c)
{
    double sum = c[0];
    double power = x;
    for (int k = 1; k <= n; ++k) {
        sum += power * c[k];
        power *= x;
    }
    return sum;
}

} // namespace physics
