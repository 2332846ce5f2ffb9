/*
 * Builds normalized beta spectra and Fermi-Kurie rows from FermiFromTable. spectrum() puts F p W
 * (E0 - E)^2 into equal bins up to the end-point and scales the counts to 10000 in all; the two
 * public spectrum functions choose only the Fermi kind and whether screened counts are made. For
 * Kurie rows each channel goes through the calibration (channel - 0.5) A + B. In the momentum
 * spectrum that value is a rigidity, and PtoE turns it into kinetic energy.
 */
#include "calculators/physics/betaspectra.h"

#include "calculators/physics/fermi.h"
#include "calculators/physics/numeric.h"
#include "calculators/physics/screening.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace physics {

namespace {
// The pages' own roundings of ElectronRestKeV, and of c in the momentum (keV/c) of
// a rigidity of 1 T mm.
constexpr double RoundedElectronRestKeV = 511.0;
constexpr double TwiceRoundedElectronRestKeV = 1022.0;
constexpr double RoundedElectronRestKeVSquared = 261121.0;
constexpr double KeVPerTeslaMm = 299.79;
constexpr double NormalizedCounts = 10000.0;

// The bin centres and their counts, normalized to NormalizedCounts in all;
// with `screened` also the counts with F times the positron screening factor.
BetaSpectrum spectrum(FermiKind kind, double Z, double endPointKeV, int channels, bool screened)
{
    const double z = std::max(Z, 1.0);
    const double emax = std::max(endPointKeV, 1e-10);
    const int nb = std::clamp(channels, 1, MaxSpectrumChannels);
    BetaSpectrum s{nb, {}};
    double sum = 0.0;
    double screenedSum = 0.0;
    for (int k = 1; k <= nb; ++k) {
        SpectrumChannel &c = s.channels[static_cast<std::size_t>(k - 1)];
        // This is the bin centre. For example, with emax = 1000 and nb = 4, k = 1 gives 250 - 125
        // = 125 keV and k = 4 gives 875 keV.
        const double e = (k * emax) / nb - emax / (nb + nb);
        const double f = FermiFromTable(kind, z, e, FermiInterpolation::LogF);
        const double a = (emax - e) * (emax - e) * (e + RoundedElectronRestKeV);
        // r is 100 times the momentum p in keV/c, so the counts are F p W (E0 - E)^2; the factor
        // 100 cancels in the normalization.
        const double r = std::sqrt(e * e + e * TwiceRoundedElectronRestKeV) * 100.0;
        c.energyKeV = e;
        c.counts = (f * a) * r;
        sum += c.counts;
        if (screened) {
            c.screenedCounts = ((PositronScreeningFactor(z, e) * f) * a) * r;
            screenedSum += c.screenedCounts;
        }
    }
    // A second pass is needed, since each bin's share needs the total of all bins.
    for (int k = 0; k < nb; ++k) {
        SpectrumChannel &c = s.channels[static_cast<std::size_t>(k)];
        c.counts = (c.counts * NormalizedCounts) / sum;
        if (screened)
            c.screenedCounts = (c.screenedCounts * NormalizedCounts) / screenedSum;
    }
    return s;
}
} // namespace

double PtoE(double P)
{
    const double q = P * KeVPerTeslaMm;
    // The rigidity becomes pc in keV, and kinetic energy is total energy minus rest energy. For
    // example, P = 1 gives q = 299.79, sqrt(89874 + 261121) = 592.45, so E = 81.45 keV.
    return std::sqrt(q * q + RoundedElectronRestKeVSquared) - RoundedElectronRestKeV;
}

BetaSpectrum negatronSpectrum(double Z, double endPointKeV, int channels)
{
    return spectrum(FermiKind::Electron, Z, endPointKeV, channels, false);
}

BetaSpectrum positronSpectrum(double Z, double endPointKeV, int channels)
{
    return spectrum(FermiKind::Positron, Z, endPointKeV, channels, true);
}

bool kurieRangeError(int start, int end)
{
    // The length is computed in long long so that end - start + 1 cannot overflow int at the
    // extremes of the int range.
    const long long length = static_cast<long long>(end) - start + 1;
    return end <= start || length > MaxKurieChannels;
}

int kurieZ(double Z)
{
    return clampToInt(Z, 1, INT_MAX);
}

double calibrationValue(int channel, double A, double B)
{
    // The 0.5 places each channel at its centre; for example, channel 1 with A = 2 and B = 0 reads
    // 1.
    return (static_cast<double>(channel) - 0.5) * A + B;
}

bool calibrationNotPositive(int start, int end, double A, double B)
{
    return calibrationValue(start, A, B) <= 0.0 || calibrationValue(end, A, B) <= 0.0;
}

double channelEnergyKeV(KurieSpectrum spectrum, int channel, double A, double B)
{
    const double value = calibrationValue(channel, A, B);
    return spectrum == KurieSpectrum::ElectronMomentum ? PtoE(value) : value;
}

double kurieValue(KurieSpectrum spectrum, int Z, double energyKeV, double counts)
{
    // Channels without positive counts give 0 instead of taking the square root of a negative or
    // zero ratio.
    if (counts <= 0.0)
        return 0.0;
    const FermiKind kind = spectrum == KurieSpectrum::PositronEnergy ? FermiKind::Positron : FermiKind::Electron;
    const double f = FermiFromTable(kind, Z, energyKeV, FermiInterpolation::LinearF);
    const double e = energyKeV;
    // In the momentum spectrum the counts are divided by F p^2; the energy spectrum below divides
    // by F p W.
    if (spectrum == KurieSpectrum::ElectronMomentum)
        return 10000.0 * std::sqrt(counts / (f * (e * e + TwiceRoundedElectronRestKeV * e)));
    const double p = std::sqrt(e * e + TwiceRoundedElectronRestKeV * e);
    const double w = e + RoundedElectronRestKeV;
    return 10000.0 * std::sqrt(counts / ((p * w) * f));
}

std::vector<KurieRow> fermiKurieRows(KurieSpectrum spectrum, double A, double B, int Z, int start,
                                     const std::vector<double> &counts, bool evaluate)
{
    std::vector<KurieRow> rows;
    rows.reserve(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int channel = start + static_cast<int>(i);
        const double e = channelEnergyKeV(spectrum, channel, A, B);
        // With evaluate false, the Kurie column holds 0 and only channels, energies and counts are
        // listed.
        rows.push_back({channel, e, counts[i], evaluate ? kurieValue(spectrum, Z, e, counts[i]) : 0.0});
    }
    return rows;
}

} // namespace physics
