// Elements and compounds: atomic weight from Z, the effective Z of a compound
// for beta absorption, and the most stable isobar of a mass number.
#pragma once

#include <array>

namespace physics {

// The atomic weight of element Z from the atomic-weight fit, Z raised to at
// least 2 (the fit holds for 2 < Z < 93 to about 3 %).
double atomicWeight(double Z);

// A compound of up to this many elements.
inline constexpr int CompoundElements = 5;

struct EffectiveZ {
    bool countOutOfRange; // the count asked for fewer than 1 or more than 5 elements
    int elementsUsed;     // 1 to 5: the count held to that range
    double zEff;
};

// Z(eff) = sum of a(i) Z(i), a(i) the fraction by weight of element Z(i), over
// the first `count` elements (held to 1 to 5). The weights are divided by their
// sum, so fractions, percentages and masses give the same result; atomic
// numbers and weights are used as given (all weights 0 give NaN).
EffectiveZ effectiveZ(int count, const std::array<double, CompoundElements> &z,
                      const std::array<double, CompoundElements> &weights);

struct MostStableIsobar {
    int z;         // Z + 0.5 truncated toward zero (the smallest int where that is no int)
    bool zIsInt;   // Z + 0.5 is a number whose truncation is an int, so z is that int
    double zOverA; // from the unrounded Z
};

// Z = (1 - 0.006 A^(2/3)) A / 2, a very approximate most stable Z of the
// isobars of mass number A; A is used as given.
MostStableIsobar mostStableIsobar(double A);

} // namespace physics
