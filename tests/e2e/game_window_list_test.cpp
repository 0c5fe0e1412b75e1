// The list of open game windows: which windows it shows, refreshing it, and choosing one.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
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

// A game client that keeps opening and closing its window, as one crashing at start-up does:
// its window is on top of the others and vanishes at any moment, also in the middle of a
// refresh.
class FlickeringClient {
 public:
  FlickeringClient() : thread_([this] { Run(); }) {}
  ~FlickeringClient() {
    stop_ = true;
    thread_.join();
  }
  FlickeringClient(const FlickeringClient&) = delete;
  FlickeringClient& operator=(const FlickeringClient&) = delete;

  int windows_opened() const { return opened_; }

 private:
  void Run() {
    const std::wstring class_name(kGameWindowClass.begin(), kGameWindowClass.end());
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = class_name.c_str();
    RegisterClassExW(&window_class);
    while (!stop_) {
      HWND window =
          CreateWindowExW(WS_EX_TOOLWINDOW, class_name.c_str(), L"Kısa Ömürlü", WS_POPUP, -200,
                          -200, 1, 1, nullptr, nullptr, window_class.hInstance, nullptr);
      if (window != nullptr) ++opened_;
      DestroyWindow(window);
    }
    UnregisterClassW(class_name.c_str(), window_class.hInstance);
  }

  std::atomic<bool> stop_ = false;
  std::atomic<int> opened_ = 0;
  std::thread thread_;
};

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
  Sleep(200);  // nothing enables it later either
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

TEST_F(GameWindowList, AWindowClosingDuringARefreshHidesNoOtherClient) {
  FakeClient steady("Sabit");
  Program program;
  const MainWindowControls controls(program.window());
  const FlickeringClient flickering;
  // However fast the refreshes are, they go on until the other client has come and gone often.
  for (int refresh = 0; refresh < 300 || (flickering.windows_opened() <= 30 && refresh < 3000);
       ++refresh) {
    Click(controls.refresh_button);
    const auto items = ListItems(controls.game_list);
    ASSERT_NE(std::find(items.begin(), items.end(), "Sabit"), items.end())
        << "refresh " << refresh << " listed " << items.size() << " windows";
  }
  EXPECT_GT(flickering.windows_opened(), 30) << "the other client hardly flickered";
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
  Sleep(200);  // nothing enables it later either
  EXPECT_FALSE(IsEnabled(controls.start_button));
  EXPECT_EQ(ListSelection(controls.game_list), -1);
}

}  // namespace
}  // namespace e2e
