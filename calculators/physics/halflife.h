// Half-life of a single-component decay from the counts of a series of time
// channels over a constant background: a weighted straight-line fit of
// ln(counts - background) against time.
#pragma once

#include <vector>

namespace physics {

// Points typed by hand through a window of three rows: this many at the most.
// The fit is one pass over the points, so even the full list recomputes in
// far less than a millisecond.
inline constexpr int MaxDecayPoints = 1000;

struct HalfLifeFit {
    bool pointLeftOut = false; // some point had counts at or below the background
    bool determined = false;   // the points fixed a slope; else no half-life
    double halfLife = 0.0;     // in the unit of the channel width
    double halfLifeError = 0.0;
};

// channels[k] (in channel widths) and counts[k] form point k; the two lists
// have the same length. The width and the background per channel are raised
// to at least 1e-20. Each point weighs by the inverse Poisson variance of
// ln(net counts), n^2 / gross. With `falling` a count rate that falls with
// time gives a positive half-life, otherwise a rising one does; a slope of the
// other sign gives a negative half-life. Points with net counts <= 0 are left
// out; a half-life needs at least two remaining points at distinct times.
HalfLifeFit fitHalfLife(const std::vector<double> &channels, const std::vector<double> &counts, double channelWidth,
                        double background, bool falling);

} // namespace physics
