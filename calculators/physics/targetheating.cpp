#include "calculators/physics/targetheating.h"

#include <algorithm>
#include <cmath>

namespace physics {

TargetHeating targetHeating(double thicknessMgCm2, double densityGCm3, double stoppingMeVPerMgCm2,
                            double conductivityWPerMK, double beamRadiusMm, double targetRadiusMm, double emissivity,
                            double beamMicroAmps)
{
    const double D = std::max(1e-8, thicknessMgCm2);
    const double rho = std::max(1e-8, densityGCm3);
    const double S = stoppingMeVPerMgCm2;
    const double R1 = std::max(1e-8, beamRadiusMm);
    const double R2 = std::max(1e-8, targetRadiusMm);
    TargetHeating h{};
    h.beamLargerThanTarget = R1 > R2;
    const double r = R2 < R1 ? R2 : R1; // the heated spot is never larger than the target
    const double E = std::max(1e-8, emissivity);
    const double I = beamMicroAmps;
    const double K = conductivityWPerMK;

    h.powerW = I * S * D; // microamperes times MeV give watts
    // D / (rho x 100000) is the foil's thickness in metres: q = P / (2 pi K t), with
    // the page's own rounding of 2 pi. 295 K at the rim and around; 0 C taken as 273 K.
    const double q = h.powerW / (K * 6.283186 * D / (rho * 100000));
    // Uniform heating inside the spot adds q / 2, radial conduction outside it q ln(R2 / r).
    h.conductionCentreC = std::log(R2 / r) * q + 295 + q * 0.5 - 273;
    // Stefan-Boltzmann constant 5.67e-14 W/(mm^2 K^4); both faces radiate, about 6.3 r^2 mm^2.
    h.radiationC = std::pow(std::pow(295, 4) + h.powerW / (E * 6.3032 * r * r * 5.67e-14), 0.25) - 273;
    return h;
}

} // namespace physics
