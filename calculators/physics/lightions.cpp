#include "calculators/physics/lightions.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

constexpr int NePlasticRow = 1;
constexpr int FirstRangeRow = 2;    // Z = 6; rows 2 to 5 are the proton ranges
constexpr int LastRangeRow = 5;     // Z = 82
constexpr int FirstStoppingRow = 6; // Z = 6; rows 6 to 9 are the proton stopping powers
constexpr int LastStoppingRow = 9;  // Z = 82

constexpr double LowestScaledMeV = 0.3;  // the pages' stated range of the scaled energy
constexpr double HighestScaledMeV = 300.0;

constexpr double MinZ = 1.0;
constexpr double MinTableZ = 6.0;
constexpr double MinEnergyMeV = 1e-40;
constexpr double MinThicknessMgCm2 = 1e-40;

const LIonProjectile &projectileAt(int index)
{
    return LIonProjectiles[static_cast<std::size_t>(std::clamp(index, 0, LIonProjectileCount - 1))];
}

double gridEnergy(int column)
{
    return LIonTable[0][static_cast<std::size_t>(column)];
}

double cell(int row, int column)
{
    return LIonTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The natural logarithms of the table's cells, taken once: every reading of the
// table interpolates between them (column 0 of the element rows, their Z, included
// but never read as a value).
using LogTable = std::array<std::array<double, LIonColumns>, LIonRows>;
const LogTable &logTable()
{
    static const LogTable logs = [] {
        LogTable t{};
        for (std::size_t r = 0; r < LIonRows; ++r)
            for (std::size_t c = 0; c < LIonColumns; ++c)
                t[r][c] = std::log(LIonTable[r][c]);
        return t;
    }();
    return logs;
}

// Where ln u lies between the grid energies of columns c and c + 1, as a fraction.
double logWeight(const LogTable &lg, double logU, int c)
{
    const auto i = static_cast<std::size_t>(c);
    return (logU - lg[0][i]) / (lg[0][i + 1] - lg[0][i]);
}

// Row r on the straight line in log value against log energy through its columns
// c and c + 1, at the weight w of logWeight.
double logLogLine(const LogTable &lg, int r, int c, double w)
{
    const auto &row = lg[static_cast<std::size_t>(r)];
    const double la = row[static_cast<std::size_t>(c)];
    return std::exp(la + (row[static_cast<std::size_t>(c) + 1] - la) * w);
}

bool outsideScaledRange(double u)
{
    return u > HighestScaledMeV || u < LowestScaledMeV;
}

// The element rows first..last (ascending Z) around Z, from 6 up to the last row's Z:
// the upper row's value, the lower row's, and the lower row's linear weight. The
// upper row is the first whose Z is at least Z; at Z = 6 it is the first row itself.
struct ZBracket {
    double vh, vl, w;
};

ZBracket bracketInZ(double Z, int first, int last, const LIonValues &V)
{
    int h = first;
    while (h < last && cell(h, 0) < Z)
        ++h;
    const double vh = V[static_cast<std::size_t>(h)];
    if (h == first)
        return {vh, vh, 0.0};
    const double zh = cell(h, 0);
    const double zl = cell(h - 1, 0);
    return {vh, V[static_cast<std::size_t>(h - 1)], (zh - Z) / (zh - zl)};
}

// Proton range fits (mg/cm2) that follow the Z = 26 and the Z = 82 data.
double range26(double u)
{
    const double L = std::log(u);
    return std::exp(L * 1.53197 + 1.62116 + L * L * 0.031256);
}

double range82(double u)
{
    const double L = std::log(u);
    return std::exp(L * 1.44228 + 2.32834 + L * L * 0.034068);
}

} // namespace

LIonValues LIonValuesAt(double u)
{
    int j = 0;
    while (j < LIonColumns - 2 && !(gridEnergy(j + 1) >= u))
        ++j;
    // Between two grid energies j and j + 1; j = 9 also above 300 MeV.
    const LogTable &lg = logTable();
    const double logU = std::log(u);
    const double w = logWeight(lg, logU, j);
    // Below 0.3 MeV only the NE-plastic row has a value at 0.1 MeV; column 0 of the
    // element rows is their Z, so they go on along their 0.3 to 0.7 MeV line.
    const int c = j == 0 ? 1 : j;
    const double wc = j == 0 ? logWeight(lg, logU, c) : w;
    LIonValues V{};
    V[0] = u;
    V[NePlasticRow] = logLogLine(lg, NePlasticRow, j, w);
    for (int r = NePlasticRow + 1; r < LIonRows; ++r)
        V[static_cast<std::size_t>(r)] = logLogLine(lg, r, c, wc);
    return V;
}

double LIonRangeInZ(double Z, const LIonValues &V)
{
    const double v4 = V[4];
    const double v5 = V[5];
    if (Z > cell(LastRangeRow, 0))
        return v5 + (v5 - v4) * (Z - 82.0) / 56.0;
    const ZBracket b = bracketInZ(Z, FirstRangeRow, LastRangeRow, V);
    return b.w * (b.vl - b.vh) + b.vh;
}

double LIonStoppingInZ(double Z, const LIonValues &V)
{
    const double v8 = V[8];
    const double v9 = V[9];
    if (Z > cell(LastStoppingRow, 0))
        return v9 + (v9 - v8) * ((Z - 82.0) / 56.0) * 0.5;
    const ZBracket b = bracketInZ(Z, FirstStoppingRow, LastStoppingRow, V);
    return b.vh + (b.vl - b.vh) * b.w * b.w;
}

namespace {

// What the range and loss calculations share: the inputs raised to their bounds,
// the Z check and, above it, the energy check and the projectile's range and
// stopping power read from the table at its scaled energy.
struct TableReading {
    double z, e;
    bool zTooLow, energyOutOfRange;
    LIonValues V;
    double rangeMgCm2, stoppingKeVPerMgCm2;
};

double projectileStopping(const LIonProjectile &p, double z, const LIonValues &V)
{
    return LIonStoppingInZ(z, V) * p.stoppingFactor;
}

TableReading readTable(const LIonProjectile &p, double Z, double energyMeV)
{
    TableReading t{};
    t.z = std::max(MinZ, Z);
    t.e = std::max(MinEnergyMeV, energyMeV);
    t.zTooLow = t.z < MinTableZ;
    if (t.zTooLow)
        return t;
    const double u = p.energyFactor * t.e;
    t.energyOutOfRange = outsideScaledRange(u);
    t.V = LIonValuesAt(u);
    t.rangeMgCm2 = p.rangeFactor * LIonRangeInZ(t.z, t.V);
    t.stoppingKeVPerMgCm2 = projectileStopping(p, t.z, t.V);
    return t;
}

} // namespace

LIonStopping lionStopping(int projectile, double Z, double energyMeV)
{
    const LIonProjectile &p = projectileAt(projectile);
    const TableReading t = readTable(p, Z, energyMeV);
    LIonStopping r{};
    r.zTooLow = t.zTooLow;
    if (t.zTooLow)
        return r;
    const LIonValues &V = t.V;
    r.energyOutOfRange = t.energyOutOfRange;
    r.rangeMgCm2 = t.rangeMgCm2;
    r.stoppingKeVPerMgCm2 = t.stoppingKeVPerMgCm2;
    // Silicon: the Z = 13 and 26 ranges taken linearly at Z = 14, 4.31 um per mg/cm2.
    r.siliconRangeUm = ((V[4] - V[3]) / 13.0 + V[3]) * 4.31 * p.rangeFactor;
    // Germanium: the Z = 26 and 82 ranges at the weight 0.107, 1.88 um per mg/cm2.
    r.germaniumRangeUm = ((V[5] - V[4]) * 0.107 + V[4]) * 1.88 * p.rangeFactor;
    r.plasticRangeUm = V[NePlasticRow] * p.rangeFactor;
    return r;
}

LIonLayerLoss lionLayerLoss(int projectile, double Z, double thicknessMgCm2, double energyMeV)
{
    const LIonProjectile &p = projectileAt(projectile);
    const double t = std::max(MinThicknessMgCm2, thicknessMgCm2);
    const TableReading in = readTable(p, Z, energyMeV);
    LIonLayerLoss r{};
    r.zTooLow = in.zTooLow;
    if (in.zTooLow)
        return r;
    r.energyOutOfRange = in.energyOutOfRange; // decided at the input energy only
    const double range = in.rangeMgCm2;       // evaluated at the input energy only
    double s = in.stoppingKeVPerMgCm2;
    r.rangeMgCm2 = range;

    double residual = 0.0;
    r.stopped = t >= range;
    if (!r.stopped) {
        // The fewest slices of 1 % of the range that cover the layer; 101 when
        // rounding leaves 100 of them a hair short.
        constexpr int MaxSlices = 101;
        int n = 1;
        while (n < MaxSlices && !(n * range / 100.0 >= t))
            ++n;
        r.slices = n;
        double ec = in.e;
        for (int k = 0; k < n; ++k) {
            ec = ec - s * range / 100.0 / 1000.0; // MeV lost in one slice
            if (ec < 0.1)
                ec = 0.05;
            s = projectileStopping(p, in.z, LIonValuesAt(p.energyFactor * ec));
        }
        const double covered = n * range / 100.0;
        if (covered > t) // give back the part of the last slice beyond the layer
            ec = ec + (covered - t) * (s / 1000.0);
        if (ec < 0.1)
            ec = 0.0;
        residual = ec;
    }
    r.residualMeV = residual;
    r.lostMeV = in.e - residual;
    return r;
}

double siliconProtonRangeMgCm2(double u)
{
    const double L = std::log(u);
    return std::exp(L * 1.541 + 1.361 + L * L * 0.04004);
}

double siliconProtonEnergyMeV(double rangeUm)
{
    return std::exp(std::sqrt(std::log(rangeUm) / 0.04004 + 300.18) - 19.24);
}

LIonTransmission lionTransmission(int projectile, double thicknessUm, double energyMeV)
{
    const LIonProjectile &p = projectileAt(projectile);
    const double e = std::max(MinEnergyMeV, energyMeV);
    const double u = p.energyFactor * e;
    constexpr double UmPerMgCm2 = 4.23; // silicon
    const double beyond = siliconProtonRangeMgCm2(u) * (p.rangeFactor * UmPerMgCm2) - thicknessUm;
    LIonTransmission r{};
    r.stopped = beyond <= 0.0;
    if (r.stopped) {
        r.depositedMeV = e;
        r.transmittedMeV = 0.0;
    } else {
        r.transmittedMeV = siliconProtonEnergyMeV(beyond / p.rangeFactor) / u * e;
        r.depositedMeV = e - r.transmittedMeV;
    }
    return r;
}

LIonApproximate lionApproximate(int projectile, double Z, double energyMeV)
{
    const LIonProjectile &p = projectileAt(projectile);
    const double z = std::max(MinZ, Z);
    const double e = std::max(MinEnergyMeV, energyMeV);
    const double zw = (z - 26.0) * 0.01786; // 0 at Z = 26, about 1 at Z = 82; no bound
    const auto rangeAt = [&](double energy) {
        const double u = p.energyFactor * energy;
        const double r26 = range26(u);
        return p.rangeFactor * ((range82(u) - r26) * zw + r26);
    };
    const double e2 = e * 0.99;
    const double r1 = rangeAt(e);
    const double r2 = rangeAt(e2);
    const double u2 = p.energyFactor * e2;
    const double r26 = range26(u2);
    const double d = range82(u2) - r26;
    LIonApproximate r{};
    r.rangeMgCm2 = r1;
    r.stoppingKeVPerMgCm2 = e * 10.0 / (r1 - r2); // 1 % of E, in keV, over the range step
    r.siliconRangeUm = (r26 - d * 0.214) * 4.29 * p.rangeFactor;
    r.germaniumRangeUm = (d * 0.1072 + r26) * 1.88 * p.rangeFactor;
    return r;
}

} // namespace physics
