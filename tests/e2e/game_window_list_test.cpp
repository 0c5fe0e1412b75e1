// The list of open game windows: which windows it shows, refreshing it, and choosing one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buttons.h"
#include "fake_client.h"
#include "list_controls.h"
#include "main_window_controls.h"
#include "paths.h"
#include "program.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {
namespace {

class GameWindowList : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

// What the program should list, seen the same way: the titled windows of the game's class in
// the order the platform enumerates them (under Wine the newest first).
std::vector<std::string> GameWindowTitles() {
  std::vector<std::string> titles;
  for (HWND window : FindTopWindows({.window_class = std::string(kGameWindowClass)})) {
    if (std::string title = TextOf(window); !title.empty()) titles.push_back(title);
  }
  return titles;
}

std::vector<std::string> Sorted(std::vector<std::string> titles) {
  std::sort(titles.begin(), titles.end());
  return titles;
}

TEST_F(GameWindowList, ShowsTheTitledGameWindowsInEnumerationOrder) {
  FakeClient a("A");
  FakeClient b("B");
  FakeClient turkish("Şahin İğdır");
  FakeClient untitled("");
  FakeClient look_alike("A", "Other");
  const auto expected = GameWindowTitles();
  ASSERT_EQ(Sorted(expected), (std::vector<std::string>{"A", "B", "Şahin İğdır"}));

  Program program;
  EXPECT_EQ(ListItems(MainWindowControls(program.window()).game_list), expected);
}

TEST_F(GameWindowList, ListsTwoWindowsWithTheSameTitleTwice) {
  FakeClient first("A");
  FakeClient second("A");
  Program program;
  EXPECT_EQ(ListItems(MainWindowControls(program.window()).game_list),
            (std::vector<std::string>{"A", "A"}));
}

TEST_F(GameWindowList, IsEmptyWithoutGameWindowsAndStartStaysDisabled) {
  ASSERT_TRUE(GameWindowTitles().empty()) << "a game window is left over from an earlier test";
  Program program;
  const MainWindowControls controls(program.window());
  EXPECT_TRUE(ListItems(controls.game_list).empty());

  SelectComboItem(controls.key_selector, 0);
  Sleep(200);  // many ticks of the readiness poll
  EXPECT_FALSE(IsEnabled(controls.start_button));
}

TEST_F(GameWindowList, ShowsALaterWindowOnlyAfterARefresh) {
  FakeClient early("A");
  Program program;
  const MainWindowControls controls(program.window());
  FakeClient late("Geç Gelen");
  EXPECT_EQ(ListItems(controls.game_list), (std::vector<std::string>{"A"}));

  Click(controls.refresh_button);
  EXPECT_EQ(ListItems(controls.game_list), GameWindowTitles());
  EXPECT_EQ(Sorted(ListItems(controls.game_list)), (std::vector<std::string>{"A", "Geç Gelen"}));
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı: Pencere listesi yenilendi.");
}

TEST_F(GameWindowList, ChoosingATitleNamesItInTheStatusLine) {
  FakeClient a("A");
  FakeClient turkish("Şahin İğdır");
  Program program;
  const MainWindowControls controls(program.window());
  const auto items = ListItems(controls.game_list);
  const auto chosen = std::find(items.begin(), items.end(), "Şahin İğdır");
  ASSERT_NE(chosen, items.end());

  SelectListItem(controls.game_list, static_cast<int>(chosen - items.begin()));
  EXPECT_EQ(TextOf(controls.status_line), "Sistem Mesajı: Şahin İğdır isimli pencere seçildi.");
}

TEST_F(GameWindowList, RefreshClearsTheChoiceSoStartIsDisabledAgain) {
  FakeClient client("A");
  Program program;
  const MainWindowControls controls(program.window());
  SelectComboItem(controls.key_selector, 0);
  SelectListItem(controls.game_list, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsEnabled(controls.start_button); }));

  Click(controls.refresh_button);
  EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(controls.start_button); }));
  Sleep(200);  // many ticks of the readiness poll
  EXPECT_FALSE(IsEnabled(controls.start_button));
  EXPECT_EQ(ListSelection(controls.game_list), -1);
}

}  // namespace
}  // namespace e2e
