#include "calculators/physics/rutherford.h"

#include <algorithm>
#include <cmath>

namespace physics {

double rutherfordMbPerSr(double Z1, double M1, double energyMeV, double Z2, double M2, double angleDeg)
{
    Z1 = std::max(1.0, Z1);
    M1 = std::max(1.0, M1);
    energyMeV = std::max(1e-6, energyMeV);
    Z2 = std::max(1.0, Z2);
    M2 = std::max(1.0, M2);
    const double k = Z1 * Z2 / energyMeV;
    // The sine of the half angle; 57.296 is the page's own rounding of DegreesPerRadian.
    double s = std::sin(angleDeg * 0.5 / 57.296);
    if (std::fabs(s) < 1e-8)
        s = 1e-8; // forward scattering: very large but finite
    const double inverseSquare = (1 / s) * (1 / s);
    const double w = inverseSquare * inverseSquare;
    const double r = M1 / M2;
    // (e^2 / 4)^2 = (1.44 MeV fm / 4)^2 = 1.296 mb MeV^2
    return 1.296 * k * k * (w - 2 * r * r);
}

} // namespace physics
