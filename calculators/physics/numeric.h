// Small numeric helpers shared by the calculators.
#pragma once

namespace physics {

// A double as an int, clamped into [lo, hi] first; NaN gives lo.
int clampToInt(double value, int lo, int hi);

} // namespace physics
