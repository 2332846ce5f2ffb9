#include "calculators/physics/halflife.h"

#include <algorithm>
#include <cmath>

namespace physics {

HalfLifeFit fitHalfLife(const std::vector<double> &channels, const std::vector<double> &counts, double channelWidth,
                        double background, bool falling)
{
    const double s = falling ? -1.0 : 1.0;
    const double width = std::max(1e-20, channelWidth);
    const double b0 = std::max(1e-20, background);

    HalfLifeFit fit;
    double Sw = 0, Swt = 0, Swy = 0, Swtt = 0, Swty = 0;
    int used = 0;
    double firstTime = 0;
    bool distinctTimes = false;
    const std::size_t n = std::min(channels.size(), counts.size());
    for (std::size_t k = 0; k < n; ++k) {
        const double t = width * channels[k];
        const double net = counts[k] - b0;
        if (!(net > 0)) {
            fit.pointLeftOut = true;
            continue;
        }
        // One point, or points all at one time, fix no slope; the sums below
        // then leave rounding noise where the determinant should be 0.
        if (used++ == 0)
            firstTime = t;
        else if (t != firstTime)
            distinctTimes = true;
        const double y = std::log(net);
        const double w = net * net / (net + b0); // 1 / variance of ln(net); net + b0 is the gross count
        Sw += w;
        Swt += w * t;
        Swy += w * y;
        Swtt += (w * t) * t;
        Swty += (w * t) * y;
    }
    if (!distinctTimes)
        return fit;

    const double D = Swtt * Sw - Swt * Swt;
    if (D == 0 || D * Sw < 0)
        return fit;
    const double slope = (Swty * Sw - Swy * Swt) / D;
    if (slope == 0)
        return fit;
    fit.determined = true;
    fit.halfLife = (std::log(2.0) * s) / slope;
    fit.halfLifeError = std::fabs(std::sqrt(Sw / D) * fit.halfLife / (-slope)); // sqrt(Sw / D): error of the slope
    return fit;
}

} // namespace physics
