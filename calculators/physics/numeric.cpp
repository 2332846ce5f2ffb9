#include "calculators/physics/numeric.h"

namespace physics {

int clampToInt(double value, int lo, int hi)
{
    if (!(value >= lo)) // also NaN
        return lo;
    if (value > hi)
        return hi;
    return static_cast<int>(value);
}

} // namespace physics
