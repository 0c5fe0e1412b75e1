#include "timing_series.h"

#include <cstdio>
#include <string>

#include "data_dir.h"
#include "report.h"
#include "series_stats.h"
#include "text.h"

namespace bench {
namespace {

// One line per event: index, seconds since the first event, interval − wait in ms ("?" for the
// first), and the cumulative drift in ms (time since the first event less index × wait).
void WritePlotPoints(std::string_view name, const TimingSeries& series) {
  const auto path = DataFile(
      e2e::Wide("keys-" + std::string(name) + "-" + std::to_string(series.wait_ms) + ".dat"));
  if (!path) return;
  FILE* out = _wfopen(path->c_str(), L"w");
  if (!out) {
    Error(std::string(name) + "_plot", "cannot write the plot's points");
    return;
  }
  const auto& stamps = series.stamps_ms;
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const std::string interval_error =
        i == 0 ? "?" : Number(stamps[i] - stamps[i - 1] - series.wait_ms);
    const double drift = stamps[i] - stamps.front() - static_cast<double>(i) * series.wait_ms;
    std::fprintf(out, "%zu %s %s %s\n", i, Number((stamps[i] - stamps.front()) / 1000.0).c_str(),
                 interval_error.c_str(), Number(drift).c_str());
  }
  std::fclose(out);
}

}  // namespace

void ReportSeries(std::string_view name, const TimingSeries& series) {
  const std::string prefix = std::string(name) + "_" + std::to_string(series.wait_ms) + "_";
  const auto& stamps = series.stamps_ms;
  if (stamps.size() < 2) {
    Error(prefix + "timing", std::to_string(stamps.size()) + " of " +
                                 std::to_string(series.expected) + " events arrived");
    return;
  }
  const SeriesStats stats = StatsOf(series);
  Result(prefix + "expected", series.expected);
  Result(prefix + "received", static_cast<double>(stamps.size()));
  Result(prefix + "median_ms", stats.median_ms);
  Result(prefix + "p99_ms", stats.p99_ms);
  Result(prefix + "p999_ms", stats.p999_ms);
  Result(prefix + "over_2ms", stats.far_off);
  Result(prefix + "drift_ms", stats.drift_ms);
  WritePlotPoints(name, series);
}

}  // namespace bench
