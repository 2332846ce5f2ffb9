/*
 * Evaluates the element page's quartic fits at one atomic number. Z below 1 is raised to 1, Z
 * picks one of two coefficient sets, and the K-alpha energies follow as differences of the fitted
 * binding energies.
 */
#include "calculators/physics/atoms.h"

#include <algorithm>

namespace physics {

namespace {
// c0 + c1 Z + ... + c4 Z^4 by Horner's scheme from the highest power.
double quartic(const std::array<double, 5> &c, double z)
{
    return (((c[4] * z + c[3]) * z + c[2]) * z + c[1]) * z + c[0];
}
} // namespace

AtomicEnergies atomicEnergies(double Z)
{
    const double z = std::max(Z, 1.0);
    // Z = 50 still uses rows 0 to 5, while Z = 50.5 already uses rows 6 to 11.
    const std::size_t set = z <= 50.0 ? 0 : 6;
    const auto row = [&](std::size_t i) { return quartic(ElemFitCoefficients[set + i], z); };
    AtomicEnergies r{};
    r.uncertainBelow7 = z < 7.0;
    r.uncertainBelow15 = z > 6.0 && z < 15.0;
    r.bindingL1KeV = row(0);
    r.bindingL2KeV = row(1);
    r.bindingL3KeV = row(2);
    r.bindingKKeV = row(3);
    r.kBeta1KeV = row(4);
    r.fluorescenceYieldK = row(5);
    r.kAlpha1KeV = r.bindingKKeV - r.bindingL3KeV;
    r.kAlpha2KeV = r.bindingKKeV - r.bindingL2KeV;
    return r;
}

} // namespace physics
