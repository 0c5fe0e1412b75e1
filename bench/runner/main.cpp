// The benchmark's Windows side: drives the program, the baseline and the helper programs under
// Wine and reports on standard output what bench/run.sh turns into the results table.
//
//   bench_runner [--idle-seconds N] [--only PHASE]...
//
// Phases, in order: granularity, key-timing, start-up, discovery, idle. A failing phase reports
// an ERROR line and the others still run.

#include <windows.h>

#include <chrono>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "discovery.h"
#include "idle_phases.h"
#include "key_timing.h"
#include "report.h"
#include "start_up.h"
#include "timer_granularity.h"

namespace {

struct Options {
  std::chrono::seconds idle{30};
  std::set<std::string> only;
};

Options ParseOptions(int count, char** arguments) {
  Options options;
  for (int i = 1; i + 1 < count; i += 2) {
    const std::string name = arguments[i];
    if (name == "--idle-seconds") options.idle = std::chrono::seconds(std::stoi(arguments[i + 1]));
    if (name == "--only") options.only.insert(arguments[i + 1]);
  }
  return options;
}

void MeasureKeyTimings() {
  struct Case {
    int wait_ms;
    int posts;
  };
  for (const Case& c : {Case{10, 300}, Case{50, 200}, Case{500, 20}}) {
    const auto timing = bench::MeasureKeyTiming(c.wait_ms, c.posts);
    const std::string prefix = "key_" + std::to_string(c.wait_ms) + "_";
    bench::Result(prefix + "posts", timing.posts);
    bench::Result(prefix + "received", timing.received);
    bench::Result(prefix + "median_error_ms", timing.median_error_ms);
    bench::Result(prefix + "p99_error_ms", timing.p99_error_ms);
    bench::Result(prefix + "drift_ms", timing.drift_ms);
    bench::Result(prefix + "first_delay_ms", timing.first_delay_ms);
    bench::EmitKeyLines(timing);
  }
}

void MeasureStartUps() {
  const auto start_up = bench::MeasureStartUp(7);
  bench::Result("startup_program_ms", start_up.program_ms);
  bench::Result("startup_baseline_ms", start_up.baseline_ms);
}

void MeasureDiscoveries() {
  for (const auto& d : bench::MeasureDiscovery({10, 100, 1000}, 9)) {
    const std::string prefix = "discovery_" + std::to_string(d.windows) + "_";
    bench::Result(prefix + "ms", d.median_ms);
    bench::Result(prefix + "listed", d.listed);
    bench::Result(prefix + "enumeration_ms", d.enumeration_ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const std::vector<std::pair<std::string, std::function<void()>>> phases = {
      {"granularity",
       [] { bench::Result("timer_granularity_ms", bench::MeasureTimerGranularityMs(200)); }},
      {"key-timing", MeasureKeyTimings},
      {"start-up", MeasureStartUps},
      {"discovery", MeasureDiscoveries},
      {"idle",
       [&] {
         bench::RunBackgroundPhases(3, options.idle / 3);
         bench::RunProgramIdlePhases(options.idle);
         bench::RunBaselineIdlePhase(options.idle);
       }},
  };
  int failures = 0;
  for (const auto& [name, run] : phases) {
    if (!options.only.empty() && !options.only.contains(name)) continue;
    bench::EmitLine("PHASE " + name);
    try {
      run();
    } catch (const std::exception& error) {
      bench::Error(name, error.what());
      ++failures;
    }
  }
  bench::EmitLine("DONE " + std::to_string(failures));
  return failures == 0 ? 0 : 1;
}
