#include "key_timing.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "buttons.h"
#include "fake_client.h"
#include "program.h"
#include "program_controls.h"
#include "report.h"
#include "stats.h"

namespace bench {
namespace {

constexpr char kClientTitle[] = "Morvek Bench";

void Summarise(KeyTiming& timing) {
  const auto& stamps = timing.stamps_ms;
  std::vector<double> errors;
  for (std::size_t i = 1; i < stamps.size(); ++i) {
    errors.push_back(std::abs(stamps[i] - stamps[i - 1] - timing.wait_ms));
  }
  timing.median_error_ms = Median(errors);
  timing.p99_error_ms = Percentile(errors, 99);
  timing.drift_ms =
      stamps.back() - stamps.front() - static_cast<double>(stamps.size() - 1) * timing.wait_ms;
}

}  // namespace

KeyTiming MeasureKeyTiming(int wait_ms, int posts) {
  using namespace std::chrono;
  e2e::FakeClient client(kClientTitle);
  e2e::Program program;
  const ProgramControls controls(program.window());

  const double clicked_ms = StartRun(controls, kClientTitle, wait_ms, posts + 1);
  // Asleep while the keys come: reading the log meanwhile would compete with the run for the CPU.
  const milliseconds run_length(static_cast<long long>(wait_ms) * posts);
  std::this_thread::sleep_for(run_length);
  client.WaitForEvents(static_cast<std::size_t>(posts), run_length / 2 + milliseconds(5000));
  if (!WaitForRunEnd(controls, milliseconds(wait_ms) * 2 + milliseconds(5000))) {
    throw std::runtime_error("the run did not end at its count");
  }

  KeyTiming timing;
  timing.wait_ms = wait_ms;
  timing.posts = posts;
  // Whatever the client logged up to the end of the run, so an extra key would show.
  for (const auto& event : client.Events()) {
    if (event.message == "WM_KEYDOWN") timing.stamps_ms.push_back(event.t_ms);
  }
  timing.received = static_cast<int>(timing.stamps_ms.size());
  if (timing.stamps_ms.size() < 2) {
    throw std::runtime_error("the client received " + std::to_string(timing.received) + " keys");
  }
  timing.first_delay_ms = timing.stamps_ms.front() - clicked_ms - wait_ms;
  Summarise(timing);
  return timing;
}

void EmitKeyLines(const KeyTiming& timing) {
  const auto& stamps = timing.stamps_ms;
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const std::string interval_error =
        i == 0 ? "?" : Number(stamps[i] - stamps[i - 1] - timing.wait_ms);
    const double drift = stamps[i] - stamps.front() - static_cast<double>(i) * timing.wait_ms;
    EmitLine("KEY " + std::to_string(timing.wait_ms) + " " + std::to_string(i) + " " +
             Number((stamps[i] - stamps.front()) / 1000.0) + " " + interval_error + " " +
             Number(drift));
  }
}

}  // namespace bench
