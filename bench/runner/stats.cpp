#include "stats.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bench {

double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = percent / 100.0 * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double fraction = rank - static_cast<double>(below);
  return values[below] + (values[above] - values[below]) * fraction;
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

double SlopePerIndex(const std::vector<double>& values) {
  const std::size_t n = values.size();
  if (n < 2) return 0;
  const double mean_index = static_cast<double>(n - 1) / 2;
  double mean_value = 0;
  for (const double value : values) mean_value += value;
  mean_value /= static_cast<double>(n);
  // Centred sums: the stamps are large numbers whose differences matter.
  double covariance = 0;
  double variance = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double index = static_cast<double>(i) - mean_index;
    covariance += index * (values[i] - mean_value);
    variance += index * index;
  }
  return covariance / variance;
}

}  // namespace bench
