#include "calculators/physics/betadecay.h"

#include "calculators/physics/numeric.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// Log-linear interpolation in Z between two table values.
double logLinear(double lower, double upper, double t)
{
    const double lnLower = std::log(lower);
    return std::exp(lnLower + (std::log(upper) - lnLower) * t);
}

// The log ft step both pages share: the partial half-life in seconds from the
// half-life, its unit and the branch, added as log10 to log f.
LogFt withLogFt(double logf, bool lowZCorrected, double branchPercent, double halfLife, HalfLifeUnit unit)
{
    const double p = std::max(branchPercent, 1e-8);
    const double t = std::max(halfLife, 1e-8) * secondsPer(unit) / std::min(p, 100.0) * 100.0;
    const double logft = std::log(t) / std::log(10.0) + logf;
    return {logf, logft, p > 100.0, lowZCorrected, logft > 6.0};
}
} // namespace

CaptureShellData captureShellData(double parentZ)
{
    const auto &table = CaptureTable5;
    const int last = static_cast<int>(table.size()) - 1;
    int i = 0;
    while (i < last - 1 && table[i + 1][0] < parentZ)
        ++i;
    const auto &lo = table[i];
    const auto &hi = table[i + 1];
    const double t = (parentZ - lo[0]) / (hi[0] - lo[0]);
    const auto v = [&](int column) { return logLinear(lo[column], hi[column], t); };
    return {v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
}

CaptureRatios captureRatios(double parentZ, double captureKeV)
{
    const CaptureShellData s = captureShellData(std::max(parentZ, 1.0));
    const double e = std::max(captureKeV, 1.0);
    // Powers of the energies above threshold as exp(n ln(...)): bases are positive here.
    const auto power = [](double base, double n) { return std::exp(n * std::log(base)); };
    CaptureRatios r;
    if (e > s.bindingKKeV) {
        r.l1kAllowed = s.l1kCoefficient * power(e - s.bindingL1KeV, 2) / power(e - s.bindingKKeV, 2);
        r.l1kUnique = s.l1kCoefficient * power(e - s.bindingL1KeV, 4) / power(e - s.bindingKKeV, 4);
    }
    if (e > s.bindingL1KeV) {
        r.l2l1 = s.l2l1Ratio;
        r.l3l1Unique = s.l3l1Coefficient * power(e - s.bindingL3KeV, 2) / power(e - s.bindingL1KeV, 4) * 1000000.0;
    }
    if (e > 2.0 * s.bindingL3KeV)
        r.mnl = s.mnlRatio;
    return r;
}

PositronRatios captureToPositronRatios(double daughterZ, double endPointKeV)
{
    const double z = std::max(daughterZ, 1.0);
    const double x = std::log(std::max(endPointKeV, 1e-6));
    std::array<double, 4> d{};
    for (std::size_t k = 0; k < d.size(); ++k) {
        const auto &e = PositronRatioCoefficients[k];
        d[k] = (((e[4] * z + e[3]) * z + e[2]) * z + e[1]) * z + e[0];
    }
    const double ec = std::exp(((d[2] + d[3] * x) * x + d[1]) * x + d[0]);
    // The K share of all captures, fitted in Z.
    return {ec / (1.069 + 0.0006069 * z + 1.7457e-05 * z * z), ec};
}

double secondsPer(HalfLifeUnit unit)
{
    switch (unit) {
    case HalfLifeUnit::Years: return 3.1557e7;
    case HalfLifeUnit::Days: return 86400.0;
    case HalfLifeUnit::Hours: return 3600.0;
    case HalfLifeUnit::Minutes: return 60.0;
    case HalfLifeUnit::Seconds: break;
    }
    return 1.0;
}

LogFt betaMinusLogFt(double daughterZ, double endPointKeV, double branchPercent, double halfLife, HalfLifeUnit unit)
{
    const double g = std::log(std::max(daughterZ, 1.0));
    std::array<double, 4> c{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto &a = LogfCoefficients31[i];
        c[i] = ((a[3] * g + a[2]) * g + a[1]) * g + a[0];
    }
    const double logf = PolyValue(std::log(std::max(endPointKeV, 1e-8)), 3, c.data());
    return withLogFt(logf, false, branchPercent, halfLife, unit);
}

LogFt captureLogFt(double daughterZ, double decayKeV, double branchPercent, double halfLife, HalfLifeUnit unit)
{
    const double z = std::max(daughterZ, 1.0);
    const double e = std::max(decayKeV, 1e-8);
    const auto &grid = LogfEnergiesKeV32;
    const int rows = static_cast<int>(LogfTable32.size());

    // Below Z = 40 and 1400 keV log f bends between the rows: the lower row
    // weighs ((Z_U - Z) / 10)^1.15 there.
    const double s = (e < 1400.0 && z < 40.0) ? 1.15 : 1.0;

    // Energy interval, linear in ln E; it is continued below 10 keV and above 10000 keV.
    int k = 0;
    while (k < LogfEnergyCount32 - 2 && grid[k + 1] < e)
        ++k;
    const double u = (std::log(e) - std::log(grid[k])) / (std::log(grid[k + 1]) - std::log(grid[k]));
    std::array<double, LogfTable32.size()> rowLogf{};
    for (int r = 0; r < rows; ++r) {
        const auto &v = LogfTable32[r];
        rowLogf[r] = v[1 + k] + (v[2 + k] - v[1 + k]) * u;
    }

    // Upper row in Z; above Z = 90 the rows 80 and 90 are continued.
    int upper = 0;
    while (upper < rows - 1 && LogfTable32[upper][0] < z)
        ++upper;
    const double d = LogfTable32[upper][0] - z;
    const double lu = rowLogf[upper];

    // Exactly one branch applies (a Z of a row reads that row; at Z = 10 there is
    // no row below to interpolate with).
    double logf = 0.0;
    bool lowZ = false;
    if (d == 0.0) {
        logf = lu;
    } else if (z < 10.0 && e >= 1400.0) {
        logf = lu;
    } else if (z >= 10.0) {
        logf = lu - std::pow(d / 10.0, s) * (lu - rowLogf[upper - 1]);
    } else {
        // Below Z = 10 and 1400 keV: the Z = 10 row corrected towards low Z.
        logf = ((0.0006000001 * e + 0.09000001 - 4.17e-7 * e * e) * ((10.0 - z) * 0.25) + 1.0) * lu;
        lowZ = true;
    }
    return withLogFt(logf, lowZ, branchPercent, halfLife, unit);
}

} // namespace physics
