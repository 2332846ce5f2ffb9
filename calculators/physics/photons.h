// Photons: Compton scattering.
#pragma once

namespace physics {

struct Compton {
    double scatteredKeV;     // energy of the scattered photon
    double electronKeV;      // kinetic energy of the Compton electron
    double electronAngleDeg; // emission angle of the electron from the photon's direction
};

// A photon of photonKeV (raised to at least 1e-4 keV) scattered through angleDeg
// off a free electron at rest (rest energy 511 keV).
Compton compton(double photonKeV, double angleDeg);

} // namespace physics
