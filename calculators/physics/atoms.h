// Atoms: electron binding energies, K X-ray energies and the K fluorescence yield.
#pragma once

#include <array>

namespace physics {

// Quartic fits in Z of the element page, c0 to c4 (coefficients of Z^0 to Z^4):
// rows 0 to 5 for Z <= 50, rows 6 to 11 for Z > 50, each set in the order
// B(L1), B(L2), B(L3), B(K), K(beta-1) in keV, and the K fluorescence yield.
// The page's own fits for Z about 15 to 95, mostly better than 0.1 keV.
inline constexpr std::array<std::array<double, 5>, 12> ElemFitCoefficients{{
    {{-0.44, 0.0586, -0.0023, 8.81e-5, -5.26e-7}},
    {{-0.46, 0.0623, -0.002869, 0.000102, -6.52e-7}},
    {{-0.53, 0.074, -0.003526, 0.000118, -8.21e-7}},
    {{0.0322, -0.00680333, 0.00848251, 9.91488e-5, -6.65638e-7}},
    {{0.047, -0.0358, 0.0117117, -6.1e-6, 2.73e-7}},
    {{1.046, -0.16955, 0.00952, -0.00018868, 1.2922e-6}},
    {{-5.77, 0.2424, -0.001986, 2.01e-5, 8.94e-8}},
    {{3.32, -0.2846, 0.009058, -8.25e-5, 4.371e-7}},
    {{4.31, -0.2851, 0.007632, -5.16e-5, 2.04e-7}},
    {{-14.46, 0.6471, 0.001029, 5.75e-5, 2.384e-7}},
    {{-134, 7.058, -0.1246, 0.0011172, -3.0518e-6}},
    {{-0.132, 0.0359, -0.00039243, 1.4525e-6, 0}},
}};

struct AtomicEnergies {
    bool uncertainBelow7;   // Z < 7: B(K) uncertain by more than 10 %
    bool uncertainBelow15;  // 6 < Z < 15: B(K) uncertain by less than 10 %
    double bindingL1KeV;
    double bindingL2KeV;
    double bindingL3KeV;
    double bindingKKeV;
    double kBeta1KeV;       // a fit of its own, not a difference of binding energies
    double fluorescenceYieldK; // not limited to 0..1 outside the fits' range
    double kAlpha1KeV;      // B(K) - B(L3)
    double kAlpha2KeV;      // B(K) - B(L2)
};

// The element of atomic number Z (not rounded; raised to at least 1).
AtomicEnergies atomicEnergies(double Z);

} // namespace physics
