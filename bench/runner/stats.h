#pragma once
// Order statistics and a straight-line fit over a handful of measurements.

#include <vector>

namespace bench {

// Linear between the two nearest ranks; 0 for no values.
double Percentile(std::vector<double> values, double percent);
double Median(std::vector<double> values);
// The least-squares slope of the values against their index (0, 1, 2...); 0 for fewer than two.
double SlopePerIndex(const std::vector<double>& values);

}  // namespace bench
