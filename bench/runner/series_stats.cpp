#include "series_stats.h"

#include <cmath>

#include "stats.h"

namespace bench {

SeriesStats StatsOf(const TimingSeries& series) {
  const auto& stamps = series.stamps_ms;
  std::vector<double> errors;
  for (std::size_t i = 1; i < stamps.size(); ++i) {
    errors.push_back(std::abs(stamps[i] - stamps[i - 1] - series.wait_ms));
  }
  SeriesStats stats;
  stats.median_ms = Median(errors);
  stats.p99_ms = Percentile(errors, 99);
  stats.p999_ms = Percentile(errors, 99.9);
  for (const double error : errors) {
    if (error > kFarOffMs) ++stats.far_off;
  }
  stats.drift_ms =
      (SlopePerIndex(stamps) - series.wait_ms) * static_cast<double>(stamps.size() - 1);
  return stats;
}

}  // namespace bench
