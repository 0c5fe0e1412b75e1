// The benchmark's Windows side: drives the program, the baseline and the helper programs under
// Wine and reports on standard output what bench/run.sh turns into the results table.
//
//   bench_runner [--idle-seconds N] [--only PHASE]...
//
// Phases, in order: granularity, key-timing, busy (key timing with every core busy), start-up,
// discovery, idle. A failing measurement reports an ERROR line and the others still run.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "busy_cores.h"
#include "discovery.h"
#include "idle_phases.h"
#include "key_timing.h"
#include "probe_timing.h"
#include "report.h"
#include "start_up.h"
#include "stats.h"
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

// Counts chosen so that each wait gets a few hundred intervals where it can, and the whole
// benchmark stays within minutes.
struct TimingCase {
  int wait_ms;
  int keys;
};
constexpr TimingCase kTimingCases[] = {{1, 500},  {2, 500},  {5, 400}, {10, 300},
                                       {16, 250}, {50, 200}, {500, 20}};
constexpr TimingCase kBusyCase = {50, 200};

// A failed measurement reports its error and leaves the others to run.
void Attempt(const std::string& what, const std::function<void()>& measure) {
  try {
    measure();
  } catch (const std::exception& error) {
    bench::Error(what, error.what());
  }
}

// The probe and the program shown and in the tray, one after the other at the same wait, so
// that the machine's load weighs on all three alike. `prefix` names the conditions.
void MeasureTimingAt(const std::string& prefix, TimingCase c) {
  const std::string wait = std::to_string(c.wait_ms);
  Attempt(prefix + "probe_" + wait, [&] {
    const auto probe = bench::MeasureProbe(c.wait_ms, c.keys);
    bench::Result(prefix + "probe_" + wait + "_high_resolution", probe.high_resolution);
    bench::ReportSeries(prefix + "probe", probe.wakeups);
  });
  for (const auto& [name, state] : {std::pair{"shown", bench::WindowState::kShown},
                                    std::pair{"hidden", bench::WindowState::kInTray}}) {
    const std::string series = prefix + name;
    Attempt(series + "_" + wait, [&] {
      const auto timing = bench::MeasureKeyTiming(c.wait_ms, c.keys, state);
      bench::Result(series + "_" + wait + "_first_delay_ms", timing.first_delay_ms);
      bench::ReportSeries(series, timing.keys);
    });
  }
}

void MeasureKeyTimings() {
  for (const TimingCase c : kTimingCases) MeasureTimingAt("", c);
}

void MeasureKeyTimingsUnderLoad() {
  const bench::BusyCores busy;
  bench::Result("busy_loops", busy.count());
  MeasureTimingAt("busy_", kBusyCase);
}

void MeasureStartUps() {
  const auto start_up = bench::MeasureStartUp(7);
  bench::Result("startup_program_ms", start_up.program_ms);
  bench::Result("startup_baseline_ms", start_up.baseline_ms);
  bench::Result("startup_floor_ms", start_up.floor_ms);
}

void ReportDiscovery(const bench::Discovery& d, const std::string& prefix) {
  bench::Result(prefix + "ms", d.median_ms);
  bench::Result(prefix + "listed", d.listed);
  bench::Result(prefix + "enumeration_ms", d.enumeration_ms);
}

// The largest crowd three times over, each with a fresh program and crowd: one measurement of
// it moved between 10 and 50 ms from run to run.
void MeasureDiscoveries() {
  constexpr int kClicks = 9;
  constexpr int kLargest = 1000;
  std::vector<bench::Discovery> largest;
  for (const auto& d : bench::MeasureDiscovery({10, 100, kLargest}, kClicks)) {
    if (d.windows == kLargest) {
      largest.push_back(d);
    } else {
      ReportDiscovery(d, "discovery_" + std::to_string(d.windows) + "_");
    }
  }
  for (int again = 0; again < 2; ++again) {
    largest.push_back(bench::MeasureDiscovery({kLargest}, kClicks).front());
  }
  std::vector<double> medians;
  std::vector<double> enumerations;
  int fewest_listed = largest.front().listed;
  for (std::size_t i = 0; i < largest.size(); ++i) {
    ReportDiscovery(largest[i], "discovery_1000_run" + std::to_string(i + 1) + "_");
    medians.push_back(largest[i].median_ms);
    enumerations.push_back(largest[i].enumeration_ms);
    fewest_listed = std::min(fewest_listed, largest[i].listed);
  }
  bench::Result("discovery_1000_ms", bench::Median(medians));
  bench::Result("discovery_1000_enumeration_ms", bench::Median(enumerations));
  bench::Result("discovery_1000_listed", fewest_listed);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const std::vector<std::pair<std::string, std::function<void()>>> phases = {
      {"granularity",
       [] { bench::Result("timer_granularity_ms", bench::MeasureTimerGranularityMs(200)); }},
      {"key-timing", MeasureKeyTimings},
      {"busy", MeasureKeyTimingsUnderLoad},
      {"start-up", MeasureStartUps},
      {"discovery", MeasureDiscoveries},
      {"idle",
       [&] {
         bench::RunBackgroundPhases(3, options.idle / 3);
         bench::RunProgramIdlePhases(options.idle);
         bench::RunYardstickIdlePhase(bench::BaselineYardstick(), options.idle);
         bench::RunYardstickIdlePhase(bench::FloorYardstick(), options.idle);
       }},
  };
  for (const auto& [name, run] : phases) {
    if (!options.only.empty() && !options.only.contains(name)) continue;
    bench::EmitLine("PHASE " + name);
    Attempt(name, run);
  }
  bench::EmitLine("DONE " + std::to_string(bench::ErrorCount()));
  return bench::ErrorCount() == 0 ? 0 : 1;
}
