// Recoil of an atom or nucleus at rest that emits a photon, an electron or an
// alpha particle, and the sharing of energy between two fission fragments.
#pragma once

namespace physics {

// The decay modes, in the order of the recoil page's choices.
enum class RecoilMode { Photon, Beta, Electron, Alpha, Fission };
inline constexpr int RecoilModeCount = 5;

// Two results whose meaning and unit follow the mode:
//   Photon:   first the recoil energy (eV), second the transition energy E + E(R) (MeV);
//   Beta:     first the largest recoil energy (eV), no second;
//   Electron: first the recoil energy (eV), no second;
//   Alpha:    first the recoil energy of the daughter (keV), second the Q value E + E(R) (MeV);
//   Fission:  first the energy of the heavy fragment (MeV), second that of the light one (MeV).
struct Recoil {
    double first;
    double second; // NaN where the mode has no second result
    bool hasSecond;
};

// energyMeV: the photon, electron (beta: end-point) or alpha energy, or the
// fragments' total kinetic energy; raised to at least 0. massU: the recoiling
// nucleus (alpha: the mother; fission: one fragment), fragmentMassU: the other
// fragment (fission only); both raised to at least 1 u. Mass numbers serve.
// The alpha mode takes the daughter as M - 4.0026 u, so a mother lighter than
// that gives a negative recoil, one of exactly that mass an infinite one.
Recoil recoil(RecoilMode mode, double energyMeV, double massU, double fragmentMassU);

} // namespace physics
