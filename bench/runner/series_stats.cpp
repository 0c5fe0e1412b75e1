#include "series_stats.h"

#include <cmath>

#include "stats.h"

namespace bench {

SeriesStats StatsOf(const std::vector<TimingSeries>& repeats) {
  std::vector<double> errors;
  SeriesStats stats;
  for (const TimingSeries& series : repeats) {
    const auto& stamps = series.stamps_ms;
    IntervalCounts counts;
    // How far the key stands from the moment the last key that kept its moment set, per bound.
    std::array<double, kFarOffMs.size()> since_kept_ms{};
    for (std::size_t i = 1; i < stamps.size(); ++i) {
      const double error = stamps[i] - stamps[i - 1] - series.wait_ms;
      errors.push_back(std::abs(error));
      ++counts.intervals;
      for (std::size_t bound = 0; bound < kFarOffMs.size(); ++bound) {
        since_kept_ms[bound] += error;
        const bool off =
            std::abs(error) > kFarOffMs[bound] && std::abs(since_kept_ms[bound]) > kFarOffMs[bound];
        if (off) {
          ++counts.far_off[bound];
        } else {
          since_kept_ms[bound] = 0;
        }
      }
    }
    counts.drift_ms =
        (SlopePerIndex(stamps) - series.wait_ms) * static_cast<double>(stamps.size() - 1);
    stats.all.intervals += counts.intervals;
    for (std::size_t bound = 0; bound < kFarOffMs.size(); ++bound) {
      stats.all.far_off[bound] += counts.far_off[bound];
    }
    stats.all.drift_ms += counts.drift_ms;
    stats.each.push_back(counts);
  }
  stats.median_ms = Median(errors);
  stats.p99_ms = Percentile(errors, 99);
  stats.p999_ms = Percentile(errors, 99.9);
  return stats;
}

}  // namespace bench
