#include "calculators/physics/recoil.h"

#include <algorithm>
#include <limits>

namespace physics {

namespace {
// 1 / (2 u c^2) with u c^2 in keV: the photon's recoil E^2 / 2Mc^2.
constexpr double PhotonRecoilPerKeV = 5.368e-7;
// The page's own roundings of twice ElectronRestKeV and twice AtomicMassUnitMeV.
constexpr double TwoElectronMassesMeV = 1.022;
constexpr double TwoUMeV = 1863.0;
constexpr double AlphaMassU = 4.0026;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

Recoil recoil(RecoilMode mode, double energyMeV, double massU, double fragmentMassU)
{
    const double e = std::max(energyMeV, 0.0);
    const double m = std::max(massU, 1.0);
    const double m2 = std::max(fragmentMassU, 1.0);
    switch (mode) {
    case RecoilMode::Photon: {
        const double k = e * 1000.0; // keV
        const double recoilEV = k * PhotonRecoilPerKeV * k / m * 1000.0;
        return {recoilEV, e + recoilEV * 1e-6, true};
    }
    case RecoilMode::Beta:
    case RecoilMode::Electron:
        // p^2 c^2 = E (E + 2mc^2) of the electron, given to the nucleus whole:
        // for a beta spectrum the largest recoil, with the neutrino left idle.
        return {(e + TwoElectronMassesMeV) * e / m / TwoUMeV * 1000000.0, NaN, false};
    case RecoilMode::Alpha: {
        const double daughterU = m - AlphaMassU;
        const double recoilMeV = e * e / (daughterU * TwoUMeV) + e * AlphaMassU / daughterU;
        return {recoilMeV * 1000.0, recoilMeV + e, true};
    }
    case RecoilMode::Fission: {
        // Equal and opposite momenta: the energies go inversely as the masses.
        const double total = m + m2;
        return {std::min(m, m2) * e / total, std::max(m, m2) * e / total, true};
    }
    }
    return {NaN, NaN, false};
}

} // namespace physics
