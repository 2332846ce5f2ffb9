#include "calculators/physics/fermi.h"

#include "calculators/physics/constants.h"
#include "calculators/physics/systematics.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// F of one table row at x = ln E: exp of the quartic with the row's set for E.
double rowFermi(const std::array<double, FermiColumns> &row, double x, double energyKeV)
{
    const double *c = row.data() + (energyKeV > FermiSwitchKeV ? 6 : 1);
    return std::exp(c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * c[4]))));
}
} // namespace

double FermiFromTable(FermiKind kind, double Z, double energyKeV, FermiInterpolation how)
{
    // The Z column of the electron half serves both halves (they hold the same Z).
    int i = 0;
    while (i < FermiRowsPerKind - 2 && FermiCoefficients[i + 1][0] < Z)
        ++i;
    const int first = kind == FermiKind::Electron ? 0 : FermiRowsPerKind;
    const double x = std::log(energyKeV);
    const double lower = rowFermi(FermiCoefficients[first + i], x, energyKeV);
    const double upper = rowFermi(FermiCoefficients[first + i + 1], x, energyKeV);
    const double zLower = FermiCoefficients[i][0];
    const double zUpper = FermiCoefficients[i + 1][0];
    if (how == FermiInterpolation::LinearF)
        return (Z - zLower) * (upper - lower) / (zUpper - zLower) + lower;
    // ln of the rows' F, not their exponents: an F that underflowed stays 0.
    const double t = (Z - zLower) / (zUpper - zLower);
    const double lnLower = std::log(lower);
    return std::exp(lnLower + (std::log(upper) - lnLower) * t);
}

FermiPair fermiFunctions(double Z, double energyKeV)
{
    const double z = std::max(Z, 1.0);
    const double e = std::max(energyKeV, 1e-6);
    return {FermiFromTable(FermiKind::Electron, z, e), FermiFromTable(FermiKind::Positron, z, e)};
}

FermiPair pointNucleusFermi(double Z, double energyKeV)
{
    const double z = std::max(Z, 1.0);
    const double e = std::max(energyKeV, 1e-6);

    // Nuclear radius in reduced Compton wavelengths, from the atomic-weight fit.
    const double a = MassNumberFit(z);
    const double radius = NuclearRadiusPerCubeRootA * std::exp(std::log(a) * 0.3333333333333333);

    const double w = e / ElectronRestKeV + 1.0; // total energy, m c^2
    const double p = std::sqrt(w * w - 1.0);    // momentum, m c
    const double aZ = z * FineStructure;
    const double gamma = std::sqrt(1.0 - aZ * aZ);

    // Gamma(2 gamma + 1), fitted in Z.
    const double g = std::exp(((-4.96794e-05 - 2.94266e-09 * z) * z + 2.5156e-05) * z + 0.692961);

    // |Gamma(gamma + i y)|^2: Stirling's series with one correction term at
    // gamma + 1 + i y, divided by |gamma + i y|^2.
    const double y = aZ * w / p;
    const double q = (gamma + 1.0) * (gamma + 1.0) + y * y;
    const double lnG = (gamma + 0.5) * std::log(q) - 2.0 * y * std::atan(y / (gamma + 1.0)) - 2.0 * (gamma + 1.0)
                       + std::log(TwoPi) + (gamma + 1.0) / (6.0 * q) - std::log(gamma * gamma + y * y);
    const double modulus = std::exp(lnG);

    const double prefactor = 2.0 * (gamma + 1.0) * std::exp(std::log(2.0 * p * radius) * (2.0 * (gamma - 1.0)));
    const auto f = [&](double sign) {
        return prefactor * std::exp(sign * Pi * FineStructure * z * w / p) / g / g * modulus;
    };
    return {f(1.0), f(-1.0)};
}

} // namespace physics
