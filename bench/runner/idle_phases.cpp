#include "idle_phases.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "another_try.h"
#include "bench_paths.h"
#include "child_process.h"
#include "fake_client.h"
#include "messages.h"
#include "polling.h"
#include "program_controls.h"
#include "program_process.h"
#include "report.h"
#include "shared_files.h"
#include "text.h"
#include "top_windows.h"
#include "window_facts.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr char kProgramProcess[] = "MorvekYandor.exe";
// Tells the script to sample the wineserver alone.
constexpr char kWineserverOnly[] = "-";
constexpr char kClientTitle[] = "Morvek Bench Idle";
constexpr char kProbeProcess[] = "timer_probe.exe";
constexpr char kProbeClientTitle[] = "Morvek Bench Idle Probe";
// Longer than any count the run could reach in the phase.
constexpr int kLongCount = 9999999;

// Lets whatever a change of state set going (a notice, a repaint) finish before sampling.
void Settle() { std::this_thread::sleep_for(2s); }

// The script samples on reading each mark, and counts the tries of a phase together.
void SamplePhase(const std::string& phase, std::string_view process, std::chrono::seconds length) {
  do {
    Mark(phase, "begin", process);
    std::this_thread::sleep_for(length);
    Mark(phase, "end", process);
  } while (AnotherTryWanted(phase));
}

// Peak resident and private memory, read by the script; the pause gives it time to.
void MarkMemory(const std::string& name, std::string_view process) {
  Mark("memory-" + name, "at", process);
  std::this_thread::sleep_for(500ms);
}

// A run at `wait_ms` with a count it cannot reach, sampled, then stopped.
void SampleRun(const ProgramControls& controls, const std::string& phase, int wait_ms,
               std::chrono::seconds length) {
  StartRun(controls, kClientTitle, wait_ms, kLongCount);
  Settle();
  SamplePhase(phase, kProgramProcess, length);
  StopRun(controls);
  if (!WaitForRunEnd(controls, 5s)) throw std::runtime_error("Stop did not end the run");
}

}  // namespace

void RunBackgroundPhases(int slices, std::chrono::seconds each) {
  Settle();
  for (int slice = 1; slice <= slices; ++slice) {
    SamplePhase("idle-background-" + std::to_string(slice), kWineserverOnly, each);
  }
}

void RunProgramIdlePhases(const std::wstring& exe, const std::string& build,
                          std::chrono::seconds each) {
  e2e::FakeClient client(kClientTitle);
  const ProgramProcess program(exe);
  const ProgramControls controls(program.window());
  Settle();
  // Each phase on its own: one that fails leaves the program's state to the next, whose setting
  // up tells whether it can go on.
  const std::string settings = "idle-settings" + build;
  Attempt(settings, [&] { SamplePhase(settings, kProgramProcess, each); });
  const std::string shown = "run-shown-500" + build;
  Attempt(shown, [&] { SampleRun(controls, shown, 500, each); });
  const std::string tray = "idle-tray" + build;
  Attempt(tray, [&] {
    HideInTray(program.window());
    Settle();
    SamplePhase(tray, kProgramProcess, each);
  });
  for (const int wait_ms : {500, 10}) {
    const std::string run = "run-tray-" + std::to_string(wait_ms) + build;
    Attempt(run, [&] { SampleRun(controls, run, wait_ms, each); });
  }
  MarkMemory("program" + build, kProgramProcess);
}

void RunProbePhases(int wait_ms, std::chrono::seconds each) {
  // Enough wake-ups to outlast the settling and the phase; ended when sampled.
  const auto wakeups = (each + 10s) / std::chrono::milliseconds(wait_ms);
  const std::wstring count = std::to_wstring(wakeups);
  const std::wstring wait = std::to_wstring(wait_ms);
  const std::wstring out_path = e2e::NewTempLogPath(L"timer_probe");
  {
    e2e::Process probe(TimerProbeExe(), {wait, count, out_path});
    Settle();
    SamplePhase("probe-bare-" + std::to_string(wait_ms), kProbeProcess, each);
  }
  {
    e2e::FakeClient client(kProbeClientTitle);
    e2e::Process probe(TimerProbeExe(), {wait, count, out_path, e2e::Wide(kProbeClientTitle)});
    Settle();
    SamplePhase("probe-path-" + std::to_string(wait_ms), kProbeProcess, each);
  }
  DeleteFileW(out_path.c_str());
}

void RunYardstickIdlePhase(const Yardstick& yardstick, std::chrono::seconds length) {
  e2e::Process process(yardstick.exe, {});
  const HWND window =
      e2e::WaitForTopWindow({.window_class = yardstick.window_class, .process_id = process.id()});
  e2e::WaitUntil([&] { return IsWindowVisible(window); });
  e2e::Send(window, WM_NULL);
  Settle();
  SamplePhase("idle-" + yardstick.name, yardstick.process, length);
  MarkMemory(yardstick.name, yardstick.process);
  PostMessageW(window, WM_CLOSE, 0, 0);
  process.WaitForExit(5s);
}

}  // namespace bench
