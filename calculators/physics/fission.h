// Fissility and spontaneous-fission half-life of fission shape isomers, after
// the empirical systematics of Metag [Me75].
#pragma once

namespace physics {

// Odd nucleon kinds: (Z mod 2) + (N mod 2).
enum class NucleonParity { EvenEven = 0, OddEven = 1, OddOdd = 2 };

struct ShapeIsomerFission {
    NucleonParity parity;
    double fissility; // X = E_Coulomb / (2 E_surface) of the spherical liquid drop
    double halfLifeS; // spontaneous fission from the isomer (infinite past the double range)
};

// Z and A are raised to at least 1; N = A - Z, or 0 when A is not above Z.
// Every product of Z, A and N is taken in double, so any int input is safe.
ShapeIsomerFission shapeIsomerFission(int Z, int A);

} // namespace physics
