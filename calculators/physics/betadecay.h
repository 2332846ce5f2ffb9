// Electron capture and beta decay: capture ratios between atomic shells, the
// electron-capture to positron ratio, and log f / log ft of allowed transitions.
#pragma once

#include <array>
#include <optional>

namespace physics {

// ---- Capture ratios between shells --------------------------------------------

// Columns: Z of the parent, B(K), B(L1), B(L3) in keV, the L1/K coefficient, the
// L3/L1 coefficient, the L2/L1 ratio and the (M + N + ...)/L ratio.
// Procedure and data of the Table of Isotopes (1978), p.576.
inline constexpr std::array<std::array<double, 8>, 12> CaptureTable5{{
    {15, 2.15, 0.19, 0.135, 0.079, 0.0017, 0.0017, 0.025},
    {20, 4.04, 0.44, 0.347, 0.084, 0.0028, 0.003, 0.05},
    {25, 6.54, 0.77, 0.641, 0.088, 0.0043, 0.0047, 0.086},
    {30, 9.66, 1.194, 1.02, 0.093, 0.006, 0.007, 0.113},
    {35, 13.47, 1.78, 1.55, 0.098, 0.0078, 0.0097, 0.137},
    {40, 18, 2.53, 2.22, 0.104, 0.01, 0.013, 0.158},
    {50, 29.2, 4.47, 3.93, 0.114, 0.0142, 0.022, 0.193},
    {60, 43.6, 7.13, 6.21, 0.125, 0.0186, 0.0345, 0.222},
    {70, 61.3, 10.49, 8.94, 0.137, 0.0225, 0.0525, 0.247},
    {80, 83.1, 14.84, 12.28, 0.15, 0.0252, 0.077, 0.267},
    {90, 109.65, 20.47, 16.3, 0.167, 0.027, 0.11, 0.282},
    {100, 143.1, 27.7, 20.9, 0.181, 0.029, 0.155, 0.3},
}};

// The table's quantities at a Z, interpolated log-linearly in Z.
struct CaptureShellData {
    double bindingKKeV, bindingL1KeV, bindingL3KeV;
    double l1kCoefficient, l3l1Coefficient, l2l1Ratio, mnlRatio;
};
// Z below 15 extends the interval 15-20, Z above 100 the interval 90-100.
CaptureShellData captureShellData(double parentZ);

// A ratio is empty where the capture energy does not exceed its threshold: the
// capture from the inner shell is closed and the ratio is infinite.
struct CaptureRatios {
    std::optional<double> l1kAllowed; // L1/K, allowed and non-unique first-forbidden (E > B(K))
    std::optional<double> l1kUnique;  // L1/K, unique first-forbidden (E > B(K))
    std::optional<double> l2l1;       // L2/L1 (E > B(L1))
    std::optional<double> l3l1Unique; // L3/L1, unique first-forbidden only (E > B(L1))
    std::optional<double> mnl;        // (M + N + ...)/L (E > 2 B(L3))
};

// Z of the parent raised to at least 1, the capture energy to at least 1 keV.
CaptureRatios captureRatios(double parentZ, double captureKeV);

// ---- Electron capture against positron emission --------------------------------

// d0..d3 of ln(EC/beta+) as a cubic in ln(E / keV), each a quartic in Z (constant
// term first); a fit compared with Gove and Martin [NDT 10, 206 (1971)].
inline constexpr std::array<std::array<double, 5>, 4> PositronRatioCoefficients{{
    {17.9158, 1.03634, -0.015271, 0.000167537, -6.95915e-07},
    {-4.49856, -0.234196, 0.003486, -4.1263e-05, 1.78095e-07},
    {0.158161, 0.0279953, -0.00047136, 5.6809e-06, -2.46707e-08},
    {-0.0053691, -0.00110593, 2.054e-05, -2.49394e-07, 1.09516e-09},
}};

struct PositronRatios {
    double kCaptureToPositron; // K capture / positron emission
    double captureToPositron;  // all electron capture / positron emission
};

// Allowed transitions; Z of the daughter raised to at least 1, the positron
// end-point energy to at least 1e-6 keV. The fit overflows to infinity at the
// lowest energies for Z of about 102 to 115.
PositronRatios captureToPositronRatios(double daughterZ, double endPointKeV);

// ---- log f and log ft -------------------------------------------------------------

enum class HalfLifeUnit { Years, Days, Hours, Minutes, Seconds };

// Seconds in one unit; the year is taken as 3.1557e7 s (not 365.25 d = 3.15576e7 s).
double secondsPer(HalfLifeUnit unit);

// log f of allowed beta- decay: c_i (i = 0..3) of a cubic in ln(E / keV), each a
// cubic in ln Z (constant term first); a fit to Gove and Martin [ndt 10 (1971) 206].
inline constexpr std::array<std::array<double, 4>, 4> LogfCoefficients31{{
    {-17.2, 7.9015, -2.54, 0.28482},
    {3.31368, -2.06273, 0.703822, -0.075039},
    {-0.364018, 0.387961, -0.142528, 0.016},
    {0.0278071, -0.026519, 0.0098854, -0.00113772},
}};

// log f of allowed EC + beta+ decay over the total decay energy (keV) and the Z of
// the daughter, after the tables of Gove and Martin [ndt 10 (1971) 206].
inline constexpr int LogfEnergyCount32 = 22;
inline constexpr std::array<double, LogfEnergyCount32> LogfEnergiesKeV32{
    10, 20, 30, 60, 100, 200, 300, 600, 1000, 1100, 1200, 1300, 1400, 1500, 1700, 2000, 2500, 3000, 4000, 6000, 8000, 10000};
// Each row: its Z, then log f at each grid energy.
inline constexpr std::array<std::array<double, 1 + LogfEnergyCount32>, 9> LogfTable32{{
    {10, -5.96, -5.32, -4.96, -4.34, -3.90, -3.29, -2.94, -2.33, -1.89, -1.80, -1.66, -1.38, -1.04, -0.71, -0.15, 0.48, 1.23, 1.77, 2.55, 3.57, 4.25, 4.77},
    {20, -5.36, -4.55, -4.13, -3.47, -3.01, -2.39, -2.03, -1.43, -0.98, -0.90, -0.81, -0.72, -0.60, -0.45, -0.09, 0.44, 1.15, 1.69, 2.47, 3.49, 4.17, 4.69},
    {30, -5.42, -4.26, -3.73, -2.97, -2.47, -1.83, -1.45, -0.85, -0.40, -0.32, -0.24, -0.16, -0.09, 0.00, 0.19, 0.55, 1.14, 1.64, 2.41, 3.42, 4.10, 4.62},
    {40, -5.04, -4.29, -3.59, -2.64, -2.09, -1.41, -1.03, -0.40, 0.05, 0.13, 0.21, 0.28, 0.35, 0.42, 0.56, 0.79, 1.23, 1.66, 2.38, 3.37, 4.04, 4.56},
    {50, -4.79, -3.98, -3.56, -2.45, -1.80, -1.06, -0.67, -0.03, 0.43, 0.52, 0.59, 0.67, 0.73, 0.80, 0.92, 1.10, 1.42, 1.75, 2.38, 3.33, 4.00, 4.51},
    {60, -4.66, -3.70, -3.24, -2.36, -1.58, -0.76, -0.35, 0.31, 0.78, 0.87, 0.94, 1.02, 1.08, 1.15, 1.26, 1.42, 1.68, 1.94, 2.45, 3.32, 3.97, 4.47},
    {70, -4.50, -3.48, -2.96, -2.20, -1.43, -0.50, -0.06, 0.63, 1.11, 1.19, 1.27, 1.35, 1.41, 1.48, 1.59, 1.74, 1.97, 2.18, 2.60, 3.36, 3.96, 4.45},
    {80, -4.25, -3.32, -2.71, -1.89, -1.29, -0.27, 0.25, 0.94, 1.42, 1.51, 1.59, 1.67, 1.74, 1.80, 1.91, 2.06, 2.28, 2.46, 2.81, 3.45, 3.99, 4.45},
    {90, -4.10, -3.12, -2.52, -1.58, -1.02, -0.05, 0.48, 1.24, 1.74, 1.83, 1.91, 1.99, 2.06, 2.12, 2.24, 2.39, 2.59, 2.77, 3.07, 3.60, 4.07, 4.48},
}};

struct LogFt {
    double logf;
    double logft;
    bool branchAbove100; // P > 100 %: computed with 100 %
    bool lowZCorrected;  // EC + beta+ only: log f from the correction below Z = 10, may not be accurate
    bool logftAbove6;    // the transition may not be allowed
};

// Allowed beta- transition: Z of the daughter raised to at least 1; end-point
// energy (keV), branch (%) and half-life of the mother (in `unit`) to at least 1e-8.
LogFt betaMinusLogFt(double daughterZ, double endPointKeV, double branchPercent, double halfLife, HalfLifeUnit unit);

// Allowed EC + beta+ transition, the same bounds; decayKeV is the total
// electron-capture energy. Z and E beyond the table extend its last intervals
// (E below 10 keV the first one).
LogFt captureLogFt(double daughterZ, double decayKeV, double branchPercent, double halfLife, HalfLifeUnit unit);

} // namespace physics
