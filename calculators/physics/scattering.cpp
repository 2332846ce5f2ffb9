/*
 * Computes the rms multiple-scattering angle as the square root of a base term p times a
 * logarithmic factor plus 11.51, then gives the angle in milliradians and in degrees.
 */
#include "calculators/physics/scattering.h"

#include <algorithm>
#include <cmath>

namespace physics {

MultipleScattering multipleScattering(double Z, double M, double Q, double energyMeV, double thicknessMgCm2)
{
    const double z = std::max(1.0, Z);
    const double m = std::max(1.0, M);
    const double q = std::max(1.0, Q);
    const double e = std::max(1e-8, energyMeV);
    const double t = std::max(1e-8, thicknessMgCm2);
    // p grows as Z(Z+1) Q^2 T / M and falls as 1/E^2.
    const double p = 3.93e-5 * z * (z + 1.0) * q * q * t / m / e / e;
    const double logFactor = std::log(std::pow(z, -1.6666666666666667) * 2.119 * (z + 1.0) * t / m);
    const double theta2 = (logFactor + 11.51) * p; // rad^2
    const double theta = std::sqrt(theta2);
    return {theta * 1000.0, theta * 57.3}; // the page's own rounding of DegreesPerRadian
}

} // namespace physics
