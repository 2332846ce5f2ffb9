#include "calculators/physics/irradiation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics {

IrradiationActivity irradiationActivity(double thicknessMgCm2, double targetMassNumber, double productMassNumber,
                                        double crossSectionMb, double halfLifeS, double irradiationS, double flux,
                                        bool fluxInNanoAmperes)
{
    constexpr double AtomsPerMillimole = 6.022e20; // the thickness is in mg/cm2
    constexpr double Cm2PerMb = 1e-27;
    constexpr double ProjectilesPerNanoAmpereS = 6.24e9;
    constexpr double DpsPerMicroCi = 37000.0;
    constexpr double Avogadro = 6.022e23; // per mol, the page's own rounding
    if (targetMassNumber == 0.0 || halfLifeS == 0.0) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, none};
    }
    const double ln2 = std::log(2.0);
    const double reactionsPerProjectile = thicknessMgCm2 / targetMassNumber * AtomsPerMillimole * crossSectionMb * Cm2PerMb;
    const double saturation = 1.0 - std::exp(-ln2 / halfLifeS * irradiationS);
    double activity = saturation * reactionsPerProjectile * flux;
    if (fluxInNanoAmperes)
        activity *= ProjectilesPerNanoAmpereS;
    // Nuclei present: activity times the mean life, T / ln 2.
    return {activity, activity / DpsPerMicroCi, activity * halfLifeS * productMassNumber / ln2 / Avogadro};
}

CompoundNucleus compoundNucleus(double projectileU, double targetU, double energyMeV, bool qGiven, double qValueMeV,
                                double compoundMassU)
{
    // The page's own roundings of AtomicMassUnitMeV and LightCmPerNs.
    constexpr double RoundedMassUnitMeV = 931.4934;
    constexpr double RoundedLightCmPerNs = 29.97925;
    const double e = std::max(energyMeV, 1e-4);
    const double m1 = std::max(projectileU, 1.0);
    const double m2 = std::max(targetU, 1.0);
    CompoundNucleus r{};
    if (qGiven) {
        r.qValueMeV = qValueMeV;
        r.compoundMassU = m1 + m2 - qValueMeV / RoundedMassUnitMeV;
    } else {
        r.compoundMassU = compoundMassU;
        r.qValueMeV = (m1 + m2 - compoundMassU) * RoundedMassUnitMeV;
    }
    const double q = r.qValueMeV;
    const double pc = std::sqrt(2.0 * e * m1 * RoundedMassUnitMeV + e * e);
    const double w = pc / (m1 * RoundedMassUnitMeV + e) * RoundedLightCmPerNs; // projectile speed
    const double beta = w / RoundedLightCmPerNs;
    r.speedCmPerNs = w * m1 / (m1 + m2 * std::sqrt(1.0 - beta * beta));
    r.excitationMeV = e * m2 / (m1 + m2) + q;
    // The non-relativistic share E M1 / (M1 + M2) over the compound mass in u;
    // a mass of 0 (or 0 but for the rounding of the mass balance) has no value.
    const double mass = m1 + m2 - q / RoundedMassUnitMeV;
    r.energyPerMassMeVPerU = std::fabs(mass) > 1e-9 * (m1 + m2) ? e * (1.0 - m2 / (m1 + m2)) / mass
                                                                 : std::numeric_limits<double>::quiet_NaN();
    r.excited = r.excitationMeV > 0.0;
    return r;
}

} // namespace physics
