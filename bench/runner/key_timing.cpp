#include "key_timing.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "fake_client.h"
#include "program.h"
#include "program_controls.h"

namespace bench {
namespace {

constexpr char kClientTitle[] = "Morvek Bench";

}  // namespace

KeyTiming MeasureKeyTiming(int wait_ms, int posts, WindowState state) {
  using namespace std::chrono;
  e2e::FakeClient client(kClientTitle);
  e2e::Program program;
  const ProgramControls controls(program.window());
  if (state == WindowState::kInTray) HideInTray(program.window());

  const StartedRun started = StartRun(controls, kClientTitle, wait_ms, posts + 1);
  // Asleep while the keys come: reading the log meanwhile would compete with the run for the CPU.
  const milliseconds run_length(static_cast<long long>(wait_ms) * posts);
  std::this_thread::sleep_for(run_length);
  // A timer coarser than the wait needs longer for the same keys.
  client.WaitForEvents(static_cast<std::size_t>(posts), run_length + 10s);
  if (!WaitForRunEnd(controls, milliseconds(wait_ms) * 2 + 5s)) {
    throw std::runtime_error("the run did not end at its count");
  }

  KeyTiming timing;
  timing.click_returned_after_ms = started.click_returned_after_ms;
  timing.keys.wait_ms = wait_ms;
  timing.keys.expected = posts;
  // Whatever the client logged up to the end of the run, so an extra key would show.
  for (const auto& event : client.Events()) {
    if (event.message == "WM_KEYDOWN") timing.keys.stamps_ms.push_back(event.t_ms);
  }
  if (!timing.keys.stamps_ms.empty()) {
    timing.first_delay_ms = timing.keys.stamps_ms.front() - started.clicked_ms - wait_ms;
  }
  return timing;
}

}  // namespace bench
