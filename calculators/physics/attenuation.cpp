#include "calculators/physics/attenuation.h"

#include <cmath>

namespace physics {

namespace {

double gridKeV(int column)
{
    return HalfThicknessTable[0][column];
}

// Half-thickness of element row k (0 to 7), g/cm2, in grid column c (1 to 28).
double tableValue(int k, int column)
{
    return HalfThicknessTable[k + 1][column];
}

double rowZ(int k)
{
    return HalfThicknessTable[k + 1][0];
}

// Two grid points this close stand for one K edge.
constexpr double EdgePairSpacingKeV = 0.02;

// The photon energy's place on the grid: between column a and a + 1 at the fraction x
// of the way in ln E. The energy must lie on the grid.
struct EnergyGridPlace {
    int a;
    double x;
};

EnergyGridPlace placeOnEnergyGrid(double keV)
{
    int a = 1;
    while (a < HalfThicknessColumns - 1 && gridKeV(a + 1) < keV)
        ++a;
    const double lnA = std::log(gridKeV(a));
    return {a, (std::log(keV) - lnA) / (std::log(gridKeV(a + 1)) - lnA)};
}

// The row's half-thickness at the energy: ln H linear in ln E between the two columns.
double rowHalfThickness(int k, EnergyGridPlace at)
{
    const double lnLow = std::log(tableValue(k, at.a));
    return std::exp(lnLow + at.x * (std::log(tableValue(k, at.a + 1)) - lnLow));
}

bool onGrid(double keV)
{
    return keV >= gridKeV(1) && keV <= gridKeV(HalfThicknessColumns); // NaN is off
}

bool inRows(double Z)
{
    return Z >= rowZ(0) && Z <= rowZ(HalfThicknessRows - 1); // NaN is out
}

// Below its K edge a row absorbs less: the row is below it up to the table's edge point.
bool rowBelowEdge(int k, double keV)
{
    return keV <= TableKEdgeKeV(k);
}

// The half-thickness of one element at the energy, from the rows that bracket its Z.
// Between the rows ln D is interpolated with the weight ((Zu - Z)/(Zu - Zl))^s. Where the
// component's own K edge lies between those of its rows, the row on the wrong side of
// its edge is first moved across it by its jump.
double componentHalfThickness(double Z, double keV, double zExponent, const std::array<double, 8> &rowH,
                              bool &lowEnergy)
{
    int k = 0;
    while (rowZ(k) < Z)
        ++k;
    const double Zu = rowZ(k);
    double D = rowH[k];
    if (Z != Zu) {
        const double Zl = rowZ(k - 1);
        double fu = 1.0;
        double fl = 1.0;
        if (rowBelowEdge(k, keV)) {
            const double ownEdgeKeV = KEdgeEnergyFit(Z);
            if (keV > ownEdgeKeV)
                fu = EdgeFactors[k];
            if (!rowBelowEdge(k - 1, keV) && keV < ownEdgeKeV)
                fl = EdgeFactors[k - 1];
        }
        const double q = std::pow((Zu - Z) / (Zu - Zl), zExponent);
        const double lnUpper = std::log(fu * rowH[k]);
        D = std::exp(lnUpper + q * (std::log(rowH[k - 1] / fl) - lnUpper));
    }
    if (Z > 13.0 && keV < LowEnergyLimitFit(Zu))
        lowEnergy = true;
    return D;
}

} // namespace

double KEdgeEnergyFit(double Z)
{
    const double L = std::log(Z);
    return std::exp(((0.06585 * L - 0.681) * L + 4.488) * L - 7.708);
}

double LowEnergyLimitFit(double Z)
{
    const double L = std::log(Z);
    return std::exp(((0.005 * L + 0.11828) * L + 1.2774) * L - 5.573);
}

double TableKEdgeKeV(int k)
{
    for (int c = 1; c < HalfThicknessColumns; ++c) {
        if (gridKeV(c + 1) - gridKeV(c) < EdgePairSpacingKeV && tableValue(k, c + 1) < tableValue(k, c))
            return gridKeV(c);
    }
    return 0.0;
}

Attenuation attenuation(int components, const std::array<double, MaxAbsorberComponents> &z,
                        const std::array<double, MaxAbsorberComponents> &fraction, double photonKeV,
                        double densityGcm3, double thicknessGcm2)
{
    Attenuation r{};
    if (components < 1 || components > MaxAbsorberComponents) {
        r.error = true;
        return r;
    }
    r.components = components;
    const double rho = std::fmax(0.0001, densityGcm3);
    r.error = !onGrid(photonKeV);
    for (int n = 0; n < components; ++n)
        r.error = r.error || !inRows(z[n]);
    if (r.error)
        return r;

    std::array<double, MaxAbsorberComponents> f = fraction;
    if (components == 1)
        f[0] = 1.0;
    double sum = 0.0;
    for (int n = 0; n < components; ++n)
        sum += f[n];

    // Below 35 keV photoabsorption dominates and varies faster with Z.
    const double s = photonKeV < 35.0 ? 1.5 : 1.0;
    const EnergyGridPlace at = placeOnEnergyGrid(photonKeV);
    std::array<double, 8> rowH{};
    for (int k = 0; k < HalfThicknessRows; ++k)
        rowH[k] = rowHalfThickness(k, at);

    // Attenuation coefficients add by weight: 1/D = sum of w_n / D_n.
    double inverse = 0.0;
    for (int n = 0; n < components; ++n)
        inverse += f[n] / sum / componentHalfThickness(z[n], photonKeV, s, rowH, r.lowEnergy);
    const double D = 1.0 / inverse;
    if (!std::isfinite(D) || D == 0.0) {
        r.error = true;
        r.lowEnergy = false;
        return r;
    }
    r.halfThicknessGcm2 = D;
    r.halfThicknessMm = D * 10.0 / rho;
    r.transmittedFraction = std::exp(std::log(2.0) * (-thicknessGcm2 / D));
    return r;
}

ThicknessConversion convertThickness(ThicknessUnit typed, double thickness, double densityGcm3)
{
    if (!(densityGcm3 > 0.0))
        return {false, 0.0};
    if (typed == ThicknessUnit::Gcm2)
        return {true, thickness / densityGcm3 * 10.0};
    return {true, thickness * densityGcm3 / 10.0};
}

} // namespace physics
