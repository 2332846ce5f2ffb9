// Upper limits of the temperature of a self-supporting target foil under a
// uniform ion beam: beam spot and target are concentric discs, the foil's rim
// and the surroundings are at 295 K.
#pragma once

namespace physics {

struct TargetHeating {
    bool beamLargerThanTarget; // R1 > R2: the whole target is taken as the beam spot
    double powerW;             // deposited by the beam
    double conductionCentreC;  // centre temperature with conduction losses only
    double radiationC;         // spot temperature with radiation losses only
};

// Thickness in mg/cm^2, density in g/cm^3, stopping power in MeV/(mg/cm^2),
// thermal conductivity in W/(m K), radii in mm, the emissivity averaged over
// both faces, the beam in particle microamperes. Thickness, density, radii and
// emissivity are raised to at least 1e-8; S, K and I are used as given.
TargetHeating targetHeating(double thicknessMgCm2, double densityGCm3, double stoppingMeVPerMgCm2,
                            double conductivityWPerMK, double beamRadiusMm, double targetRadiusMm, double emissivity,
                            double beamMicroAmps);

} // namespace physics
