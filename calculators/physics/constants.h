// Physical and mathematical constants of the calculators, each defined once here
// with its unit in its name. A page whose formula takes a constant at its own
// rounding (511 keV, 931.49 MeV, 57.2958 degrees per radian, ...) keeps that
// value beside the formula, marked as the page's own.
#pragma once

namespace physics {

// Electron rest energy m c^2 and twice it, keV (CODATA 1998).
inline constexpr double ElectronRestKeV = 510.998902;
inline constexpr double TwiceElectronRestKeV = 1021.997804;

// Atomic mass unit u c^2, MeV (CODATA 1998).
inline constexpr double AtomicMassUnitMeV = 931.494013;

// Speed of light in vacuum.
inline constexpr double LightCmPerS = 2.99792458e10;
inline constexpr double LightCmPerNs = 29.9792458;

// Fine-structure constant, 1/137.036.
inline constexpr double FineStructure = 0.0072973525205055605;

// Nuclear radius per cube root of the mass number, r0 = 1.203 fm, in reduced
// Compton wavelengths of the electron (386.16 fm).
inline constexpr double NuclearRadiusPerCubeRootA = 0.0031152;

// Degrees in one radian, 180 / pi to seven figures.
inline constexpr double DegreesPerRadian = 57.29578;

// pi and 2 pi to 14 decimals.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;

} // namespace physics
