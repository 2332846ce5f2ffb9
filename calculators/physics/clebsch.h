// Clebsch-Gordan (vector-coupling) coefficients of integer angular momenta.
#pragma once

namespace physics {

// The summation index k of Racah's formula runs within 0..ClebschMaxIndex, so a
// coefficient costs at most 101 terms; J1 + J2 - J3 up to 100 is the range of
// use, and within it every coefficient is complete.
inline constexpr int ClebschMaxIndex = 100;

// Past 170! the factorials of Racah's formula leave the double range; such
// coefficients are summed in exact integers instead, for J1 + J2 + J3 up to
// this bound (the integers then stay within about 2000 bits, and a coefficient
// costs well under a millisecond).
inline constexpr int ClebschMaxExactSum = 2000;

// (J1 M1 J2 M2 | J3 M3) by Racah's closed formula, every argument raised to at
// least 0 (a negative projection counts as 0, not as its magnitude).
// Combinations that admit no coefficient (triangle rule, |M| > J, M1 + M2 !=
// M3) give 0. NaN when the factorials overflow and J1 + J2 + J3 exceeds
// ClebschMaxExactSum.
double clebschGordan(int J1, int M1, int J2, int M2, int J3, int M3);

} // namespace physics
