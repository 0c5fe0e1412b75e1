// Long runs (suite Soak, selected or left out with ctest -R Soak / -E Soak): many Starts and
// Stops, and a stretch at the shortest wait, after which the program must hold what it held.
// The test command runs a bounded version; scripts/soak.sh the full one (E2E_START_STOPS,
// E2E_SOAK_SECONDS).

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "buttons.h"
#include "client_events.h"
#include "fake_client.h"
#include "messages.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "process_usage.h"
#include "program.h"
#include "run_controls.h"
#include "window_facts.h"

namespace e2e {
namespace {

class Soak : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

std::size_t KeyCount(const FakeClient& client) { return KeyCodes(client.Events()).size(); }

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// Nothing the program holds grows with the number of runs: the same windows, a handful of GDI
// objects and handles either way (Wine's own caches come and go), and private memory within
// what a heap may keep back: 256 KB, some 25 bytes a run over 10 000 runs, 40 a key over the
// minute's thousands of keys.
void ExpectNoGrowth(const ProcessUsage& before, const ProcessUsage& after) {
  std::cout << "[ usage ] before " << before << "\n[ usage ] after  " << after << "\n";
  if (before.user_objects && after.user_objects) {
    EXPECT_LE(*after.user_objects, *before.user_objects + 2);
  }
  EXPECT_EQ(after.windows, before.windows);
  // Wine's own GDI caches move by a few either way (+6 seen over the minute); a leak of even one
  // object a run would show twenty or more.
  EXPECT_LE(after.gdi_objects, before.gdi_objects + 10);
  EXPECT_LE(after.kernel_handles, before.kernel_handles + 5);
  EXPECT_LE(after.private_bytes, before.private_bytes + 256 * 1024);
}

// Runs started and stopped at once, with the window in the tray, where no drawing slows them;
// each pair still costs about 7 ms under Wine (measured), so the full 10 000 take over a minute
// and the test command runs 2 000. The stretch below draws all the time.
TEST_F(Soak, StartsAndStopsLeaveTheProgramAsItWas) {
  FakeClient game("Oyun A");
  Program program;
  const RunControls controls(program.window());
  // A wait no run here lives to see: no key may reach the game.
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 60000, .count = 9999999});
  // One run first, so what the first Start sets up once is there before counting.
  PressStartStop(controls);
  PressStartStop(controls);
  Send(program.window(), WM_SYSCOMMAND, SC_MINIMIZE);
  ASSERT_FALSE(IsWindowVisible(program.window())) << "minimising did not send it to the tray";
  const ProcessUsage before = ReadProcessUsage(program.process_id());

  const int kRuns = FromEnvironment("E2E_START_STOPS", 2000);
  const double started = MonotonicNowMs();
  for (int run = 0; run < kRuns; ++run) {
    Click(controls.start_button);  // Start
    Click(controls.start_button);  // Stop
  }
  const double took = MonotonicNowMs() - started;
  std::cout << "[ timing ] " << kRuns << " Starts and Stops in " << took / 1000 << " s\n";

  ASSERT_TRUE(program.IsRunning());
  const ProcessUsage after = ReadProcessUsage(program.process_id());
  Send(program.window(), WM_SYSCOMMAND, SC_RESTORE);
  ASSERT_TRUE(IsWindowVisible(program.window())) << "it did not come back from the tray";
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı : Yandor Bitirildi.");
  EXPECT_EQ(KeyCount(game), 0u);
  ExpectNoGrowth(before, after);
}

TEST_F(Soak, RunsAtTheShortestWaitLeakNothing) {
  FakeClient game("Oyun A");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 1, .count = 9999999});
  // A first run sets up what stays for the life of the process.
  PressStartStop(controls);
  Sleep(2000);
  PressStartStop(controls);
  const ProcessUsage before = ReadProcessUsage(program.process_id());
  const std::size_t keys_before = KeyCount(game);

  const double kSoakMs = 1000.0 * FromEnvironment("E2E_SOAK_SECONDS", 60);
  constexpr DWORD kRunMs = 3000;
  const double started = MonotonicNowMs();
  int runs = 0;
  while (MonotonicNowMs() - started < kSoakMs) {
    PressStartStop(controls);
    Sleep(kRunMs);
    PressStartStop(controls);
    ++runs;
    ASSERT_TRUE(program.IsRunning()) << "the program ended during run " << runs;
  }
  program.Sync();
  const std::size_t keys = KeyCount(game) - keys_before;
  std::cout << "[ soak ] " << runs << " runs, " << keys << " keys in "
            << (MonotonicNowMs() - started) / 1000 << " s\n";
  // Wine delivers a 1 ms timer about every 10 ms; a tenth of that shows the run went on.
  EXPECT_GT(keys, static_cast<std::size_t>(runs) * kRunMs / 100);
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
  ExpectNoGrowth(before, ReadProcessUsage(program.process_id()));
}

}  // namespace
}  // namespace e2e
