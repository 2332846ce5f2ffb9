#include "calculators/physics/solidangle.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
constexpr double MilliSteradianPerSphere = 12566.37061435916; // 4 pi x 1000
constexpr double RoundedDegreesPerRadian = 57.2958;           // the page's own rounding of DegreesPerRadian

SolidAngle ofFraction(double fractionOfSphere)
{
    return {fractionOfSphere * MilliSteradianPerSphere, fractionOfSphere * 100};
}
} // namespace

SolidAngle solidAngleBetweenCones(double a1Deg, double a2Deg)
{
    return ofFraction((std::cos(a1Deg / RoundedDegreesPerRadian) - std::cos(a2Deg / RoundedDegreesPerRadian)) * -0.5);
}

SolidAngle solidAngleOfDisc(double distanceMm, double diameterMm)
{
    const double R = std::max(1e-9, distanceMm);
    const double D = std::max(1e-9, diameterMm);
    const double rim = std::sqrt(D * 0.25 * D + R * R); // source to the rim of the disc
    return ofFraction((1 - R / rim) * 0.5);
}

} // namespace physics
