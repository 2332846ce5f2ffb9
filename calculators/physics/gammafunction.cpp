#include "calculators/physics/gammafunction.h"

#include "calculators/physics/constants.h"

#include <algorithm>
#include <cmath>

namespace physics {

GammaModulus gammaModulus(double x, double y)
{
    const bool outside = !(x > 0.0 && y > 0.0);
    x = std::max(1e-10, x);
    y = std::max(1e-10, y);
    constexpr int Shift = 5;
    const double u = x + Shift;
    const double q = y * y;
    const double d = u * u + q; // |w|^2
    // ln |z (z + 1) ... (z + 4)|^2
    double s = 0.0;
    for (int k = 0; k < Shift; ++k)
        s += std::log((x + k) * (x + k) + q);
    // ln |Gamma(z)|^2: twice the real part of (w - 1/2) ln w - w + ln(2 pi)/2 + 1/(12 w),
    // less the factors of the recurrence. arg w = atan(y / u) as u > 0.
    const double t = (x + 4.5) * std::log(d) - 2.0 * y * std::atan(y / u) - 2.0 * u + std::log(TwoPi)
        + u / (6.0 * d) - s;
    return {outside, std::sqrt(std::exp(t))};
}

} // namespace physics
