// Weighted average of measured values with their absolute uncertainties.
#pragma once

#include <vector>

namespace physics {

// Values typed by hand through a window of three rows: this many at the most.
// The average is one pass over them, far below a millisecond at the full list.
inline constexpr int MaxAveragedValues = 1000;

struct WeightedAverage {
    bool zeroUncertainty = false; // some value had an uncertainty of 0 and was left out
    double average = 0.0;         // 0 when no value is left
    double error = 0.0;           // internal error 1 / sqrt(sum of weights); 0 when no value is left
    double errorPercent = 0.0;    // error / average x 100, with the sign of the average; 0 for a zero average
};

// values[k] with its uncertainty uncertainties[k] (the two lists have the same
// length) weighs (1 / uncertainty)^2; a negative uncertainty counts by its
// magnitude. The scatter of the values is not used.
WeightedAverage weightedAverage(const std::vector<double> &values, const std::vector<double> &uncertainties);

} // namespace physics
