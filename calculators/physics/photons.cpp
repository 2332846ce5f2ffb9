#include "calculators/physics/photons.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
constexpr double RoundedElectronRestKeV = 511.0;    // the page's own rounding of ElectronRestKeV
constexpr double RoundedDegreesPerRadian = 57.2958; // the page's own rounding of DegreesPerRadian
} // namespace

Compton compton(double photonKeV, double angleDeg)
{
    const double e = std::max(photonKeV, 1e-4);
    const double theta = angleDeg / RoundedDegreesPerRadian;
    const double scattered = e / ((1.0 - std::cos(theta)) * e / RoundedElectronRestKeV + 1.0);
    const double t = e - scattered;
    const double p = std::sqrt((t + t) * RoundedElectronRestKeV + t * t); // electron momentum, keV/c
    // Momentum balance across the photon's direction: p sin(phi) = E' sin(theta).
    // With no recoil (theta a multiple of 360 degrees) the angle takes its limit,
    // 90 degrees; rounding can take the sine a hair past 1, which is held at 1.
    double phi = 90.0;
    if (p > 0.0) {
        const double s = std::clamp(scattered / p * std::sin(theta), -1.0, 1.0);
        phi = std::atan(s / std::sqrt(1.0 - s * s)) * RoundedDegreesPerRadian;
    }
    return {scattered, t, phi};
}

} // namespace physics
