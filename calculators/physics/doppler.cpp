#include "calculators/physics/doppler.h"

#include "calculators/physics/constants.h"

#include <cmath>
#include <limits>

namespace physics {

DopplerShift dopplerShift(bool energyMode, double atomKineticMeV, double atomMassNumber, double beta,
                          double emittedKeV, double angleDeg, bool photon)
{
    DopplerShift r{};
    const double a = atomMassNumber;
    if (energyMode) {
        const double t = atomKineticMeV;
        const double mass = a * AtomicMassUnitMeV;
        r.atomKineticMeV = t;
        r.beta = std::sqrt((t + t) * a * AtomicMassUnitMeV + t * t) / (mass + t); // pc / (Mc^2 + T)
    } else {
        r.beta = beta;
    }
    // A speed of c or more, or none at all, has no shift; so has a speed of -c
    // or below, where the roots of 1 - beta^2 vanish or have no value.
    r.error = !(std::fabs(r.beta) < 1.0);
    if (!energyMode)
        r.atomKineticMeV = r.error ? 0.0 : (1.0 / std::sqrt(1.0 - r.beta * r.beta) - 1.0) * a * AtomicMassUnitMeV;
    if (r.error)
        return r;

    const double b = r.beta;
    const double c = std::cos(angleDeg / DegreesPerRadian);
    const double e0 = emittedKeV;
    if (photon) {
        r.shiftKeV = (std::sqrt(1.0 - b * b) / (1.0 - b * c) - 1.0) * e0;
        r.shiftedKeV = r.shiftKeV + e0;
    } else {
        // The electron's total energy W in the atom's frame, taken into the
        // laboratory at the angle theta; D < 0: no electron of that energy gets there.
        const double m = ElectronRestKeV;
        const double w = e0 + m;
        const double g = w / m;
        double d = (c * c - g * g) * (b * b) + (g * g - 1.0);
        if (d < 0.0) {
            r.electronOutOfReach = true;
            d = 0.0;
        }
        r.shiftedKeV = (std::sqrt(1.0 - b * b) * w + b * c * m * std::sqrt(d)) / (1.0 - (b * c) * (b * c)) - m;
        r.shiftKeV = r.shiftedKeV - e0;
    }
    return r;
}

double thermalDopplerWidthEV(double massNumber, double celsius, double lineKeV)
{
    // FWHM = 2 E sqrt(2 ln 2 kT / Mc^2); 1.72348e-10 MeV per kelvin is 2k, and
    // 1000 turns keV into eV. 931.5 MeV per mass unit is the page's own rounding.
    const double width = std::sqrt(std::log(2.0) * (celsius + 273.15) * 1.72348e-10 / (massNumber * 931.5)) *
                         (lineKeV + lineKeV) * 1000.0;
    return std::isfinite(width) ? width : std::numeric_limits<double>::quiet_NaN();
}

} // namespace physics
