// Keys on time while a loop that is not the program's own runs in it: the system menu open, the
// title bar held to drag the window, the mouse racing over it; and a close that comes mid-drag.
// (The tray icon's menu is in tray_test.cpp.)

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "client_events.h"
#include "fake_client.h"
#include "monotonic_clock.h"
#include "mouse.h"
#include "paths.h"
#include "popup_menus.h"
#include "program.h"
#include "run_controls.h"
#include "window_facts.h"

namespace e2e {
namespace {

class ForeignLoops : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }

  // A run at that wait, under way: keys have arrived.
  void StartRun(int wait_ms) {
    ChooseRun(controls_, {.window = "Oyun A", .wait_ms = wait_ms, .count = 9999999});
    PressStartStop(controls_);
    ASSERT_GE(game_.WaitForEvents(2).size(), 2u) << "no run under way";
  }

  // Key times of those that arrived within [from_ms, to_ms).
  std::vector<double> KeysBetween(double from_ms, double to_ms) const {
    std::vector<double> times;
    for (const ClientEvent& key : EventsOf(game_.Events(), "WM_KEYDOWN")) {
      if (key.t_ms >= from_ms && key.t_ms < to_ms) times.push_back(key.t_ms);
    }
    return times;
  }

  // Keys that arrive over the next two seconds.
  std::size_t KeysInTheNextTwoSeconds() const {
    const double from = MonotonicNowMs();
    Sleep(2000);
    const std::size_t keys = KeysBetween(from, from + 2000).size();
    std::cout << "[ keys ] " << keys << " in 2 s\n";
    return keys;
  }

  // A point of the title bar clear of its icon and buttons.
  POINT CaptionPoint() const {
    const Bounds frame = ScreenBounds(program_.window());
    return {frame.left + frame.width / 2, frame.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
  }

  // Holds the title bar down and drags the window a little, which keeps the system's move loop
  // running until the button goes up; true once the window follows the pointer.
  bool HoldAndDrag(POINT& pointer) {
    const Bounds before = ScreenBounds(program_.window());
    PressAt(pointer);
    // The move loop follows moves once it runs: a move before it started is not followed, so
    // the pointer goes on moving, a little each time, until the window does.
    pointer = {pointer.x + 30, pointer.y + 20};
    MoveMouseTo(pointer);
    return WaitUntil([&] {
      if (ScreenBounds(program_.window()).left != before.left) return true;
      pointer = {pointer.x + 1, pointer.y};
      MoveMouseTo(pointer);
      return false;
    });
  }

  void CloseMenus() {
    ClickAt({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 3});
    WaitUntil([] { return !PopupMenuIsOpen(); });
  }

  FakeClient game_{"Oyun A"};
  Program program_;
  RunControls controls_{program_.window()};
};

// Two seconds at wait 50 are 40 keys; the window timer that serves them inside such a loop
// may be a tick late, never silent.
constexpr std::size_t kKeysInsideALoop = 30;

TEST_F(ForeignLoops, KeysGoOnWhileTheSystemMenuIsOpen) {
  StartRun(50);
  PostMessageW(program_.window(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  ASSERT_NE(WaitForPopupMenu(), nullptr) << "the system menu did not open";
  EXPECT_GE(KeysInTheNextTwoSeconds(), kKeysInsideALoop);
  CloseMenus();
}

TEST_F(ForeignLoops, KeysGoOnWhileTheTitleBarIsHeldAndDragged) {
  StartRun(50);
  POINT pointer = CaptionPoint();
  ASSERT_TRUE(HoldAndDrag(pointer)) << "the window did not follow the held title bar";
  const std::size_t keys = KeysInTheNextTwoSeconds();
  ReleaseAt(pointer);
  EXPECT_GE(keys, kKeysInsideALoop);
}

TEST_F(ForeignLoops, ACloseDuringADragEndsTheProgramAndTheKeys) {
  StartRun(50);
  POINT pointer = CaptionPoint();
  ASSERT_TRUE(HoldAndDrag(pointer)) << "the window did not follow the held title bar";
  // As taskkill without /f asks a program to end.
  const double closed_at = MonotonicNowMs();
  PostMessageW(program_.window(), WM_CLOSE, 0, 0);
  const bool ended = WaitUntil([&] { return !program_.IsRunning(); }, std::chrono::seconds(2));
  ReleaseAt(pointer);
  EXPECT_TRUE(ended) << "the program lives on without its window";
  // A key already on its way when the close was read may still land, later on a loaded
  // machine; keys sent after it would come every 50 ms.
  constexpr double kInFlightMs = 250;
  EXPECT_FALSE(
      WaitUntil([&] { return !KeysBetween(closed_at + kInFlightMs, 1e300).empty(); }, 1000ms))
      << "keys after the close";
}

// Under Wine a flood of input makes the program's wait report input again and again.
TEST_F(ForeignLoops, KeysKeepTheirPaceWhileTheMouseRacesOverTheWindow) {
  StartRun(1);
  // The pace the machine allows now without any input, as the yardstick: a machine busy on
  // every core sends fewer keys with or without the mouse.
  const double calm_from = MonotonicNowMs();
  ASSERT_TRUE(WaitUntil([&] { return !KeysBetween(calm_from + 1000, 1e300).empty(); }));
  const std::size_t calm_keys_per_second = KeysBetween(calm_from, calm_from + 1000).size();
  const Bounds frame = ScreenBounds(program_.window());
  const double from = MonotonicNowMs();
  int moves = 0;
  while (MonotonicNowMs() < from + 2000) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    const int x = frame.left + 20 + (moves * 7) % std::max(1, frame.width - 40);
    const int y = frame.top + 40 + (moves * 3) % std::max(1, frame.height - 60);
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    SendInput(1, &input, sizeof input);
    ++moves;
  }
  // Until the two seconds are all in the log.
  WaitUntil([&] {
    const auto keys = EventsOf(game_.Events(), "WM_KEYDOWN");
    return !keys.empty() && keys.back().t_ms >= from + 2000;
  });
  const std::vector<double> keys = KeysBetween(from, from + 2000);
  double longest_gap = 0;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    longest_gap = std::max(longest_gap, keys[i] - keys[i - 1]);
  }
  std::cout << "[ mouse ] " << moves << " moves in 2 s; " << keys.size() << " keys, longest gap "
            << longest_gap << " ms; " << calm_keys_per_second << " keys in a second before\n";
  // 2000 are due; a quiet machine sends about 1900, with or without the mouse.
  EXPECT_GE(keys.size(), std::min<std::size_t>(1200, calm_keys_per_second * 2 * 6 / 10))
      << "the input held the keys back";
  EXPECT_LT(longest_gap, 60) << "the keys stood still behind the input";
}

}  // namespace
}  // namespace e2e
