#include "calculators/physics/transitionrates.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// T1/2 = coefficient x A^powerA x E^powerE x scale seconds, E in MeV: for
// multipole order L, E^-(2L+1); A^(-2L/3) for EL, A^(-2(L-1)/3) for ML.
struct WeisskopfRow {
    double coefficient, powerA, powerE, scale;
};
// Weisskopf estimates for gamma-ray half-lives.
constexpr std::array<WeisskopfRow, MaxMultipoleOrder> ElectricRows{{
    {6.73, -2.0 / 3.0, -3, 1e-15},
    {9.37, -4.0 / 3.0, -5, 1e-9},
    {1.98, -2, -7, 0.01},
    {6.3, -8.0 / 3.0, -9, 10000},
    {2.83, -10.0 / 3.0, -11, 1e11},
}};
constexpr std::array<WeisskopfRow, MaxMultipoleOrder> MagneticRows{{
    {2.24, 0, -3, 1e-14},
    {3.12, -2.0 / 3.0, -5, 1e-8},
    {6.6, -4.0 / 3.0, -7, 0.01},
    {2.1, -2, -9, 100000},
    {9.43, -8.0 / 3.0, -11, 1e11},
}};

double halfLife(const WeisskopfRow &row, double A, double E)
{
    return row.coefficient * std::pow(A, row.powerA) * std::pow(E, row.powerE) * row.scale;
}

constexpr double Ln2 = 0.6931471805599453;
} // namespace

GammaHalfLives gammaHalfLives(double Z, double A, double energyMeV)
{
    Z = std::max(Z, 1.0);
    A = std::max(A, 1.0);
    const double e = std::max(energyMeV, 1e-8);
    GammaHalfLives r{};
    for (int l = 0; l < MaxMultipoleOrder; ++l) {
        r.electricS[l] = halfLife(ElectricRows[l], A, e);
        r.magneticS[l] = halfLife(MagneticRows[l], A, e);
    }
    r.weisskopfUnitE2b2 = 5.94e-6 * std::pow(A, 4.0 / 3.0);
    // Global predictions by Raman [Ra87, Ra89]: mean life of the 2+ state (E its energy),
    // and B(E2; up) from tau = 40.81e13 E(keV)^-5 / B(E2; up) ps.
    const double tauS = 125.0 * std::pow(e, -4) * std::pow(Z, -2) * std::pow(A, 0.69) * 1e-12;
    r.bE2UpE2b2 = std::pow(e, -5) * 4.082e14 * 1e-15 / tauS * 1e-12;
    r.halfLife2PlusS = Ln2 * tauS;
    return r;
}

} // namespace physics
