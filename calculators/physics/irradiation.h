// Irradiations: activity produced in a thin target, and the compound nucleus
// formed in a fusion reaction.
#pragma once

namespace physics {

struct IrradiationActivity {
    double activityDps;
    double activityMicroCi;
    double productMassG; // mass of the radioactive nuclei produced
};

// Thin-target activity after an irradiation: thickness in mg/cm2, target mass
// number, mass number of the product, cross section in mb, half-life and
// irradiation time in s, and the flux in nA (one elementary charge per
// projectile) or in 1/(cm2 s). Every value as given; a target mass number or
// half-life of 0 gives no value (all three NaN).
IrradiationActivity irradiationActivity(double thicknessMgCm2, double targetMassNumber, double productMassNumber,
                                        double crossSectionMb, double halfLifeS, double irradiationS, double flux,
                                        bool fluxInNanoAmperes);

struct CompoundNucleus {
    double qValueMeV;        // as given, or from the compound-nucleus mass
    double compoundMassU;    // ground-state mass: as given, or from the Q-value
    bool excited;            // excitation energy above 0: the three results below hold
    double speedCmPerNs;     // laboratory speed of the compound nucleus
    double energyPerMassMeVPerU; // NaN when the compound-nucleus mass is 0 (within rounding)
    double excitationMeV;
};

// A projectile of mass projectileU (at least 1) and laboratory energy MeV (at
// least 1e-4) fusing with a target of mass targetU (at least 1) at rest. The
// Q-value is the input when qGiven, the compound nucleus's ground-state mass
// otherwise; the other one follows from it.
CompoundNucleus compoundNucleus(double projectileU, double targetU, double energyMeV, bool qGiven, double qValueMeV,
                                double compoundMassU);

} // namespace physics
