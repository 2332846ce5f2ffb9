// Screening of the Fermi function by the atomic electrons: the ratio of the
// screened to the unscreened Fermi function of allowed beta decay, for
// negatrons (beta-) and positrons (beta+). Z is the atomic number of the
// daughter nucleus, E the kinetic energy of the electron or positron in keV.
#pragma once

#include <array>

namespace physics {

// Rows {Z, a0, a1, a2, a3}: y = ln(1 - S) as a cubic in ln(E / keV).
// Fits to the screening corrections tabulated by Behrens and Janecke [Be69].
inline constexpr std::array<std::array<double, 5>, 5> NegatronScreeningCoefficients{{
    {10, -5.7046, 1.28, -0.38514, 0.024952},
    {30, -4.5982, -0.1851, 0.1766, -0.02585},
    {50, -3.529, -0.2721, 0.11183, -0.01394},
    {70, -3.1844, -0.2043, 0.08232, -0.01106},
    {90, -2.9835, -0.17543, 0.07325, -0.01046},
}};

// Rows {Z, a0..a3, b0..b3}: y = ln(S - 1) as a cubic in ln(E / keV). The a set
// serves every energy up to Z 49 and energies up to 100 keV above it, the b set
// energies above 100 keV for Z above 49 (zero in the rows up to Z 40).
// Fits to the screening corrections tabulated by Behrens and Janecke [Be69].
inline constexpr std::array<std::array<double, 9>, 11> PositronScreeningCoefficients{{
    {5, -0.32195, -1.4775, 0.0646275, 0, 0, 0, 0, 0},
    {10, 1.49963, -1.754, 0.086511, 0, 0, 0, 0, 0},
    {20, 2.7958, -1.46326, -0.047488, 0.01248, 0, 0, 0, 0},
    {30, 4.5039, -1.883, 0.0299, 0.0062473, 0, 0, 0, 0},
    {40, 6.3817, -2.52859, 0.14141, -0.0010956, 0, 0, 0, 0},
    {50, 9.72267, -4.36306, 0.54173, -0.03115, 4.8186, -1.3046, -0.09413, 0.012908},
    {60, 14.01361, -6.85042, 1.07656, -0.07017, 7.2976, -2.32484, 0.07168, 0.003418},
    {70, 18.38453, -9.345, 1.5996, -0.10748, 6.5348, -1.6554, -0.054035, 0.0104167},
    {80, 23.191, -12.1048, 2.17141, -0.147695, 9.04359, -2.76463, 0.1324, -0.0004783},
    {90, 28.4667, -15.1477, 2.7969, -0.191278, 8.3353, -2.1323, 0.0080377, 0.00681},
    {100, 33.983, -18.3078, 3.4377, -0.235332, 9.6754, -2.6172, 0.080466, 0.0027685},
}};

// The factor S = 1 - exp(y) by which the negatron Fermi function is screened;
// y linear in Z between the two rows around Z, continued along the end pairs
// outside 10..90. No bounds of its own: energyKeV must be above 0.
double NegatronScreeningFactor(double Z, double energyKeV);

// The factor S = 1 + exp(y) for positrons, over the positron rows (continued
// outside 5..100); the b set when E > 100 keV and Z > 49, both strictly.
double PositronScreeningFactor(double Z, double energyKeV);

// The correction factors as the screening pages give them: Z raised to at
// least 2 and E to at least 0.001 keV first; no upper bound.
double negatronScreeningCorrection(double Z, double energyKeV);
double positronScreeningCorrection(double Z, double energyKeV);

} // namespace physics
