// Nuclear systematics shared by several pages.
#pragma once

#include <array>

namespace physics {

// Atomic-weight fit A(Z) = exp(c0 + c1 L + c2 L^2 + c3 L^3), L = ln Z, about 3 %
// for 2 < Z < 93; the constant term first.
inline constexpr std::array<double, 4> MassNumberFitCoefficients{1.4594, 0.21579, 0.24867, -0.02225};

// The fit's correction factors, searched in this order; a Z matches only when
// it equals the whole number exactly.
struct MassNumberCorrection {
    double z;
    double factor;
};
inline constexpr std::array<MassNumberCorrection, 6> MassNumberFitCorrections{
    {{9, 1.047}, {11, 1.036}, {18, 1.065}, {20, 0.952}, {23, 1.035}, {34, 1.033}}};

// The atomic weight A (not rounded) of the element of atomic number Z; Z must
// be positive (callers bound it from below).
double MassNumberFit(double Z);

} // namespace physics
