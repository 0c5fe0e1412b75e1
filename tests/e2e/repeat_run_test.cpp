// The repeat run seen from a game client: the keys it gets and when, the summary the running
// layout shows, what each end action does at the count, and Stop.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "client_events.h"
#include "dpi.h"
#include "fake_client.h"
#include "messages.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "program.h"
#include "progress_bar.h"
#include "run_controls.h"
#include "screenshot.h"
#include "shutdown_stub.h"
#include "text.h"
#include "window_facts.h"

namespace e2e {
namespace {

constexpr WPARAM kLeftArrow = 37;  // the code of "SOL"
constexpr char kGame[] = "Oyun A";

// The user's decimal separator, as the program reads it for the seconds text.
std::string DecimalSeparator() {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
  const int length =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH);
  return length > 1 ? Utf8(std::wstring_view(separator, static_cast<std::size_t>(length - 1)))
                    : ".";
}

std::vector<ClientEvent> KeyDowns(const std::vector<ClientEvent>& events) {
  return EventsOf(events, "WM_KEYDOWN");
}

// Loose on purpose: the machine is shared and Wine's timers tick at 10 ms at best. Tight
// enough to tell 200 ms from the field's starting 500 or from twice the wait.
constexpr double kShortestGapMs = 100;
constexpr double kLongestGapMs = 450;

class RepeatRun : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

struct EndOfRun {
  const char* name;
  EndAction action;
  const char* action_text;  // as the summary shows it after "İşlem: "
  bool ends_the_run;        // back to the settings layout at the count
  bool closes_the_game;
  bool shuts_down;
};

const EndOfRun kEndsOfRun[] = {
    {"DoNothing", EndAction::DoNothing, "Tekrar bitince birşey yapılmayacak.", true, false, false},
    {"Notify", EndAction::Notify, "Tekrar bitince haber verilecek.", true, false, false},
    {"ShutDown", EndAction::ShutDown, "Tekrar bitince bilg. kapatılacak.", false, false, true},
    {"CloseGame", EndAction::CloseGame, "Tekrar bitince oyun kapatılacak.", true, true, false},
    {"ShutDownLater", EndAction::ShutDownLater, "1 dk. sonra bilg. kapatılacak.", false, false,
     false},
};

// Named in test listings by its action alone.
void PrintTo(const EndOfRun& end, std::ostream* out) { *out << end.name; }

class RepeatRunEnd : public RepeatRun, public testing::WithParamInterface<EndOfRun> {};

// The summary as Start fills it; read at once, for it moves on at the first tick.
void ExpectTheSummaryOfStart(const RunControls& controls, const EndOfRun& end) {
  EXPECT_EQ(TextOf(controls.counter), "Tekrar Sayısı: 1/3");
  EXPECT_EQ(TextOf(controls.chosen_key), "Seçilen Tuş: SOL");
  EXPECT_EQ(TextOf(controls.wait), "Bekleme Süresi: 200 (0" + DecimalSeparator() + "2 sn.)");
  EXPECT_EQ(TextOf(controls.action), std::string("İşlem: ") + end.action_text);
  EXPECT_EQ(TextOf(controls.target), std::string("Pencere: ") + kGame);
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı : Yandor Başlatıldı.");
  EXPECT_EQ(ShownLayoutOf(controls), RunningLayout());
}

// Every counter text seen until `done` holds, to catch one that runs past the count.
void WatchCounters(const RunControls& controls, std::vector<std::string>& counters,
                   const std::function<bool()>& done) {
  WaitUntil([&] {
    std::string text = TextOf(controls.counter);
    if (counters.empty() || counters.back() != text) counters.push_back(std::move(text));
    return done();
  });
}

void ExpectCountersFromOneToThree(const std::vector<std::string>& counters) {
  EXPECT_EQ(counters.front(), "Tekrar Sayısı: 1/3");
  EXPECT_EQ(counters.back(), "Tekrar Sayısı: 3/3");
  for (const auto& counter : counters) {
    EXPECT_TRUE(counter == "Tekrar Sayısı: 1/3" || counter == "Tekrar Sayısı: 2/3" ||
                counter == "Tekrar Sayısı: 3/3")
        << counter;
  }
}

// A gap between two moments of the run that should be one wait apart.
void ExpectOneWait(const char* what, double gap_ms, double more_allowed_ms = 0) {
  std::cout << "[ timing ] " << what << " " << gap_ms << " ms\n";
  EXPECT_GE(gap_ms, kShortestGapMs) << what;
  EXPECT_LE(gap_ms, kLongestGapMs + more_allowed_ms) << what;
}

void ExpectTheCloseRequestOneWaitAfterTheLastKey(FakeClient& game,
                                                 const std::vector<ClientEvent>& events,
                                                 const ClientEvent& last_key, bool wanted) {
  const auto closes = EventsOf(events, "WM_CLOSE");
  if (!wanted) {
    EXPECT_TRUE(closes.empty());
    return;
  }
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].wparam, 0u);
  EXPECT_EQ(closes[0].lparam, 0);
  ExpectOneWait("key 2 to close", closes[0].t_ms - last_key.t_ms);
  EXPECT_TRUE(WaitUntil([&] { return !game.IsRunning(); })) << "the game did not close";
}

void ExpectTheShutdownAfterTheLastKey(const ShutdownStub& shutdown, const ClientEvent& last_key,
                                      bool wanted) {
  const auto shutdowns = shutdown.Calls();
  if (!wanted) {
    EXPECT_TRUE(shutdowns.empty()) << shutdowns.size() << " runs of the shutdown program";
    return;
  }
  ASSERT_FALSE(shutdowns.empty()) << "the shutdown program did not run";
  EXPECT_GT(shutdowns.front().t_ms, last_key.t_ms) << "shut down before the last key";
}

// Wait 200 ms, count 3: two keys, then the end action on the third tick. A window with the same
// title but another class must get nothing, whatever the end action.
TEST_P(RepeatRunEnd, PostsOneKeyFewerThanTheCountThenActs) {
  const EndOfRun& end = GetParam();
  // Before the program, whose environment tells the stub where to log.
  const ShutdownStub shutdown;
  FakeClient game(kGame);
  FakeClient look_alike(kGame, "Other");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls,
            {.key = "SOL", .window = kGame, .wait_ms = 200, .count = 3, .end_action = end.action});
  const double pressed = PressStartStop(controls);
  ExpectTheSummaryOfStart(controls, end);

  std::vector<std::string> counters;
  WatchCounters(controls, counters, [&] { return KeyDowns(game.Events()).size() >= 2; });
  if (end.ends_the_run) {
    WatchCounters(controls, counters,
                  [&] { return TextOf(controls.start_button) == "İşlemi Başlat"; });
    EXPECT_EQ(TextOf(controls.start_button), "İşlemi Başlat") << "the run did not end";
  }
  // Three more waits: time for any key or end action that should not come.
  const double settled = MonotonicNowMs() + 600;
  WatchCounters(controls, counters, [&] { return MonotonicNowMs() >= settled; });

  const auto events = game.Events();
  const auto keys = KeyDowns(events);
  ASSERT_EQ(keys.size(), 2u) << "a count of 3 posts the key twice";
  for (const auto& key : keys) {
    EXPECT_EQ(key.wparam, kLeftArrow);
    EXPECT_EQ(key.lparam, 0);
  }
  ExpectOneWait("Start to key 1", keys[0].t_ms - pressed, 150);  // Start itself takes a moment
  ExpectOneWait("key 1 to key 2", keys[1].t_ms - keys[0].t_ms);
  ExpectCountersFromOneToThree(counters);
  EXPECT_EQ(ShownLayoutOf(controls), end.ends_the_run ? SettingsLayout() : RunningLayout());
  if (end.ends_the_run) {
    EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı : Yandor Bitirildi.");
  }
  ExpectTheCloseRequestOneWaitAfterTheLastKey(game, events, keys[1], end.closes_the_game);
  ExpectTheShutdownAfterTheLastKey(shutdown, keys[1], end.shuts_down);
  EXPECT_TRUE(look_alike.Events().empty())
      << "a window of another class with the game's title got a message";
}

INSTANTIATE_TEST_SUITE_P(EndActions, RepeatRunEnd, testing::ValuesIn(kEndsOfRun),
                         [](const testing::TestParamInfo<EndOfRun>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(RepeatRun, StopPostsNothingMore) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = kGame, .wait_ms = 200, .count = 1000});
  PressStartStop(controls);
  ASSERT_EQ(KeyDowns(game.WaitForEvents(2)).size(), 2u);

  PressStartStop(controls);
  // The click returns once Stop has been handled.
  const double stopped = MonotonicNowMs();
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı : Yandor Bitirildi.");
  // A key posted just before Stop may still be on its way; five would be due after it.
  constexpr double kInFlightMs = 250;
  const auto key_after_stop = [&] {
    const auto keys = KeyDowns(game.Events());
    return !keys.empty() && keys.back().t_ms > stopped + kInFlightMs;
  };
  EXPECT_FALSE(WaitUntil(key_after_stop, 1250ms)) << "keys came after Stop";
}

// At log-off or shut-down the system asks every window whether the session may end, tells it
// that it ends, then ends the process: neither WM_CLOSE nor WM_DESTROY comes. The program never
// refuses, and the run ends at the telling. An end that was called off changes nothing.
TEST_F(RepeatRun, TheEndOfTheSessionEndsTheRun) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = kGame, .wait_ms = 50, .count = 9999999});
  PressStartStop(controls);
  ASSERT_GE(KeyDowns(game.WaitForEvents(2)).size(), 2u);
  const auto keys_after = [&](double t_ms) {
    const auto keys = KeyDowns(game.Events());
    return std::count_if(keys.begin(), keys.end(),
                         [&](const ClientEvent& key) { return key.t_ms > t_ms; });
  };

  // The flag is a 32-bit pattern; a 32-bit LPARAM holds it as a negative number.
  const auto logoff = static_cast<LPARAM>(ENDSESSION_LOGOFF);
  EXPECT_EQ(Send(program.window(), WM_QUERYENDSESSION, 0, logoff), TRUE)
      << "the program refused the end of the session";
  Send(program.window(), WM_ENDSESSION, FALSE, logoff);
  const double called_off = MonotonicNowMs();
  EXPECT_TRUE(WaitUntil([&] { return keys_after(called_off) >= 3; }))
      << "the run did not go on after an end of the session that was called off";

  EXPECT_EQ(Send(program.window(), WM_QUERYENDSESSION, 0, logoff), TRUE);
  Send(program.window(), WM_ENDSESSION, TRUE, logoff);
  const double ended = MonotonicNowMs();
  // A key posted before the answer came back may still be on its way to the game.
  constexpr double kInFlightMs = 250;
  // 30 keys would be due in that time.
  EXPECT_FALSE(WaitUntil([&] { return keys_after(ended + kInFlightMs) > 0; }, 1500ms))
      << keys_after(ended) << " keys after the session ended";
}

// With a count of 1 the first tick is the last: the end action comes without a key.
TEST_F(RepeatRun, CountOfOneActsAtTheFirstTickWithoutAKey) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls,
            {.window = kGame, .wait_ms = 200, .count = 1, .end_action = EndAction::CloseGame});
  const double pressed = PressStartStop(controls);
  ASSERT_TRUE(WaitUntil([&] { return !game.IsRunning(); })) << "the game was not closed";

  const auto events = game.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].message, "WM_CLOSE");
  EXPECT_GE(events[0].t_ms - pressed, kShortestGapMs) << "closed before the first tick was due";
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
}

// A new Start reads every setting again and counts, and times, from itself.
TEST_F(RepeatRun, StartAfterStopBeginsAFreshRunWithTheNewSettings) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.key = "SOL", .window = kGame, .wait_ms = 200, .count = 100});
  PressStartStop(controls);
  ASSERT_EQ(KeyDowns(game.WaitForEvents(2)).size(), 2u);
  PressStartStop(controls);

  ChooseRun(controls, {.key = "SAG", .window = kGame, .wait_ms = 100, .count = 3});
  const double pressed = PressStartStop(controls);
  EXPECT_EQ(TextOf(controls.counter), "Tekrar Sayısı: 1/3");
  EXPECT_EQ(TextOf(controls.chosen_key), "Seçilen Tuş: SAG");
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }))
      << "the second run did not end at its count";
  // The first run's keys (SOL), a late one among them, all came before the second run's (SAG).
  const auto second_run_keys = [&] {
    const auto keys = KeyDowns(game.Events());
    return std::count_if(keys.begin(), keys.end(),
                         [](const ClientEvent& key) { return key.wparam == 39u; });
  };
  EXPECT_TRUE(WaitUntil([&] { return second_run_keys() >= 2; }));
  Sleep(300);  // for a third that should not come

  const auto keys = KeyDowns(game.Events());
  const auto first_run = static_cast<std::size_t>(
      std::find_if(keys.begin(), keys.end(),
                   [](const ClientEvent& key) { return key.wparam == 39u; }) -
      keys.begin());
  ASSERT_GE(first_run, 2u);
  ASSERT_EQ(keys.size(), first_run + 2);
  EXPECT_EQ(keys[first_run].wparam, 39u);
  EXPECT_EQ(keys[first_run + 1].wparam, 39u);
  // Timed from this Start, not from the first run's.
  EXPECT_GE(keys[first_run].t_ms - pressed, kShortestGapMs / 2);
}

// Twenty keys a wait apart: over the whole run the keys keep to their times, late ticks or not.
TEST_F(RepeatRun, KeysKeepToTheirTimesOverALongRun) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = kGame, .wait_ms = 100, .count = 21});
  PressStartStop(controls);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }));
  game.WaitForEvents(20);
  Sleep(300);  // for a 21st that should not come

  const auto keys = KeyDowns(game.Events());
  ASSERT_EQ(keys.size(), 20u);
  const double span = keys.back().t_ms - keys.front().t_ms;
  std::cout << "[ timing ] key 1 to key 20: " << span << " ms (19 waits of 100 ms)\n";
  EXPECT_GE(span, 1750);
  EXPECT_LE(span, 2200);
}

// Waits shorter than the system's window timer (10 ms under Wine, 15.6 ms on Windows) are kept
// too. About 200 ms expected; a key per window-timer tick would need a second or more.
TEST_F(RepeatRun, KeysComeFasterThanTheWindowTimerCanTick) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = kGame, .wait_ms = 2, .count = 101});
  PressStartStop(controls);
  const auto keys = KeyDowns(game.WaitForEvents(100, std::chrono::seconds(5)));
  ASSERT_EQ(keys.size(), 100u);
  const double span = keys.back().t_ms - keys.front().t_ms;
  std::cout << "[ timing ] key 1 to key 100: " << span << " ms (99 waits of 2 ms)\n";
  EXPECT_LT(span, 600);
}

// The summary of a run that has a long way to go, and a picture of it.
TEST_F(RepeatRun, RunningLayoutShowsWhatTheRunDoes) {
  FakeClient game("Şahin İğdır");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.key = "F5",
                       .window = "Şahin İğdır",
                       .wait_ms = 60000,
                       .count = 9999999,
                       .end_action = EndAction::Notify});
  PressStartStop(controls);

  EXPECT_EQ(ShownLayoutOf(controls), RunningLayout());
  EXPECT_EQ(TextOf(controls.chosen_key), "Seçilen Tuş: F5");
  EXPECT_EQ(TextOf(controls.wait), "Bekleme Süresi: 60000 (60 sn.)");
  EXPECT_EQ(TextOf(controls.counter), "Tekrar Sayısı: 1/9999999");
  EXPECT_EQ(TextOf(controls.action), "İşlem: Tekrar bitince haber verilecek.");
  EXPECT_EQ(TextOf(controls.target), "Pencere: Şahin İğdır");
  EXPECT_TRUE(IsVisible(controls.wait_bar));
  // Let the wait bar move a little for the picture.
  Sleep(500);
  SaveScreenshot(program.window(), ArtifactPath(PictureName("running-layout")));
  EXPECT_TRUE(game.Events().empty());
}

// The wait bar runs only while a run does.
TEST_F(RepeatRun, StopFreezesTheWaitBar) {
  FakeClient game(kGame);
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = kGame, .wait_ms = 60000, .count = 10});
  PressStartStop(controls);
  EXPECT_TRUE(WaitUntil([&] { return ProgressPosition(controls.wait_bar) > 0; }))
      << "the wait bar does not move during a run";

  PressStartStop(controls);
  program.Sync();
  const int at_stop = ProgressPosition(controls.wait_bar);
  Sleep(300);  // some 30 ticks of the wait bar, were it still running
  EXPECT_EQ(ProgressPosition(controls.wait_bar), at_stop);
}

}  // namespace
}  // namespace e2e
