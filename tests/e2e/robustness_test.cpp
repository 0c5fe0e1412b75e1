// The run when things around it go wrong or get unusual: the game window goes and comes back,
// the game hangs, its title is very long, two copies of the program run side by side.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "buttons.h"
#include "client_events.h"
#include "fake_client.h"
#include "list_controls.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "program.h"
#include "run_controls.h"
#include "text.h"
#include "window_facts.h"

namespace e2e {
namespace {

constexpr std::uint64_t kLeftArrow = 37;   // "SOL"
constexpr std::uint64_t kRightArrow = 39;  // "SAG"

class Robustness : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

// The running layout names the window beside the status line.
const std::string kNotDelivered = "Sistem Mesajı : Tuş gönderilemedi.";
const std::string kDeliveredAgain = "Sistem Mesajı : Tuş yine gönderiliyor.";

// The n in "Tekrar Sayısı: n/N".
long CounterOf(const RunControls& controls) {
  const std::string text = TextOf(controls.counter);
  const auto colon = text.find(": ");
  return colon == std::string::npos ? -1 : std::stol(text.substr(colon + 2));
}

// How long the program's window takes to answer a message, in ms; throws if it does not.
double AnswerTimeMs(const Program& program) {
  const double before = MonotonicNowMs();
  program.Sync();
  return MonotonicNowMs() - before;
}

TEST_F(Robustness, GameWindowClosedAndOpenedAgainGetsTheKeysAgain) {
  auto game = std::make_unique<FakeClient>("Oyun A");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 100, .count = 10000});
  PressStartStop(controls);
  ASSERT_GE(game->WaitForEvents(2).size(), 2u);

  ASSERT_TRUE(game->Close());
  game.reset();
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) == kNotDelivered; }))
      << TextOf(controls.status_line);
  // An undelivered key still counts, and the run goes on.
  const long while_gone = CounterOf(controls);
  EXPECT_TRUE(WaitUntil([&] { return CounterOf(controls) >= while_gone + 2; }));
  EXPECT_EQ(ShownLayoutOf(controls), RunningLayout());

  FakeClient again("Oyun A");
  const auto events = again.WaitForEvents(2);
  ASSERT_GE(events.size(), 2u) << "no keys reached the window opened again";
  EXPECT_EQ(events[0].wparam, kLeftArrow);
  // Told once keys have gone for 5 s.
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) == kDeliveredAgain; },
                        kPatience + std::chrono::seconds(5)))
      << TextOf(controls.status_line);
}

// A client that stops reading its messages: posts to it pile up. Posting never waits, so the
// program goes on answering and counting; once the queue is full a post fails, and the status
// line says so. Windows refuses posts past 10 000 waiting messages per thread; Wine 8 sets no
// limit at all (300 000 posts to a hung thread all went through), so under Wine the queue
// never fills and that last part cannot be seen.
TEST_F(Robustness, HungGameClientNeitherBlocksNorBreaksTheProgram) {
  FakeClient hung("Oyun A", kGameWindowClass, {L"--hang-after", L"1"});
  // Hung before the program starts, so that listing the windows meets it too.
  PostMessageW(hung.window(), WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_EQ(hung.WaitForEvents(1).size(), 1u);
  // From logging the key into its endless sleep: it no longer answers.
  ASSERT_TRUE(WaitUntil([&] {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(hung.window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 50, &answer) == 0;
  }));

  Program program;
  const RunControls controls(program.window());
  EXPECT_EQ(ListItems(controls.game_list), std::vector<std::string>{"Oyun A"});
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 1, .count = 9999999});
  PressStartStop(controls);

  // Fill its queue from here, faster than the program could, up to past the Windows limit.
  constexpr int kPosts = 20000;
  int posted = 0;
  while (posted < kPosts && PostMessageW(hung.window(), WM_NULL, 0, 0)) ++posted;
  const bool queue_filled = posted < kPosts;
  std::cout << "[ queue ] " << (queue_filled ? "full after " : "still taking posts after ")
            << posted << " posts from the test\n";
  RecordProperty("posts_until_full", queue_filled ? std::to_string(posted) : "no limit");

  const long counter_before = CounterOf(controls);
  double slowest_answer = 0;
  for (int i = 0; i < 20; ++i) {
    slowest_answer = std::max(slowest_answer, AnswerTimeMs(program));
    Sleep(50);
  }
  std::cout << "[ answer ] slowest answer of the program " << slowest_answer << " ms\n";
  EXPECT_LT(slowest_answer, 1000) << "the program hardly answers while the game hangs";
  EXPECT_GT(CounterOf(controls), counter_before) << "the run stalled";
  ASSERT_EQ(hung.Events().size(), 1u) << "the client did not hang: it read the program's keys";
  if (queue_filled) {
    EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) == kNotDelivered; }))
        << TextOf(controls.status_line);
  }

  // Still a working program: it stops, lists the hung window again and closes.
  PressStartStop(controls);
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
  Click(controls.refresh_button);
  EXPECT_EQ(ListItems(controls.game_list), std::vector<std::string>{"Oyun A"});
  PostMessageW(program.window(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !program.IsRunning(); })) << "the program did not close";
  hung.Close(std::chrono::milliseconds(0));
}

// Titles that differ only in case or by a trailing blank are other windows.
TEST_F(Robustness, KeysGoOnlyToTheWindowWithExactlyTheChosenTitle) {
  FakeClient game("Oyun A");
  // Made later, so found first by anything that takes the first near match.
  FakeClient capitals("OYUN A");
  FakeClient trailing_blank("Oyun A ");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 100, .count = 3});
  PressStartStop(controls);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }));
  game.WaitForEvents(2);
  Sleep(300);  // for keys that should not come

  EXPECT_EQ(KeyCodes(game.Events()), (std::vector<std::uint64_t>{kLeftArrow, kLeftArrow}));
  EXPECT_TRUE(capitals.Events().empty());
  EXPECT_TRUE(trailing_blank.Events().empty());
}

// 1000 characters, Turkish letters among them.
std::string LongTitle() {
  const std::wstring piece = L"Şahin İğdır Çöl Üzüm ";
  std::wstring title;
  while (title.size() < 1000) title += piece;
  title.resize(1000);
  return Utf8(title);
}

TEST_F(Robustness, TitleOfAThousandCharactersIsListedWholeAndGetsTheKeys) {
  const std::string title = LongTitle();
  FakeClient game(title);
  ASSERT_EQ(TextOf(game.window()), title);
  Program program;
  const RunControls controls(program.window());
  ASSERT_EQ(ListItems(controls.game_list), std::vector<std::string>{title});

  ChooseRun(controls, {.window = title, .wait_ms = 100, .count = 3});
  PressStartStop(controls);
  EXPECT_EQ(TextOf(controls.target), "Pencere: " + title);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }));
  EXPECT_EQ(KeyCodes(game.Events()), (std::vector<std::uint64_t>{kLeftArrow, kLeftArrow}));
}

// Held still, as by sleep, a machine too busy to run it or a debugger, the program sends the
// one key due when it runs again, not all the keys it missed meanwhile.
TEST_F(Robustness, AProgramHeldStillSendsNoBurstOfKeysWhenItRunsAgain) {
  FakeClient game("Oyun A");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 100, .count = 1000});
  PressStartStop(controls);
  ASSERT_EQ(KeyCodes(game.WaitForEvents(3)).size(), 3u);

  const DWORD thread_id = GetWindowThreadProcessId(program.window(), nullptr);
  const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread_id);
  ASSERT_NE(thread, nullptr);
  ASSERT_NE(SuspendThread(thread), static_cast<DWORD>(-1));
  Sleep(3000);
  const double resumed = MonotonicNowMs();
  ResumeThread(thread);
  CloseHandle(thread);
  // Until the first second after the stall is all in the log.
  WaitUntil([&] {
    const auto keys = EventsOf(game.Events(), "WM_KEYDOWN");
    return !keys.empty() && keys.back().t_ms >= resumed + 1000;
  });

  std::size_t in_first_second = 0;
  for (const ClientEvent& key : EventsOf(game.Events(), "WM_KEYDOWN")) {
    if (key.t_ms >= resumed && key.t_ms < resumed + 1000) ++in_first_second;
  }
  // One key at once, then one every 100 ms: 11. Catching up would send the 30 missed as well.
  EXPECT_LE(in_first_second, 13u);
  EXPECT_GE(in_first_second, 8u) << "the keys did not go on after the stall";
}

// Each copy drives its own game with its own key; the driver tells their windows apart by
// process.
TEST_F(Robustness, TwoCopiesOfTheProgramEachDriveTheirOwnGame) {
  FakeClient game_a("Oyun A");
  FakeClient game_b("Oyun B");
  Program first;
  Program second;
  ASSERT_NE(first.window(), second.window());
  const RunControls controls_a(first.window());
  const RunControls controls_b(second.window());
  ChooseRun(controls_a, {.key = "SOL", .window = "Oyun A", .wait_ms = 100, .count = 6});
  ChooseRun(controls_b, {.key = "SAG", .window = "Oyun B", .wait_ms = 150, .count = 5});
  PressStartStop(controls_a);
  PressStartStop(controls_b);

  for (const auto* controls : {&controls_a, &controls_b}) {
    EXPECT_TRUE(WaitUntil([&] { return TextOf(controls->start_button) == "İşlemi Başlat"; }));
  }
  game_a.WaitForEvents(5);
  game_b.WaitForEvents(4);
  Sleep(300);  // for keys that should not come
  EXPECT_EQ(KeyCodes(game_a.Events()), std::vector<std::uint64_t>(5, kLeftArrow));
  EXPECT_EQ(KeyCodes(game_b.Events()), std::vector<std::uint64_t>(4, kRightArrow));
}

// Hours in the tray may pass without a message reaching the program, and at the shortest wait
// it is hardly ever found waiting on its queue. Taken for hung, it would be left out of
// broadcasts such as the shell's TaskbarCreated, and lose its icon.
TEST_F(Robustness, ARunInTheTrayWithNoMessagesNeverLooksHung) {
  FakeClient game("Oyun A");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Oyun A", .wait_ms = 1, .count = 9999999});
  PressStartStop(controls);
  SendMessageW(program.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(program.window()); }));
  Sleep(6500);  // past the 5 s after which a thread that reads no messages counts as hung
  EXPECT_FALSE(IsHungAppWindow(program.window()));
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutW(program.window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer),
            0)
      << "taken for hung";
}

}  // namespace
}  // namespace e2e
