// Clebsch-Gordan (vector-coupling) coefficients of integer angular momenta.
#pragma once

namespace physics {

// The summation index k of Racah's formula runs within 0..ClebschMaxIndex, so a
// coefficient costs at most 101 terms: J1 + J2 - J3 up to 100 is the range of
// use. A coupling whose sum would run past k = 100 (J1 + J2 - J3, J1 - M1 and
// J2 + M2 all above 100) has no value here.
inline constexpr int ClebschMaxIndex = 100;

// Past 170! the factorials of Racah's formula leave the double range; such
// coefficients are summed in exact integers instead, for J1 + J2 + J3 up to
// this bound (the integers then stay within about 2000 bits, and a coefficient
// costs well under a millisecond). Above it they have no value.
inline constexpr int ClebschMaxExactSum = 2000;

// (J1 M1 J2 M2 | J3 M3) by Racah's closed formula, every argument raised to at
// least 0 (a negative projection counts as 0, not as its magnitude).
// Combinations that admit no coefficient (triangle rule, |M| > J, M1 + M2 !=
// M3) give 0; NaN where the coefficient has no value here (see above).
double clebschGordan(int J1, int M1, int J2, int M2, int J3, int M3);

} // namespace physics
