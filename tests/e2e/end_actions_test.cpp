// What the end actions do beyond ending or not ending the run: the shutdown program they start
// and the game window they close.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "client_events.h"
#include "fake_client.h"
#include "messages.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "program.h"
#include "run_controls.h"
#include "shutdown_stub.h"
#include "text.h"
#include "window_facts.h"

namespace e2e {
namespace {

class EndActions : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

// Windows compares paths without regard to case.
bool SamePath(const std::string& a, const std::wstring& b) {
  return CompareStringOrdinal(Wide(a).c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST_F(EndActions, ShutDownRunsTheSystemsShutdownProgramHiddenOnceAtTheCountNotAtEveryTick) {
  const ShutdownStub shutdown;
  FakeClient game("Oyun A");
  Program program;
  const RunControls controls(program.window());
  // At the shortest waits a try at every tick would start dozens of programs a second.
  ChooseRun(controls,
            {.window = "Oyun A", .wait_ms = 10, .count = 2, .end_action = EndAction::ShutDown});
  PressStartStop(controls);

  const auto calls = shutdown.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u) << "the shutdown program was not run at the count";
  EXPECT_EQ(calls[0].args, "-s -t 00");
  EXPECT_TRUE(SamePath(calls[0].program, ShutdownStub::SystemShutdownPath()))
      << "ran " << calls[0].program << ", not the one in the system folder";
  EXPECT_EQ(calls[0].show, SW_HIDE);
  Sleep(3000);  // 300 waits: nothing more may start before the next try, ten seconds on
  EXPECT_EQ(shutdown.Calls().size(), 1u);
  EXPECT_EQ(KeyCodes(game.Events()).size(), 1u);
  EXPECT_EQ(ShownLayoutOf(controls), RunningLayout()) << "the run lasts until the system goes";
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı : Yandor Başlatıldı.")
      << "a shutdown under way needs no word";

  PressStartStop(controls);
  EXPECT_EQ(ShownLayoutOf(controls), SettingsLayout());
}

TEST_F(EndActions, CloseGameClosesOnlyTheChosenGameWindow) {
  FakeClient chosen("Oyun A");
  FakeClient other_game("Oyun B");
  FakeClient look_alike("Oyun A", "Other");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls,
            {.window = "Oyun A", .wait_ms = 100, .count = 2, .end_action = EndAction::CloseGame});
  PressStartStop(controls);

  ASSERT_TRUE(WaitUntil([&] { return !chosen.IsRunning(); })) << "the chosen game stayed open";
  const auto events = chosen.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].message, "WM_KEYDOWN");
  EXPECT_EQ(events[1].message, "WM_CLOSE");
  Sleep(300);  // three waits: time for a stray message
  EXPECT_TRUE(other_game.IsRunning());
  EXPECT_TRUE(other_game.Events().empty());
  EXPECT_TRUE(look_alike.IsRunning());
  EXPECT_TRUE(look_alike.Events().empty());
}

// With the game gone, only a window of another class bears its title: it gets neither the keys
// nor the close request.
TEST_F(EndActions, WindowOfAnotherClassWithTheTitleGetsNothingWhenTheGameIsGone) {
  FakeClient game("Oyun A");
  FakeClient look_alike("Oyun A", "Other");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls,
            {.window = "Oyun A", .wait_ms = 200, .count = 5, .end_action = EndAction::CloseGame});
  PressStartStop(controls);
  ASSERT_EQ(KeyCodes(game.WaitForEvents(1)).size(), 1u);
  ASSERT_TRUE(game.Close());

  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }))
      << "the run did not end at the count";
  const std::string not_closed =
      "Sistem Mesajı : Oyun A isimli pencere bulunamadı, oyun kapatılamadı.";
  EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) == not_closed; }))
      << TextOf(controls.status_line);
  Sleep(300);
  EXPECT_TRUE(look_alike.IsRunning());
  EXPECT_TRUE(look_alike.Events().empty());
}

// Sent to the tray during the run (the caption's minimise button does this), the window comes
// back at the count for the end actions that want the user's eye, and stays away otherwise.
TEST_F(EndActions, NotifyAndCloseGameBringTheWindowBackFromTheTray) {
  const struct {
    EndAction action;
    bool comes_back;
  } cases[] = {
      {EndAction::Notify, true},
      {EndAction::CloseGame, true},
      {EndAction::DoNothing, false},
  };
  for (const auto& end : cases) {
    SCOPED_TRACE(OptionCaption(end.action));
    FakeClient game("Oyun A");
    Program program;
    const RunControls controls(program.window());
    ChooseRun(controls, {.window = "Oyun A", .wait_ms = 300, .count = 2, .end_action = end.action});
    PressStartStop(controls);
    Send(program.window(), WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_FALSE(IsWindowVisible(program.window())) << "minimising did not send it to the tray";
    // The game in front, as it is while the user plays; where the system refuses the switch,
    // there is no telling whether the program came forward.
    SetForegroundWindow(game.window());
    const bool game_in_front = GetForegroundWindow() == game.window();

    ASSERT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }));
    program.Sync();
    EXPECT_EQ(IsWindowVisible(program.window()) != FALSE, end.comes_back);
    if (end.comes_back) {
      EXPECT_FALSE(IsIconic(program.window()));
      if (game_in_front) {
        EXPECT_EQ(GetForegroundWindow(), program.window());
      }
    }
  }
}

}  // namespace
}  // namespace e2e
