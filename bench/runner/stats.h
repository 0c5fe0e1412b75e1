#pragma once
// Order statistics of a handful of measurements.

#include <vector>

namespace bench {

// Linear between the two nearest ranks; 0 for no values.
double Percentile(std::vector<double> values, double percent);
double Median(std::vector<double> values);

}  // namespace bench
