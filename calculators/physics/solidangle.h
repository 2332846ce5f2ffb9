// Solid angles that a point source sees.
#pragma once

namespace physics {

struct SolidAngle {
    double milliSteradian;
    double percentOfSphere; // Omega / 4 pi x 100
};

// The zone between two coaxial cones of polar angles a1Deg (the larger) and
// a2Deg, used as given: a1 below a2 gives a negative solid angle.
SolidAngle solidAngleBetweenCones(double a1Deg, double a2Deg);

// A disc of diameterMm centred on the axis at distanceMm from the source; both
// are raised to at least 1e-9 mm.
SolidAngle solidAngleOfDisc(double distanceMm, double diameterMm);

} // namespace physics
