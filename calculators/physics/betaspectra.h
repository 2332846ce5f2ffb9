// Allowed beta spectra: their shape tabulated in energy bins (negatrons, and
// positrons with and without screening), and the Fermi-Kurie analysis of a
// measured spectrum channel by channel. Energies are kinetic energies in keV;
// Z is the atomic number of the daughter nucleus.
#pragma once

#include <array>
#include <vector>

namespace physics {

// Kinetic energy in keV of an electron whose momentum is given as magnetic
// rigidity P in T mm: sqrt((299.79 P)^2 + 511^2) - 511, for any P (its sign
// drops out with the square).
double PtoE(double P);

// ---- Spectrum shapes ------------------------------------------------------

// The bins of a tabulated spectrum: at least 1, at most this many.
inline constexpr int MaxSpectrumChannels = 200;

struct SpectrumChannel {
    double energyKeV;      // centre of the bin
    double counts;         // allowed shape, the spectrum normalized to 10000 counts
    double screenedCounts; // with the screened Fermi function, normalized alike (positrons only)
};

struct BetaSpectrum {
    int channelCount; // 1 to MaxSpectrumChannels
    std::array<SpectrumChannel, MaxSpectrumChannels> channels;
};

// N(E) = F(Z, E) (Emax - E)^2 (E + 511) p in channelCount equal bins from 0 to
// Emax, F from the fitted Fermi functions with ln F linear in the real Z, no
// screening. Z is raised to at least 1, Emax to at least 1e-10 keV, and the
// bins held to 1..MaxSpectrumChannels.
BetaSpectrum negatronSpectrum(double Z, double endPointKeV, int channels);

// The same for positrons, counts also with F multiplied by the positron
// screening factor S(Z, E) (screenedCounts). Same bounds.
BetaSpectrum positronSpectrum(double Z, double endPointKeV, int channels);

// ---- Fermi-Kurie analysis -------------------------------------------------

enum class KurieSpectrum {
    ElectronEnergy, // beta- spectrum, channels calibrated in energy (keV)
    PositronEnergy, // beta+ spectrum, channels calibrated in energy (keV)
    ElectronMomentum // beta- spectrum, channels calibrated in momentum (T mm)
};

// Longest channel range a Kurie plot holds. A longer range is refused like an
// empty one, so no typed range allocates without bound; composing the report
// of a range this long stays within milliseconds.
inline constexpr int MaxKurieChannels = 4096;

// End <= Start, or more than MaxKurieChannels channels (counted in 64 bits).
bool kurieRangeError(int start, int end);

// The integer Z of the Kurie value: Z raised to at least 1, fraction dropped,
// held to the int range.
int kurieZ(double Z);

// The calibration value (channel - 0.5) A + B of a channel's centre: energy in
// keV, or momentum in T mm for a momentum spectrum.
double calibrationValue(int channel, double A, double B);

// True when the calibration value is 0 or below at the first or last channel
// (a linear calibration is then positive in between when it is at both ends).
bool calibrationNotPositive(int start, int end, double A, double B);

// Kinetic energy in keV of a channel's centre (through PtoE for momenta).
double channelEnergyKeV(KurieSpectrum spectrum, int channel, double A, double B);

// Kurie value of one channel with `counts` counts at energyKeV (above 0):
// 10000 sqrt(N / (p W F)) for an energy spectrum, 10000 sqrt(N / (F p^2)) for
// a momentum spectrum, p = sqrt(E^2 + 1022 E) and W = E + 511 in keV, F linear
// in F between the table rows around the integer Z. Counts of 0 or below give 0.
double kurieValue(KurieSpectrum spectrum, int Z, double energyKeV, double counts);

struct KurieRow {
    int channel;
    double energyKeV;
    double counts;
    double kurie; // 0 when the counts are 0 or below, or the plot is not evaluated
};

// One row per channel of `counts` (entry i is channel start + i). With
// `evaluate` false (range or calibration refused) every Kurie value is 0.
std::vector<KurieRow> fermiKurieRows(KurieSpectrum spectrum, double A, double B, int Z, int start,
                                     const std::vector<double> &counts, bool evaluate);

} // namespace physics
