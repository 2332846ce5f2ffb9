// Photon attenuation in an absorber of one to three elements mixed by weight:
// the half-thickness from a table of eight elements, interpolated in energy and Z.
#pragma once

#include <array>

namespace physics {

// Row 0: 1 in column 0, then the grid energies in keV. Rows 1 to 8: the element's Z
// in column 0, then its half-thickness in g/cm2 at the grid energy of the column. The
// grid doubles its point 0.01 keV apart at the K edges of Cu, Sn, Pb and U; in the
// element's own row the first point holds the value below the edge, the second above.
// Data points of E. Storm and H.I. Israel, Nucl. Data Tables A7 (1970) 565.
inline constexpr std::array<std::array<double, 29>, 9> HalfThicknessTable{{
    {{1, 1.56, 2, 5, 8.98, 8.99, 15, 20, 29.2, 29.21, 50, 88, 88.01, 115.6, 115.61, 200, 350, 500, 700, 1000, 1500, 2000, 3000, 4000, 6000, 10000, 15000, 20000, 30000}},
    {{1, 0.356, 0.655, 1.66, 1.79, 1.79, 1.84, 1.88, 1.94, 1.94, 2.07, 2.29, 2.29, 2.45, 2.45, 2.86, 3.48, 4.01, 4.65, 5.5, 6.74, 7.95, 10, 11.9, 15.4, 21.3, 27.3, 32.2, 39.7}},
    {{4, 0.0044, 0.00943, 0.172, 0.873, 0.873, 2.3, 3.25, 3.8, 3.8, 4.45, 5.05, 5.05, 5.45, 5.45, 6.36, 7.7, 8.94, 10.6, 12.3, 15.1, 17.6, 22.2, 26, 32.6, 42.5, 51.3, 56.4, 63.2}},
    {{6, 0.0011, 0.0023, 0.0364, 0.225, 0.225, 0.89, 1.67, 2.62, 2.62, 3.72, 4.43, 4.43, 4.78, 4.78, 5.65, 6.7, 8, 9.1, 10.9, 13.4, 15.7, 19.5, 22.8, 28.1, 35.4, 41, 44.2, 47.2}},
    {{13, 0.000158, 0.000305, 0.00365, 0.0196, 0.0196, 0.0891, 0.204, 0.575, 0.58, 1.9, 3.7, 3.7, 4.4, 4.4, 5.67, 7, 8.22, 9.3, 11.3, 13.9, 16.1, 19.5, 22.4, 26.1, 29.9, 31.9, 32.1, 31.7}},
    {{29, 0.000172, 0.000328, 0.00368, 0.0181, 0.00243, 0.00938, 0.0205, 0.0589, 0.059, 0.268, 1.14, 1.14, 1.98, 1.98, 4.49, 6.7, 8.31, 9.7, 11.8, 14.5, 16.5, 19.3, 20.9, 22.4, 22.5, 21.7, 20.4, 18.8}},
    {{50, 0.00023, 0.000424, 0.000824, 0.00383, 0.00383, 0.0151, 0.033, 0.0899, 0.0158, 0.0654, 0.297, 0.297, 0.598, 0.6, 2.14, 5.4, 7.46, 9.2, 12, 15, 16.9, 18.9, 19.5, 19.4, 18, 16.3, 15, 13.4}},
    {{82, 0.00033, 0.00055, 0.00096, 0.00416, 0.00416, 0.0063, 0.0081, 0.0214, 0.0214, 0.088, 0.37, 0.0917, 0.18, 0.18, 0.697, 2.55, 4.36, 7, 9.85, 13.4, 15.2, 16.7, 16.7, 15.9, 14.3, 12.5, 11.4, 10}},
    {{92, 0.00022, 0.00038, 0.00079, 0.00304, 0.00304, 0.0109, 0.01, 0.0158, 0.0158, 0.063, 0.267, 0.267, 0.521, 0.143, 0.538, 1.85, 3.57, 5.9, 8.9, 12.6, 14.6, 15.8, 15.9, 15.3, 13.7, 11.8, 10.9, 9.45}},
}};

inline constexpr int HalfThicknessRows = 8;     // element rows 1 to 8
inline constexpr int HalfThicknessColumns = 28; // grid columns 1 to 28

// The jump of each element row at its own K edge, the half-thickness just above the
// edge over just below, by row position k (0 for Z = 1 up to 7 for Z = 92). The
// entries of Cu, Sn, Pb and U are the table's own jumps; those of Be, C and Al lie
// below the grid and never apply.
inline constexpr std::array<double, 8> EdgeFactors{0, 0.03, 0.05, 0.084, 0.134, 0.176, 0.248, 0.274};

// K absorption-edge energy of element Z, keV (1.544 at Z = 13, 115.6 at 92): the edge
// of a component, which the table does not hold.
double KEdgeEnergyFit(double Z);

// The energy in keV below which the table is unreliable for a component whose upper
// row has atomic number Z (16.13 keV at Z = 82).
double LowEnergyLimitFit(double Z);

// The grid energy, keV, at which the element row of position k (0 to 7) has its K edge:
// the first of the two doubled points where its value drops (0 for a row whose edge
// lies below the grid). The row is below its edge up to that energy, above it beyond.
double TableKEdgeKeV(int k);

inline constexpr int MaxAbsorberComponents = 3;

struct Attenuation {
    int components;             // N when it is 1, 2 or 3; else 0, with the error and nothing else
    bool error;                 // no result: N wrong, energy off the grid, a Z outside 1..92, or
                                // fractions that leave the half-thickness without a finite value
    double halfThicknessGcm2;   // D of the absorber
    double halfThicknessMm;     // D as a thickness at the density used
    double transmittedFraction; // 2^(-t/D) for the thickness t in g/cm2
    bool lowEnergy;             // a component above Z = 13 below its row's low-energy limit
};

// The half-thickness of an absorber of `components` elements (only N = 1 to 3 compute;
// entries beyond N are not read) of atomic numbers z (fractional allowed, 1 to 92)
// mixed by weight in the proportions `fraction` (with N = 1 the fraction is 1); photonKeV
// from 1.56 to 30000 keV; the density raised to at least 1e-4 g/cm3.
Attenuation attenuation(int components, const std::array<double, MaxAbsorberComponents> &z,
                        const std::array<double, MaxAbsorberComponents> &fraction, double photonKeV,
                        double densityGcm3, double thicknessGcm2);

// The thickness fields: one is typed, the other follows through the density.
enum class ThicknessUnit { Gcm2, Mm };

struct ThicknessConversion {
    bool converted;        // density above 0: the other field is written and the page recomputed
    double otherThickness; // mm when g/cm2 is typed, g/cm2 when mm is typed
};

ThicknessConversion convertThickness(ThicknessUnit typed, double thickness, double densityGcm3);

} // namespace physics
