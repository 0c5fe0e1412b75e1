// The benchmark's Windows side: drives the program, the yardsticks and the helper programs under
// Wine and reports on standard output what bench/run.sh turns into the results table.
//
//   bench_runner [--idle-seconds N] [--data DIR] [--only PHASE]...
//
// Phases, in order: granularity, key-timing, busy (key timing with every core busy), 32-bit (the
// 32-bit build beside the 64-bit one), crowd (key timing on a crowded desktop), crowd-told (the
// same while the tray is told something every few seconds), menu (key timing inside the tray
// icon's menu), start-up, discovery, idle. DIR (data_dir.h) is where the plot's
// points go and the script's answers come from. A failing measurement reports an ERROR line and
// the others still run.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench_paths.h"
#include "busy_cores.h"
#include "data_dir.h"
#include "discovery.h"
#include "idle_phases.h"
#include "key_timing.h"
#include "menu_timing.h"
#include "paths.h"
#include "probe_timing.h"
#include "report.h"
#include "start_up.h"
#include "stats.h"
#include "text.h"
#include "timer_granularity.h"
#include "window_crowd.h"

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
    if (name == "--data") bench::SetDataDir(e2e::Wide(arguments[i + 1]));
    if (name == "--only") options.only.insert(arguments[i + 1]);
  }
  return options;
}

// Every row runs as kRepeats repeats, each with processes of its own, its statistics taken over
// all their intervals together: one process's lot (its core and what shares it) then decides no
// row, and the tails rest on three times the intervals. Keys are those of each repeat: three
// thousand intervals give a p99 that is not the few worst; at the longer waits fewer keep a row
// within a minute. At 1 ms keys cost little time, and a repeat of five seconds outlasts the
// turns of a few seconds in which one process is served worse than another. At 50 ms, where the
// planted delay runs too, as many as at 10 ms: 2 % of 1200 keys held back is 24 keys, which
// beside probes with 1.6 % of their own keys off a 99 % test of 1.2× sees only now and then.
constexpr int kRepeats = 3;
struct TimingCase {
  int wait_ms;
  int keys;
};
constexpr TimingCase kTimingCases[] = {{1, 5000}, {2, 1000},  {5, 1000}, {10, 1000},
                                       {16, 700}, {50, 1000}, {500, 40}};
// Enough for the judge's 1000 intervals: with every core busy many more keys are off their
// moment than on a quiet machine, so the counts are large enough at fewer keys.
constexpr TimingCase kBusyCase = {50, 400};
// The waits where the lookup of the game window weighs most on the wait (1) and where the
// window timer's tick would be (10).
constexpr TimingCase kCrowdCases[] = {{1, 1000}, {10, 1000}};
constexpr int kCrowdWindows = 1000;
// What a player has open beside the crowd: a few clients. The crowd of every tenth a client is
// kept beside it, reported: each lookup that walks the clients shows there.
constexpr int kCrowdClients = 3;
constexpr int kDenseCrowdClients = 100;
// On the crowded desktop, where each call to the tray walks every window under Wine: the game's
// title marked for a moment this often, so that a failure episode begins, ends 5 s later, and
// the tray is told of each. Keys enough for a few of them in each repeat.
constexpr TimingCase kToldCase = {10, 2000};
constexpr std::chrono::milliseconds kTitleMarkedEvery{6000};
constexpr TimingCase kMenuCase = {50, 1000};
// The wait of the program's run in the tray whose CPU is set against the probes'.
constexpr int kKeyCostWaitMs = 10;
// The 32-bit build against the 64-bit one: the shortest wait, the window timer's tick, and a
// wait of the kind players leave running.
constexpr TimingCase k32BitCases[] = {{1, 1000}, {10, 1000}, {500, 40}};
constexpr char kProgramClientTitle[] = "Morvek Bench";
constexpr char k32BitClientTitle[] = "Morvek Bench 32";
constexpr char kProbeAClientTitle[] = "Morvek Bench Probe";
constexpr char kProbeBClientTitle[] = "Morvek Bench Probe B";
constexpr char kPlantedClientTitle[] = "Morvek Bench Planted";
// The judge tried on a fault it must see: beside the probes at these waits, a probe on the
// program's path that holds 2 % of its keys back by 3 ms, at random.
constexpr int kPlantedWaits[] = {1, 10, 50};
constexpr bench::HeldKeys kPlantedDelay = {2.0, 3.0};
// What the script looks for among the Linux processes.
constexpr char kProgramProcess[] = "MorvekYandor.exe";
constexpr char kProbeProcess[] = "timer_probe.exe";

enum class BareProbe { kMeasured, kLeftOut };
enum class PlantedDelay { kBeside, kLeftOut };
// Sampled: the script reads how long the program's and the probe's threads waited for a CPU
// over most of the run, the first and the last keys left out.
enum class WaitsForCpu { kSampled, kLeftOut };
constexpr double kSampledShare = 0.9;

constexpr std::pair<const char*, bench::WindowState> kStates[] = {
    {"shown", bench::WindowState::kShown}, {"hidden", bench::WindowState::kInTray}};

// The first key's lateness is the worst of the repeats': each is a Start a player makes.
void ReportKeys(const std::string& series, int wait_ms,
                const std::vector<bench::KeyTiming>& repeats) {
  if (repeats.empty()) return;
  const auto latest = std::max_element(
      repeats.begin(), repeats.end(),
      [](const auto& a, const auto& b) { return a.first_delay_ms < b.first_delay_ms; });
  const std::string wait = std::to_string(wait_ms);
  bench::Result(series + "_" + wait + "_first_delay_ms", latest->first_delay_ms);
  bench::Result(series + "_" + wait + "_start_ms", latest->click_returned_after_ms);
  std::vector<bench::TimingSeries> keys;
  for (const auto& timing : repeats) {
    for (auto& stretch : bench::StretchesBetween(timing.keys, timing.marks_ms)) {
      keys.push_back(std::move(stretch));
    }
  }
  bench::ReportSeries(series, keys);
}

// Sampled over each repeat; the script adds the repeats up. Both probes match kProbeProcess.
void SampleWaitsForCpu(const std::string& phase, TimingCase c) {
  const std::pair<std::string, const char*> sampled[] = {{phase + "-program", kProgramProcess},
                                                         {phase + "-probe", kProbeProcess}};
  for (const auto& [name, process] : sampled) bench::Mark(name, "begin", process);
  std::this_thread::sleep_for(
      std::chrono::duration<double, std::milli>(kSampledShare * c.wait_ms * c.keys));
  for (const auto& [name, process] : sampled) bench::Mark(name, "end", process);
}

// What one state of one row collected over its repeats: the two probes on the path, A and B,
// the program, and the planted delay where it ran.
struct SideBySide {
  std::vector<bench::TimingSeries> probe_a;
  std::vector<bench::TimingSeries> probe_b;
  std::vector<bench::KeyTiming> keys;
  std::vector<bench::TimingSeries> planted;
};

// The bare probe alone, as the timer's own limit with nothing beside it; then the program shown
// and in the tray, each at the same moment as two probes on its path, each against a client of
// its own, so that whatever else the machine does weighs on all three alike. The states take
// turns at each repeat. `prefix` names the conditions. The planted delay, where it runs, is a
// fourth process at the same moment, against a client of its own.
void MeasureTimingAt(const std::string& prefix, TimingCase c, BareProbe bare,
                     WaitsForCpu waits = WaitsForCpu::kLeftOut,
                     PlantedDelay planted = PlantedDelay::kLeftOut,
                     std::chrono::milliseconds mark_title_every = {}) {
  const std::string wait = std::to_string(c.wait_ms);
  if (bare == BareProbe::kMeasured) {
    bench::Attempt(prefix + "probe_" + wait, [&] {
      const auto probe = bench::MeasureProbe(c.wait_ms, c.keys * kRepeats);
      bench::Result(prefix + "probe_" + wait + "_high_resolution", probe.high_resolution);
      bench::ReportSeries(prefix + "probe", {probe.wakeups});
    });
  }
  std::map<std::string, SideBySide> states;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    for (const auto& [name, state] : kStates) {
      bench::Attempt(prefix + name + "_" + wait, [&] {
        bench::ProbeOnPath probe_a(c.wait_ms, c.keys, kProbeAClientTitle);
        bench::ProbeOnPath probe_b(c.wait_ms, c.keys, kProbeBClientTitle);
        std::optional<bench::ProbeOnPath> held;
        if (planted == PlantedDelay::kBeside) {
          held.emplace(c.wait_ms, c.keys, kPlantedClientTitle, kPlantedDelay);
        }
        bench::KeyRun run(e2e::ProgramExe(), kProgramClientTitle, c.wait_ms, c.keys, state,
                          mark_title_every);
        probe_a.Start();
        probe_b.Start();
        if (held) held->Start();
        run.Start();
        if (waits == WaitsForCpu::kSampled) SampleWaitsForCpu(prefix + name, c);
        const bench::KeyTiming timing = run.Finish();
        const bench::TimingSeries a = probe_a.Finish();
        const bench::TimingSeries b = probe_b.Finish();
        SideBySide& collected = states[name];
        collected.probe_a.push_back(a);
        collected.probe_b.push_back(b);
        collected.keys.push_back(timing);
        if (held) collected.planted.push_back(held->Finish());
      });
    }
  }
  // The limit the program is judged against is both probes' intervals together: two identical
  // processes at the same moment, so the tails of the limit rest on twice the intervals. Each
  // apart, as A and B, shows how far two identical processes differ.
  for (const auto& [name, collected] : states) {
    std::vector<bench::TimingSeries> both = collected.probe_a;
    both.insert(both.end(), collected.probe_b.begin(), collected.probe_b.end());
    bench::ReportSeries(prefix + "path" + name, both, bench::PlotPoints::kLeftOut);
    bench::ReportSeries(prefix + "pathA" + name, collected.probe_a);
    bench::ReportSeries(prefix + "pathB" + name, collected.probe_b);
    ReportKeys(prefix + name, c.wait_ms, collected.keys);
    if (!collected.planted.empty()) {
      bench::ReportSeries(prefix + "planted" + name, collected.planted,
                          bench::PlotPoints::kLeftOut);
    }
  }
}

// Side by side on the desktop, one at each edge: a window covered by another is not painted,
// and would be spared what the one on top pays.
void SetApart(HWND left, HWND right) {
  RECT desktop;
  RECT bounds;
  GetWindowRect(GetDesktopWindow(), &desktop);
  GetWindowRect(right, &bounds);
  constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(left, nullptr, desktop.left, bounds.top, 0, 0, kMoveOnly);
  SetWindowPos(right, nullptr, desktop.right - (bounds.right - bounds.left), bounds.top, 0, 0,
               kMoveOnly);
}

// The 32-bit build and the 64-bit one at the same moment, each against a client of its own.
// Without a 32-bit build its rows are left out: bench/run.sh tells why.
void MeasureBuildsSideBySide() {
  if (bench::Program32Exe().empty()) return;
  for (const TimingCase c : k32BitCases) {
    struct Builds {
      std::vector<bench::KeyTiming> keys64;
      std::vector<bench::KeyTiming> keys32;
    };
    std::map<std::string, Builds> states;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      for (const auto& [name, state] : kStates) {
        bench::Attempt(std::string("bits_") + name + "_" + std::to_string(c.wait_ms), [&] {
          bench::KeyRun run64(e2e::ProgramExe(), kProgramClientTitle, c.wait_ms, c.keys, state);
          bench::KeyRun run32(bench::Program32Exe(), k32BitClientTitle, c.wait_ms, c.keys, state);
          if (state == bench::WindowState::kShown) SetApart(run64.window(), run32.window());
          run64.Start();
          run32.Start();
          const bench::KeyTiming timing64 = run64.Finish();
          const bench::KeyTiming timing32 = run32.Finish();
          states[name].keys64.push_back(timing64);
          states[name].keys32.push_back(timing32);
        });
      }
    }
    for (const auto& [name, builds] : states) {
      ReportKeys("bits_" + name, c.wait_ms, builds.keys64);
      ReportKeys("bits_" + name + "32", c.wait_ms, builds.keys32);
    }
  }
}

void MeasureKeyTimings() {
  for (const TimingCase c : kTimingCases) {
    const bool planted = std::ranges::find(kPlantedWaits, c.wait_ms) != std::end(kPlantedWaits);
    MeasureTimingAt("", c, BareProbe::kMeasured, WaitsForCpu::kLeftOut,
                    planted ? PlantedDelay::kBeside : PlantedDelay::kLeftOut);
  }
}

void MeasureKeyTimingsUnderLoad() {
  const bench::BusyCores busy;
  bench::Result("busy_loops", busy.count());
  MeasureTimingAt("busy_", kBusyCase, BareProbe::kLeftOut, WaitsForCpu::kSampled);
}

void MeasureKeyTimingsInACrowd() {
  bench::Result("crowd_windows", kCrowdWindows);
  for (const auto& [prefix, clients] :
       {std::pair{"crowd_", kCrowdClients}, std::pair{"crowd_dense_", kDenseCrowdClients}}) {
    const bench::WindowCrowd crowd(kCrowdWindows, clients);
    bench::Result(std::string(prefix) + "clients", clients);
    for (const TimingCase c : kCrowdCases) MeasureTimingAt(prefix, c, BareProbe::kLeftOut);
  }
}

void MeasureKeyTimingsInACrowdToldToTheTray() {
  bench::Result("crowd_windows", kCrowdWindows);
  const bench::WindowCrowd crowd(kCrowdWindows, kCrowdClients);
  bench::Result("crowd_told_clients", kCrowdClients);
  bench::Result("crowd_told_every_ms", static_cast<double>(kTitleMarkedEvery.count()));
  MeasureTimingAt("crowd_told_", kToldCase, BareProbe::kLeftOut, WaitsForCpu::kLeftOut,
                  PlantedDelay::kLeftOut, kTitleMarkedEvery);
}

void MeasureKeyTimingInMenu() {
  const auto timing = bench::MeasureKeysInTrayMenu(kMenuCase.wait_ms, kMenuCase.keys);
  bench::Result("menu_hidden_" + std::to_string(kMenuCase.wait_ms) + "_missing", timing.missing);
  bench::ReportSeries("menu_hidden", {timing.keys});
}

void ReportStartUp(const std::string& name, const bench::StartUp& start_up) {
  bench::Result("startup_" + name + "_ms", start_up.median_ms);
  bench::Result("child_windows_" + name, start_up.child_windows);
}

void MeasureStartUps() {
  const auto start_ups = bench::MeasureStartUps(7);
  ReportStartUp("program", start_ups.program);
  ReportStartUp("baseline", start_ups.baseline);
  ReportStartUp("floor", start_ups.floor);
  ReportStartUp("controls_floor", start_ups.controls_floor);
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

// The background and the yardsticks first: the script needs them to tell whether a phase of
// the program's measured more than the background's spread.
void MeasureIdlePhases(std::chrono::seconds each) {
  bench::RunBackgroundPhases(3, each / 3);
  for (const bench::Yardstick& yardstick :
       {bench::BaselineYardstick(), bench::FloorYardstick(), bench::ControlsFloorYardstick(),
        bench::WaitBarYardstick()}) {
    bench::RunYardstickIdlePhase(yardstick, each);
  }
  bench::RunProgramIdlePhases(e2e::ProgramExe(), "", each);
  if (!bench::Program32Exe().empty()) {
    bench::Attempt("idle-32",
                   [&] { bench::RunProgramIdlePhases(bench::Program32Exe(), "-32", each); });
  }
  // Beside the program's run in the tray at the same wait, which is all keys.
  bench::RunProbePhases(kKeyCostWaitMs, each);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  bench::Result("idle_seconds", static_cast<double>(options.idle.count()));
  const std::vector<std::pair<std::string, std::function<void()>>> phases = {
      {"granularity",
       [] { bench::Result("timer_granularity_ms", bench::MeasureTimerGranularityMs(200)); }},
      {"key-timing", MeasureKeyTimings},
      {"busy", MeasureKeyTimingsUnderLoad},
      {"32-bit", MeasureBuildsSideBySide},
      {"crowd", MeasureKeyTimingsInACrowd},
      {"crowd-told", MeasureKeyTimingsInACrowdToldToTheTray},
      {"menu", MeasureKeyTimingInMenu},
      {"start-up", MeasureStartUps},
      {"discovery", MeasureDiscoveries},
      {"idle", [&] { MeasureIdlePhases(options.idle); }},
  };
  for (const auto& [name, run] : phases) {
    if (!options.only.empty() && !options.only.contains(name)) continue;
    bench::EmitLine("PHASE " + name);
    bench::Attempt(name, run);
  }
  bench::EmitLine("DONE " + std::to_string(bench::ErrorCount()));
  return bench::ErrorCount() == 0 ? 0 : 1;
}
