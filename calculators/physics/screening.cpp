#include "calculators/physics/screening.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
constexpr double PositronSetSwitchKeV = 100.0; // the b set above this energy ...
constexpr double PositronSetSwitchZ = 49.0;    // ... and above this Z

// y of the cubic ((c3 L + c2) L + c1) L + c0 whose c0 is at `c`, then y linear
// in Z between the first row whose successor's Z is at least Z and that
// successor (the last two rows above the table). Rows ascend in Z, column 0.
template <std::size_t Rows, std::size_t Columns>
double screeningExponent(const std::array<std::array<double, Columns>, Rows> &table, int firstCoefficient,
                         double Z, double energyKeV)
{
    std::size_t i = 0;
    while (i < Rows - 2 && table[i + 1][0] < Z)
        ++i;
    const double L = std::log(energyKeV);
    const auto cubic = [&](const std::array<double, Columns> &row) {
        const double *c = row.data() + firstCoefficient;
        return ((c[3] * L + c[2]) * L + c[1]) * L + c[0];
    };
    const double lower = cubic(table[i]);
    const double upper = cubic(table[i + 1]);
    return ((upper - lower) * (Z - table[i][0])) / (table[i + 1][0] - table[i][0]) + lower;
}
} // namespace

double NegatronScreeningFactor(double Z, double energyKeV)
{
    return 1.0 - std::exp(screeningExponent(NegatronScreeningCoefficients, 1, Z, energyKeV));
}

double PositronScreeningFactor(double Z, double energyKeV)
{
    const bool highSet = energyKeV > PositronSetSwitchKeV && Z > PositronSetSwitchZ;
    return std::exp(screeningExponent(PositronScreeningCoefficients, highSet ? 5 : 1, Z, energyKeV)) + 1.0;
}

double negatronScreeningCorrection(double Z, double energyKeV)
{
    return NegatronScreeningFactor(std::max(Z, 2.0), std::max(energyKeV, 0.001));
}

double positronScreeningCorrection(double Z, double energyKeV)
{
    return PositronScreeningFactor(std::max(Z, 2.0), std::max(energyKeV, 0.001));
}

} // namespace physics
