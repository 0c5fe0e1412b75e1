// Pictures of the program for the read-me, each taken once what it is to show has been seen
// to be there: the settings layout ready to start, a run in progress in a game window, and the
// notice at the start of a run. They are written to the artifacts as readme-*.bmp (with the
// DPI in the name when not 96); scripts/screenshots.sh puts them into docs/.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "buttons.h"
#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "fake_client.h"
#include "list_controls.h"
#include "main_window_controls.h"
#include "paths.h"
#include "program.h"
#include "progress_bar.h"
#include "screen_pixels.h"
#include "screenshot.h"
#include "tray_balloons.h"
#include "window_facts.h"

namespace e2e {
namespace {

constexpr int kF5 = 20;  // its place in the key list
constexpr WPARAM kF5Code = VK_F5;

// Two game clients open, F5 chosen and the first client's window chosen, so Start is enabled.
class ReadmeScreenshots : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
    clients_.push_back(std::make_unique<FakeClient>("Ultima Online - Şahin"));
    clients_.push_back(std::make_unique<FakeClient>("Ultima Online - Morvek"));
    program_ = std::make_unique<Program>();
    controls_ = std::make_unique<MainWindowControls>(program_->window());
    const auto titles = ListItems(controls_->game_list);
    const auto chosen = std::find(titles.begin(), titles.end(), "Ultima Online - Morvek");
    ASSERT_NE(chosen, titles.end());
    SelectComboItem(controls_->key_selector, kF5);
    SelectListItem(controls_->game_list, static_cast<int>(chosen - titles.begin()));
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(controls_->start_button); }));
  }

  FakeClient& ChosenClient() const { return *clients_[1]; }

  // A run of 2 s waits, long enough to be seen in progress.
  void StartRun() {
    const HWND settings = ControlWithText(program_->window(), "Button", " Ayarlar ");
    SetEditText(ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(48)), "2000");
    SetEditText(ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(72)), "250");
    Click(controls_->start_button);
    ASSERT_EQ(TextOf(controls_->start_button), "İşlemi Durdur");
  }

  std::vector<std::unique_ptr<FakeClient>> clients_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<MainWindowControls> controls_;
};

TEST_F(ReadmeScreenshots, SettingsLayoutReadyToStart) {
  EXPECT_EQ(TextOf(controls_->status_line),
            "Sistem Mesajı: Ultima Online - Morvek isimli pencere seçildi.");
  EXPECT_EQ(ComboItems(controls_->key_selector).at(kF5), "F5");
  SaveScreenshot(program_->window(), ArtifactPath(PictureName("readme-settings")));
}

TEST_F(ReadmeScreenshots, RunInProgress) {
  StartRun();
  const auto events = ChosenClient().WaitForEvents(1);
  ASSERT_FALSE(events.empty()) << "no key reached the game";
  EXPECT_EQ(events.front().wparam, kF5Code);
  // Halfway through a wait, so the bar shows it.
  const HWND wait_bar = OnlyControlOfClass(program_->window(), "msctls_progress32");
  EXPECT_TRUE(WaitUntil([&] { return ProgressPosition(wait_bar) >= 1000; }));
  SaveScreenshot(program_->window(), ArtifactPath(PictureName("readme-running")));
}

TEST_F(ReadmeScreenshots, NoticeAtTheStartOfARun) {
  const auto before = VisibleBalloons();
  StartRun();
  const auto notice = WaitForNewBalloon(before);
  ASSERT_TRUE(notice) << "no notice came up";
  EXPECT_NE(notice->text.find("Yandor başarıyla işlemlerine başladı."), std::string::npos)
      << notice->text;

  // The notice and the end of the taskbar below it, where the program's icon sits.
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  ASSERT_NE(taskbar, nullptr) << "no taskbar on this desktop";
  const Bounds bar = ScreenBounds(taskbar);
  const Bounds& balloon = notice->bounds;
  const int margin = AtExpectedDpi(8);
  const int left = std::max(bar.left, balloon.left - margin);
  const int top = std::max(0, balloon.top - margin);
  const int right = bar.left + bar.width;
  const int bottom = bar.top + bar.height;
  // The balloon fades in: it has its full colour once two looks in a row see the same.
  const Bounds area{left, top, right - left, bottom - top};
  ScreenPixels shot = CaptureScreenArea(area);
  WaitUntil([&] {
    ScreenPixels again = CaptureScreenArea(area);
    const bool settled = again == shot;
    shot = std::move(again);
    return settled;
  });
  SaveBmp(shot, ArtifactPath(PictureName("readme-notice")));
}

}  // namespace
}  // namespace e2e
