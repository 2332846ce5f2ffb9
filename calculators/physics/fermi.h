// Fermi (Coulomb) functions F(Z, E) of allowed beta decay: the fitted table for
// nuclei of finite size with its two interpolations in Z, and the traditional
// point-nucleus function in closed form. Z is the atomic number of the daughter
// nucleus, E the kinetic energy of the electron or positron in keV.
#pragma once

#include <array>

namespace physics {

// One row: Z, then a0..a4 of ln F as a quartic in x = ln(E / keV) for E <= 2000 keV,
// then b0..b4 for E > 2000 keV (zeros where the fit has a lower degree).
inline constexpr int FermiColumns = 11;
inline constexpr int FermiRowsPerKind = 8; // Z = 1, 10, 20, 30, 50, 70, 90, 100
inline constexpr double FermiSwitchKeV = 2000.0;

// Fits to the Fermi functions of Behrens and Janecke [Be69]; rows 0-7 electrons
// (beta-), rows 8-15 positrons (beta+).
inline constexpr std::array<std::array<double, FermiColumns>, 2 * FermiRowsPerKind> FermiCoefficients{{
    {1, 0.3269, -0.12948, 0.019016, -0.00095348, 0, 0.0272646, -0.0004201, -9.5474e-06, 0, 0},
    {10, 2.08738, -0.57928, 0.0404785, 0.00305364, -0.000334, 0.11416, 0.043251, -0.0033661, 0, 0},
    {20, 2.80848, -0.404105, -0.068659, 0.019067, -0.0010833, 0.127189, 0.128762, -0.010038, 0, 0},
    {30, 3.33244, -0.300744, -0.11193, 0.023452, -0.0012114, 0.083368, 0.244539, -0.019246, 0, 0},
    {50, 4.38334, -0.319865, -0.091311, 0.016894, -0.0007709, 0.047726, 0.515291, -0.0424, 0, 0},
    {70, 5.51184, -0.38239, -0.058665, 0.0107613, -0.000491881, 0.515219, 0.738253, -0.066362, 0, 0},
    {90, 6.76374, -0.41807, -0.042962, 0.0086018, -0.00051951, 2.52482, 0.66674, -0.076984, 0, 0},
    {100, 7.4614, -0.437171, -0.035496, 0.0077881, -0.00057477, 4.4908, 0.42503, -0.071491, 0, 0},
    {1, -0.313382, 0.117663, -0.016218, 0.0007587, 0, -0.024786, 5.7346e-05, 2.31865e-05, 0, 0},
    {10, -3.84456, 1.534, -0.21992, 0.010662, 0, -0.053804, -0.041362, 0.002706, 0, 0},
    {20, -10.8276, 5.50759, -1.14606, 0.111243, -0.00421536, 0.230165, -0.15023, 0.00902366, 0, 0},
    {30, -12.1595, 4.7432, -0.65041, 0.029935, 0, 0.37228, -0.21268, 0.012221, 0, 0},
    {50, -22.5153, 8.92152, -1.22276, 0.056017, 0, -6.54927, 2.2527, -0.28514, 0.011719, 0},
    {70, -33.01442, 13.1511, -1.789534, 0.0810547, 0, -11.6324, 4.19548, -0.52875, 0.0214844, 0},
    {90, -42.6523, 16.9538, -2.2726, 0.10076, 0, -12.1595, 4.6966, -0.61494, 0.025391, 0},
    {100, -47.5832, 18.9583, -2.53152, 0.111491, 0, -16.05257, 6.25352, -0.81078, 0.033203, 0},
}};

enum class FermiKind {
    Electron, // beta-: rows 0-7
    Positron  // beta+: rows 8-15
};

// How F between two tabulated Z is found. Both use the pair of rows whose upper
// Z is the first at least Z (Z up to 10: rows 1 and 10; above 90: rows 90 and
// 100), continued along the same straight line outside 1..100.
enum class FermiInterpolation {
    LogF,   // ln F linear in Z, for a Z as typed (Fermi-function and spectrum-shape pages)
    LinearF // F itself linear in Z, for the integer Z of the Kurie plots
};

// F(Z, E) from the table; energyKeV must be above 0. Pure, any Z accepted. An
// energy so low that a row's exp(ln F) underflows gives 0 or NaN with LogF.
double FermiFromTable(FermiKind kind, double Z, double energyKeV,
                      FermiInterpolation how = FermiInterpolation::LogF);

struct FermiPair {
    double electron; // F(-)
    double positron; // F(+)
};

// F(Z, E) from the table (ln F interpolated), Z raised to at least 1 and E to
// at least 1e-6 keV.
FermiPair fermiFunctions(double Z, double energyKeV);

// The point-nucleus Fermi function
//   F = 2 (1 + gamma) (2 p R)^(2 gamma - 2) exp(+-pi y) |Gamma(gamma + i y)|^2 / Gamma(2 gamma + 1)^2,
// without screening or finite-size corrections; Z raised to at least 1 and E to
// at least 1e-6 keV. Z above 137 (alpha Z > 1) has no real gamma: both are NaN.
FermiPair pointNucleusFermi(double Z, double energyKeV);

} // namespace physics
