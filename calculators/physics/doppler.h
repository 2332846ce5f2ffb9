// Doppler shifts of photons and conversion electrons from a moving atom, and
// the thermal Doppler broadening of a gamma line. The recoil of the emitter is
// ignored.
#pragma once

namespace physics {

struct DopplerShift {
    double beta;             // v/c of the atom, unrounded: computed in energy mode, as given otherwise
    double atomKineticMeV;   // as given in energy mode; from beta otherwise (0 in the error state)
    bool error;              // no speed of magnitude below c: no shift is given
    bool electronOutOfReach; // the electron cannot reach the angle; the shift is taken at the limit
    double shiftKeV;         // Delta E
    double shiftedKeV;       // E0 + Delta E
};

// Speed of the atom from its kinetic energy and mass number (energyMode) or as
// beta; E0 of the photon (photon) or the conversion electron's kinetic energy,
// both in the atom's frame, seen at angleDeg to the atom's direction in the
// laboratory. Every value as given.
DopplerShift dopplerShift(bool energyMode, double atomKineticMeV, double atomMassNumber, double beta,
                          double emittedKeV, double angleDeg, bool photon);

// Full width at half maximum, in eV, of a gamma line of lineKeV emitted by atoms
// of the given mass number at the given temperature in degrees Celsius; NaN
// when the root has no finite value (a mass number of 0, or a temperature
// below absolute zero with a positive mass number).
double thermalDopplerWidthEV(double massNumber, double celsius, double lineKeV);

} // namespace physics
