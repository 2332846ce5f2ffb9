#include "calculators/physics/elements.h"
#include "calculators/physics/numeric.h"
#include "calculators/physics/systematics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace physics {

double atomicWeight(double Z)
{
    return MassNumberFit(std::max(2.0, Z));
}

EffectiveZ effectiveZ(int count, const std::array<double, CompoundElements> &z,
                      const std::array<double, CompoundElements> &weights)
{
    EffectiveZ r{};
    r.countOutOfRange = count < 1 || count > CompoundElements;
    r.elementsUsed = std::clamp(count, 1, CompoundElements);
    const auto used = static_cast<std::size_t>(r.elementsUsed);
    double sum = 0;
    for (std::size_t k = 0; k < used; ++k)
        sum += weights[k];
    double zEff = 0;
    for (std::size_t k = 0; k < used; ++k)
        zEff += weights[k] / sum * z[k];
    r.zEff = zEff;
    return r;
}

MostStableIsobar mostStableIsobar(double A)
{
    const double p = std::pow(A, 2.0 / 3.0);
    const double Z = (1 - 0.006 * p) * (0.5 * A);
    // Adding 0.5 and truncating rounds only where Z >= 0: the fit's negative Z
    // beyond A of about 2150 keeps this old rounding (-372.08 gives -371).
    const double rounded = Z + 0.5;
    // Truncation gives an int for (INT_MIN - 1, INT_MAX + 1), bounds exact in a
    // double; a NaN fails both comparisons.
    const bool isInt = rounded > INT_MIN - 1.0 && rounded < INT_MAX + 1.0;
    return {clampToInt(rounded, INT_MIN, INT_MAX), isInt, Z / A};
}

} // namespace physics
