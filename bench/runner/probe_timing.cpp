#include "probe_timing.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_paths.h"
#include "child_process.h"
#include "fake_client.h"
#include "shared_files.h"
#include "text.h"

namespace bench {
namespace {

using namespace std::chrono;

constexpr char kClientTitle[] = "Morvek Bench Probe";

// Runs the probe to its end; with a game title it sends its keys there.
ProbeTiming RunProbe(int wait_ms, int wakeups, const std::optional<std::string>& game_title) {
  const std::wstring out_path = e2e::NewTempLogPath(L"timer_probe");
  std::vector<std::wstring> arguments{std::to_wstring(wait_ms), std::to_wstring(wakeups), out_path};
  if (game_title) arguments.push_back(e2e::Wide(*game_title));
  e2e::Process probe(TimerProbeExe(), arguments);
  const milliseconds run_length(static_cast<long long>(wait_ms) * wakeups);
  if (!probe.WaitForExit(run_length * 2 + 10s))
    throw std::runtime_error("the probe did not finish");
  if (probe.ExitCode() != 0u) throw std::runtime_error("the probe failed");

  std::istringstream lines(e2e::ReadSharedFile(out_path));
  DeleteFileW(out_path.c_str());
  std::string word;
  std::string kind;
  if (!(lines >> word >> kind) || word != "timer") {
    throw std::runtime_error("the probe wrote no timer line");
  }
  ProbeTiming timing;
  timing.high_resolution = kind == "high-resolution";
  timing.wakeups.wait_ms = wait_ms;
  timing.wakeups.expected = wakeups;
  for (double stamp = 0; lines >> stamp;) timing.wakeups.stamps_ms.push_back(stamp);
  return timing;
}

}  // namespace

ProbeTiming MeasureProbe(int wait_ms, int wakeups) { return RunProbe(wait_ms, wakeups, {}); }

TimingSeries MeasureProbeOnPath(int wait_ms, int keys) {
  e2e::FakeClient client(kClientTitle);
  RunProbe(wait_ms, keys, kClientTitle);
  // The last keys may still be on their way when the probe ends.
  client.WaitForEvents(static_cast<std::size_t>(keys), 5s);
  TimingSeries received;
  received.wait_ms = wait_ms;
  received.expected = keys;
  for (const auto& event : client.Events()) {
    if (event.message == "WM_KEYDOWN") received.stamps_ms.push_back(event.t_ms);
  }
  return received;
}

}  // namespace bench
