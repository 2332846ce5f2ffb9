/*
 * Computes E0 conversion electronic factors in two ways, the E0/E2 competition quantities, and the
 * internal-pair-formation rate, each function stateless and working only on its clamped scalar
 * inputs. e0FactorsFromTables evaluates the quadratic ln Omega fits of the two OmegaTable42 rows
 * that gridInterval picks around Z, interpolates them in Z, and above 2500 keV rescales them by a
 * Fermi-function and kinematic ratio. e0FactorsFromFormulae builds the K factor from a
 * finite-radius Fermi function, with the radius taken from the mass-number fit, and derives L1 and
 * L2 from it through closed-form ratios. pairFormation checks Z and the pair threshold, then
 * multiplies Wilkinson's energy polynomial by ipfChargeFactor.
 */
#include "calculators/physics/monopole.h"

#include "calculators/physics/constants.h"
#include "calculators/physics/numeric.h"
#include "calculators/physics/systematics.h"

#include <algorithm>
#include <cmath>

namespace physics {

// Fits to the E0 electronic factors tabulated by Bell et al. [be70], valid to 2.5 MeV.
constexpr std::array<std::array<double, 10>, 8> OmegaTable42{{
    {30, 20.4205, -1.58594, 0.198488, 17.6365, -1.42825, 0.184918, 4.7185, 0.166064, 0.108297},
    {40, 22.6008, -1.66814, 0.203331, 20.4791, -1.69714, 0.205023, 7.93551, 0.00238287, 0.116112},
    {50, 24.53, -1.71336, 0.204211, 22.5111, -1.73646, 0.205202, 10.9843, -0.160106, 0.123915},
    {60, 26.1687, -1.71525, 0.201627, 24.2325, -1.72362, 0.200791, 13.7268, -0.286516, 0.128366},
    {70, 27.6128, -1.67318, 0.195416, 25.7495, -1.66186, 0.192329, 16.2753, -0.374034, 0.12908},
    {80, 28.9547, -1.5955, 0.185961, 27.1119, -1.54559, 0.178921, 18.6776, -0.411643, 0.124904},
    {90, 30.3724, -1.5244, 0.175774, 28.2794, -1.35221, 0.158204, 20.8835, -0.368853, 0.112815},
    {100, 31.3418, -1.30316, 0.153061, 29.003, -0.984367, 0.120947, 22.6764, -0.151425, 0.083746},
}};

// High-energy fits to the beta-minus Fermi functions of [be69].
constexpr std::array<std::array<double, 4>, 4> FermiTable42{{
    {30, 0.083368, 0.244539, -0.019246},
    {50, 0.0477256, 0.515291, -0.0423982},
    {70, 0.515219, 0.738253, -0.066362},
    {90, 2.52482, 0.66674, -0.076984},
}};

// Charge correction to Wilkinson's formulae for internal pair formation [wi69].
constexpr std::array<std::array<double, 11>, 9> IPFTable44{{
    {1.0172, 1.0151, 1.0137, 1.0126, 1.0118, 1.0111, 1.0102, 1.0094, 1.0084, 1.0076, 1.0071},
    {1.0619, 1.0569, 1.0526, 1.0487, 1.0456, 1.0428, 1.0392, 1.0356, 1.0314, 1.0284, 1.026},
    {1.116, 1.114, 1.116, 1.108, 1.101, 1.095, 1.0866, 1.0781, 1.0684, 1.0613, 1.0558},
    {1.19, 1.201, 1.204, 1.192, 1.181, 1.169, 1.154, 1.138, 1.119, 1.106, 1.096},
    {1.393, 1.458, 1.466, 1.448, 1.431, 1.402, 1.362, 1.32, 1.272, 1.239, 1.213},
    {1.732, 1.877, 1.921, 1.902, 1.852, 1.799, 1.709, 1.616, 1.514, 1.443, 1.39},
    {3.153, 3.819, 4.066, 4.054, 3.849, 3.594, 3.213, 2.825, 2.427, 2.173, 1.991},
    {7.861, 10.8, 12.07, 11.93, 11.02, 9.671, 7.831, 6.181, 4.656, 3.788, 3.219},
    {31.39, 48.71, 56.18, 54.29, 48.63, 37.94, 26.49, 17.7, 11, 7.774, 5.916},
}};

namespace {

constexpr double RoundedElectronRestKeV = 511.0; // the pages' own rounding of ElectronRestKeV

// Total energy W (in electron rest energies) and momentum p (in m c) of an
// electron of kinetic energy eKeV.
struct Electron {
    double W;
    double p;
};
// With eKeV of at least 1e-10, W is at least 1, so p is real; for example 511 keV gives W = 2 and
// p = sqrt(3), about 1.732.
Electron electron(double eKeV)
{
    const double W = eKeV / RoundedElectronRestKeV + 1.0;
    return {W, std::sqrt(W * W - 1.0)};
}

} // namespace

E0ElectronicFactors e0FactorsFromTables(double Z, double energyKeV)
{
    Z = std::max(1.0, Z);
    const double E = std::max(1e-10, energyKeV);
    constexpr double FitLimitKeV = 2500.0;

    const int i = gridInterval(static_cast<int>(OmegaTable42.size()), Z, [](int j) { return OmegaTable42[j][0]; });
    const auto &lower = OmegaTable42[i];
    const auto &upper = OmegaTable42[i + 1];
    // The energy is capped at 2500 keV, so the fits are never evaluated beyond their range; higher
    // energies are handled by the scaling further down. t is the linear weight in Z, for example
    // 0.5 for Z = 45 between the rows 40 and 50.
    const double u = std::log(std::min(E, FitLimitKeV));
    const double t = (Z - lower[0]) / (upper[0] - lower[0]);
    std::array<double, 3> omega{};
    // s = 0, 1, 2 selects K, L1 and L2, whose coefficient triples start at columns 1, 4 and 7 of a
    // row.
    for (int s = 0; s < 3; ++s) {
        const double *a = &lower[1 + 3 * s];
        const double *b = &upper[1 + 3 * s];
        const double lnLower = a[0] + a[1] * u + a[2] * u * u;
        const double lnUpper = b[0] + b[1] * u + b[2] * u * u;
        omega[s] = std::exp(lnLower + (lnUpper - lnLower) * t);
    }

    // The factor 1.04 applies for Z from 52 to 56 and scales all three shells alike, so it cancels
    // in the ratios computed below.
    double h = std::abs(Z - 54.0) <= 2.0 ? 1.04 : 1.0;
    if (E > FitLimitKeV) {
        // Above the fits the energy dependence is that of the Fermi function and
        // of the electron's momentum and total energy, relative to 2500 keV.
        const Electron e = electron(E);
        const Electron e2500 = electron(FitLimitKeV);
        // 137.06 for 1 / FineStructure is the page's own value.
        const double gamma = std::sqrt(1.0 - (Z / 137.06) * (Z / 137.06));
        const int b = gridInterval(static_cast<int>(FermiTable42.size()), Z, [](int j) { return FermiTable42[j][0]; });
        const auto lnF = [&](int row, double x) {
            const auto &c = FermiTable42[row];
            const double v = std::log(x);
            return c[1] + c[2] * v + c[3] * v * v;
        };
        const auto fermi = [&](double x) {
            const double lnLower = lnF(b, x);
            // The division by 20 is the spacing of the FermiTable42 rows.
            return std::exp(lnLower + (lnF(b + 1, x) - lnLower) * (Z - FermiTable42[b][0]) / 20.0);
        };
        // S tends to 1 as E approaches 2500 keV, so the factors run on continuously from the
        // capped fits.
        const double S = fermi(E) / fermi(FitLimitKeV) * ((gamma + e.W) * e.p / e2500.p / (gamma + e2500.W));
        h = S * h;
    }

    E0ElectronicFactors r{};
    r.kPerS = h * omega[0];
    r.l1PerS = h * omega[1];
    r.l2PerS = h * omega[2];
    // Because h multiplies all three factors, these ratios depend only on the fits; l2ToL1 comes
    // out as l2PerS / l1PerS.
    r.kToL1 = r.kPerS / r.l1PerS;
    r.l2ToL1 = 1.0 / (r.l1PerS / r.l2PerS);
    r.kToL1PlusL2 = r.kPerS / (r.l1PerS + r.l2PerS);
    return r;
}

E0ElectronicFactors e0FactorsFromFormulae(double Z, double energyKeV)
{
    Z = std::max(1.0, Z);
    const double E = std::max(1e-10, energyKeV);
    // Products of the fine-structure constant, as stored.
    constexpr double TwoAlpha = 0.014594705041011121;
    constexpr double PiAlpha = 0.022925304299600106; // pi taken as 3.141592
    constexpr double AlphaSquaredOver36 = 1.4792042724591348e-06;
    constexpr double PerSecond = 7.776e20;

    // Only the fit's correction for fluorine applies here.
    static_assert(MassNumberFitCorrections[0].z == 9.0);
    // Only an exact Z of 9 receives the fluorine correction; a non-integer Z near 9 keeps the
    // plain fit.
    double A = std::exp(PolyValue(std::log(Z), 3, MassNumberFitCoefficients.data()));
    if (Z == 9.0)
        A *= MassNumberFitCorrections[0].factor;
    const double R = NuclearRadiusPerCubeRootA * std::pow(A, 0.3333333333333333);

    const auto [W, p] = electron(E);
    const double aZ = FineStructure * Z;
    const double gamma = std::sqrt(1.0 - aZ * aZ);
    const double y = aZ * W / p;
    const double m = std::exp(PolyValue(Z, 3, GammaFit43.data()));

    // |Gamma(gamma + i y)|^2 by Stirling's series with one correction term,
    // taken at gamma + 1 + i y and divided by |gamma + i y|^2.
    const double x = gamma + 1.0;
    const double r2 = x * x + y * y;
    // The ln 6.2832 term stands for ln 2 pi. Subtracting ln |gamma + i y|^2 uses Gamma(z + 1) = z
    // Gamma(z) to return from gamma + 1 + i y to gamma + i y.
    const double lnG = (gamma + 0.5) * std::log(r2) - 2.0 * y * std::atan(y / x) - 2.0 * x + std::log(6.2832)
        + x / (6.0 * r2) - std::log(gamma * gamma + y * y);
    const double G = std::exp(lnG);

    // Fermi function with a finite nuclear radius.
    const double F0 = std::pow(2.0 * p * R, 2.0 * gamma - 2.0) * (2.0 * (gamma + 1.0)) * std::exp(PiAlpha * Z * W / p)
        * G / m / m;
    const double omegaK = std::pow(TwoAlpha * Z * R, 2.0 * gamma + 2.0)
        * ((gamma + 1.0) * AlphaSquaredOver36 / m * p * (gamma + W) / FineStructure / Z) * F0 * PerSecond;

    // Since 0 < gamma < 1 for allowed Z, b lies between sqrt 2 and 2, so (2 - b) stays positive. W
    // - gamma is positive because W is at least 1.
    const double b = std::sqrt(2.0 * gamma + 2.0);
    const double C = std::pow(b, 2.0 * gamma + 2.0) * (2.0 * (b + 1.0)) / (b + 2.0) / (2.0 * gamma + 1.0); // K / L1
    const double D = (b - 1.0) * (b + 2.0) * (gamma + W) / ((2.0 - b) * (b + 1.0) * (W - gamma));       // L1 / L2

    E0ElectronicFactors r{};
    r.kPerS = omegaK;
    // L1 and L2 follow from K through the ratios, so kToL1PlusL2 works out to C D / (D + 1)
    // whatever omegaK is.
    r.l1PerS = omegaK / C;
    r.l2PerS = r.l1PerS / D;
    r.kToL1 = C;
    r.l2ToL1 = 1.0 / D;
    r.kToL1PlusL2 = r.kPerS / (r.l1PerS + r.l2PerS);
    return r;
}

E0E2Competition e0e2Competition(double intensityKE2, double gammaMeV, double intensityKE0, double halfLifeS,
                                double omegaKPerS, double alphaKE2, double massNumber)
{
    // Every input is raised to a positive floor, so none of the divisions below can be by zero.
    constexpr double Tiny = 1e-40;
    const double A = std::max(1.0, massNumber);
    const double E = std::max(Tiny, gammaMeV);
    const double omega = std::max(Tiny, omegaKPerS);
    const double I0 = std::max(Tiny, intensityKE0);
    const double I2 = std::max(Tiny, intensityKE2);
    const double alpha = std::max(Tiny, alphaKE2);
    const double T = std::max(Tiny, halfLifeS);

    // P = A^(4/3) and Q = E^5 are each used twice: P in X and in rho2, Q in X and in B(E2).
    const double P = std::pow(A, 4.0 / 3.0);
    const double Q = std::pow(E, 5.0);
    E0E2Competition r{};
    r.xE0E2 = P * 2.56e9 * Q * I0 * alpha / I2 / omega;
    r.bE2E2b2 = 56.4 / T / Q * 1e-15;
    // e^2 R^4 = 2.074e-4 A^(4/3) e^2 b^2 with R = 1.2 A^(1/3) fm.
    r.rho2 = r.bE2E2b2 * r.xE0E2 / 2.074e-4 / P;
    // Both single-particle values scale as A^(-2/3); for example A = 8 gives S = 0.25,
    // rho2SingleParticle = 0.125 and xSingleParticle = 4.25.
    const double S = std::pow(A, -2.0 / 3.0);
    r.rho2SingleParticle = S * 0.5;
    r.xSingleParticle = S * 17.0;
    return r;
}

double ipfChargeFactor(double Z, double k)
{
    // Each row's factor at k: ln c linear in ln k across the column interval.
    const int j = gridInterval(static_cast<int>(IPFGridK44.size()), k, [](int n) { return IPFGridK44[n]; });
    const double lnKlo = std::log(IPFGridK44[j]);
    const double t = (std::log(k) - lnKlo) / (std::log(IPFGridK44[j + 1]) - lnKlo);
    // lnFactorAtK reuses the same column interval j and weight t for every row, so the two rows
    // bracketing Z are read at the same k.
    const auto lnFactorAtK = [&](int row) {
        const double lnLo = std::log(IPFTable44[row][j]);
        return lnLo + t * (std::log(IPFTable44[row][j + 1]) - lnLo);
    };

    const int i = gridInterval(static_cast<int>(IPFGridZ44.size()), Z, [](int n) { return IPFGridZ44[n]; });
    const double u = (Z - IPFGridZ44[i]) / (IPFGridZ44[i + 1] - IPFGridZ44[i]);
    // The Z weight is bent by the power 1.15. For Z = 25 between the rows 20 and 30, u = 0.5 and s
    // is about 0.4506, so the result leans towards the lower row.
    const double s = std::pow(u, 1.15);
    const double lnLo = lnFactorAtK(i);
    return std::exp(lnLo + s * (lnFactorAtK(i + 1) - lnLo));
}

PairFormation pairFormation(double Z, double massNumber, double e0KeV)
{
    Z = std::max(1.0, Z);
    const double M = std::max(1.0, massNumber);
    const double E0 = std::max(1e-10, e0KeV);
    PairFormation r{};
    // On either early return, energyFactor, chargeFactor and omegaPiPerS stay at zero from the
    // value initialisation.
    if (Z < 5.0 || Z > 104.0) {
        r.zOutsideRange = true;
        return r;
    }
    if (E0 < 2.0 * RoundedElectronRestKeV) {
        r.belowThreshold = true;
        return r;
    }
    const double k = E0 / RoundedElectronRestKeV;
    // w runs from 0 at threshold (k = 2) towards 1, and the polynomial in w is evaluated in Horner
    // form. At threshold, the factor (k - 2)^3 below makes Omega-pi vanish.
    const double w = (k - 2.0) / (k + 2.0);
    r.energyFactor = 1.178 * (((((0.0098 * w - 0.0156) * w + 0.0625) * w - 0.125) * w - 0.25) * w + 1.0);
    r.chargeFactor = ipfChargeFactor(Z, k);
    r.omegaPiPerS = std::pow(M, 4.0 / 3.0) * 11370.0 * std::pow(k - 2.0, 3.0) * std::pow(k + 2.0, 2.0)
        * r.energyFactor * r.chargeFactor;
    return r;
}

} // namespace physics
