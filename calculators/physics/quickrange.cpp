/*
 * Derives both electron ranges from one base range r0, a quartic in ln E, scaled by two separate
 * factors in Z.
 */
#include "calculators/physics/quickrange.h"

#include <algorithm>
#include <cmath>

namespace physics {

QuickElectronRanges quickElectronRanges(double Z, double energyKeV)
{
    const double z = std::max(1.0, Z);
    const double x = std::log(std::max(1e-10, energyKeV));
    const double y = (((0.001758 * x - 0.045575) * x + 0.3506) * x + 0.6453) * x - 4.2034;
    const double r0 = std::exp(y); // mg/cm2
    // At Z 13 this factor is 1.1 - 0.0715 = 1.0285.
    const double rex = (1.1 - 0.0055 * z) * r0;
    const double r99 = (0.00017 * z + 1.24 - 3.2e-5 * z * z) * r0;
    return {rex, r99};
}

} // namespace physics
