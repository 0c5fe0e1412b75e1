#include "timing_series.h"

#include <cmath>
#include <string>

#include "report.h"
#include "stats.h"

namespace bench {
namespace {

void EmitPoints(std::string_view name, const TimingSeries& series) {
  const auto& stamps = series.stamps_ms;
  const std::string prefix =
      "KEY " + std::string(name) + " " + std::to_string(series.wait_ms) + " ";
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const std::string interval_error =
        i == 0 ? "?" : Number(stamps[i] - stamps[i - 1] - series.wait_ms);
    const double drift = stamps[i] - stamps.front() - static_cast<double>(i) * series.wait_ms;
    EmitLine(prefix + std::to_string(i) + " " + Number((stamps[i] - stamps.front()) / 1000.0) +
             " " + interval_error + " " + Number(drift));
  }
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
  std::vector<double> errors;
  for (std::size_t i = 1; i < stamps.size(); ++i) {
    errors.push_back(std::abs(stamps[i] - stamps[i - 1] - series.wait_ms));
  }
  Result(prefix + "expected", series.expected);
  Result(prefix + "received", static_cast<double>(stamps.size()));
  Result(prefix + "median_error_ms", Median(errors));
  Result(prefix + "p99_error_ms", Percentile(errors, 99));
  Result(prefix + "drift_ms",
         stamps.back() - stamps.front() - static_cast<double>(stamps.size() - 1) * series.wait_ms);
  EmitPoints(name, series);
}

}  // namespace bench
