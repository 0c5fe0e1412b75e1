#include "probe_timing.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_paths.h"
#include "child_process.h"
#include "shared_files.h"

namespace bench {

ProbeTiming MeasureProbe(int wait_ms, int wakeups) {
  using namespace std::chrono;
  const std::wstring out_path = e2e::NewTempLogPath(L"timer_probe");
  e2e::Process probe(TimerProbeExe(),
                     {std::to_wstring(wait_ms), std::to_wstring(wakeups), out_path});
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

}  // namespace bench
