/*
 * Averages values weighted by the inverse square of their uncertainties and gives the internal
 * error. A value whose uncertainty is exactly zero is skipped and flagged in the result.
 */
#include "calculators/physics/weightedaverage.h"

#include <algorithm>
#include <cmath>

namespace physics {

WeightedAverage weightedAverage(const std::vector<double> &values, const std::vector<double> &uncertainties)
{
    WeightedAverage r;
    double sumW = 0, sumWX = 0;
    const std::size_t n = std::min(values.size(), uncertainties.size());
    for (std::size_t k = 0; k < n; ++k) {
        const double d = uncertainties[k];
        if (d == 0) {
            r.zeroUncertainty = true;
            continue;
        }
        // Example: values 10 and 12 with uncertainties 1 and 2 weigh 1 and 0.25. The average is 13
        // / 1.25 = 10.4 and the error is 1 / sqrt(1.25) ≈ 0.894.
        const double inverse = 1 / d;
        const double w = inverse * inverse;
        sumWX += w * values[k];
        sumW += w;
    }
    if (sumW != 0) {
        r.average = sumWX / sumW;
        r.error = 1 / std::sqrt(sumW);
    }
    if (r.average != 0)
        r.errorPercent = r.error / r.average * 100;
    return r;
}

} // namespace physics
