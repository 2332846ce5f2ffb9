// The modulus of the gamma function of a complex argument.
#pragma once

namespace physics {

struct GammaModulus {
    bool outsideDomain; // x <= 0 or y <= 0 as given; the modulus is computed all the same
    double modulus;     // |Gamma(x + iy)|
};

// |Gamma(x + iy)| for x > 0 and y > 0 by Stirling's series with one correction
// term, 1/(12 w), at w = z + 5, brought back with the recurrence
// Gamma(z) = Gamma(z + 5) / (z (z + 1) ... (z + 4)), as in D.H.Wilkinson, NIM 82
// (1970) 122, approximation B with N = 5. The first omitted term,
// 1/(360 w^3), bounds the relative error by about 2.3e-5. x and y are raised to
// 1e-10. The square of the modulus is formed first: moduli above about 1.34e154
// overflow to infinity, tiny ones underflow to 0.
GammaModulus gammaModulus(double x, double y);

} // namespace physics
