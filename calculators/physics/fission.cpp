#include "calculators/physics/fission.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics {

namespace {
// Per parity class: the curvature energy h (MeV) of the inner barrier; each
// odd kind of nucleon raises the barrier by 0.43 MeV.
constexpr std::array<double, 3> CurvatureMeV{1.16, 1.0, 0.862};
constexpr double OddNucleonBarrierMeV = 0.43;
constexpr double RoundedTwoPi = 6.283185; // the page's own rounding of TwoPi
} // namespace

ShapeIsomerFission shapeIsomerFission(int Z, int A)
{
    Z = std::max(Z, 1);
    A = std::max(A, 1);
    const int N = A - Z > 0 ? A - Z : 0; // both at least 1: no overflow
    const int oddKinds = Z % 2 + N % 2;

    const double z = Z;
    const double a = A;
    const double n = N;
    // 0.72 Z^2/A^(1/3) over twice 17.64 A^(2/3) (1 - 1.87 I^2), I = (A - 2Z)/A.
    const double x = z * z / a * 0.5 / 17.64 * 0.72 / (1.0 - (a - 2.0 * z) * 1.87 * (a - 2.0 * z) / a / a);
    const double barrierMeV = x * (-49.4) - (n - 146.0) * 0.039 * (n - 146.0) + 46.0 + oddKinds * OddNucleonBarrierMeV;
    // Hill-Wheeler penetration of a parabolic barrier of curvature h.
    const double t = (std::exp(barrierMeV * (RoundedTwoPi / CurvatureMeV[oddKinds])) + 1.0) * 2.773e-21;
    return {static_cast<NucleonParity>(oddKinds), x, t};
}

} // namespace physics
