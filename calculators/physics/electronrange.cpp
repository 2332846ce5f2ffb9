#include "calculators/physics/electronrange.h"

#include "calculators/physics/constants.h"
#include "calculators/physics/systematics.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
// Z^n and tau^n as exp(n ln x), the way the range fit was evaluated.
double power(double base, double exponent)
{
    return std::exp(exponent * std::log(base));
}

// dE/dx for 10 < E < 30000 keV: straight lines in log S against log E, then
// linear in Z through aluminium and lead.
double stoppingPower(double energyKeV, double z)
{
    const auto &table = ElectronStoppingPowers;
    std::size_t j = 0;
    while (j < table.size() - 2 && table[j + 1].energyKeV < energyKeV)
        ++j;
    const StoppingPowerRow &lo = table[j];
    const StoppingPowerRow &hi = table[j + 1];
    const double t = (std::log(energyKeV) - std::log(lo.energyKeV)) / (std::log(hi.energyKeV) - std::log(lo.energyKeV));
    const double al = lo.aluminium * std::exp(t * (std::log(hi.aluminium) - std::log(lo.aluminium)));
    const double pb = lo.lead * std::exp(t * (std::log(hi.lead) - std::log(lo.lead)));
    return al + (pb - al) * (z - 13.0) / 69.0;
}
} // namespace

ElectronRanges electronRanges(double energyKeV, double densityGPerCm3, double Z)
{
    const double z = std::max(Z, 1.0);
    const double rho = std::max(densityGPerCm3, 1e-8);
    const double e = std::max(energyKeV, 1e-8);

    const double a = MassNumberFit(z);
    const double tau = e / ElectronRestKeV;
    const double a1 = 233.5 * a / power(z, 1.209) * (z == 4.0 ? 0.87 : 1.0); // mg/cm2
    const double a2 = 0.000178 * z;
    const double a3 = 0.9891 - 0.000301 * z;
    const double a4 = 1.468 - 0.0118 * z;
    const double a5 = 1.232 / power(z, 0.109);

    // ln(1 + a2 tau) is formed as written, not with log1p. The two agree to four
    // digits from about 0.01 keV up. Far below the fit's 1 keV limit 1 + a2 tau
    // rounds, and the range, a small difference of two terms, follows that
    // rounding: the values quoted for this handbook there (6.117e-10 mg/cm2 at
    // Z 1 and 1e-8 keV) come from this form, where log1p gives 2.203e-10.
    const double ex = a1 * (std::log(1.0 + a2 * tau) / a2 - a3 * tau / (1.0 + a4 * power(tau, a5)));
    const double r99 = (1.13 + 0.0058 * z) * ex;

    ElectronRanges r{ex, ex / (100.0 * rho), r99, r99 / (100.0 * rho), true, 0.0};
    if (e > 10.0 && e < 30000.0) {
        r.outsideStoppingTable = false;
        r.stoppingPowerKeVPerMgCm2 = stoppingPower(e, z);
    }
    return r;
}

} // namespace physics
