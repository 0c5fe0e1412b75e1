// The main window at start-up: its frame, its controls in the settings layout, their starting
// state, and the readiness of the Start button.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "buttons.h"
#include "controls.h"
#include "design_fonts.h"
#include "dpi.h"
#include "fake_client.h"
#include "list_controls.h"
#include "main_window_controls.h"
#include "paths.h"
#include "program.h"
#include "progress_bar.h"
#include "screen_pixels.h"
#include "screenshot.h"
#include "window_facts.h"

namespace e2e {
namespace {

class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

TEST_F(MainWindow, HasItsTitleClassAndClientSize) {
  Program program;
  EXPECT_EQ(TextOf(program.window()), "Morvek Yandor");
  EXPECT_EQ(ClassNameOf(program.window()), "TYandor");
  EXPECT_EQ(ClientSize(program.window()), AtExpectedDpi(Size{446, 284}));
}

// The run is at the DPI it was meant for, or every scaled expectation would be void.
TEST_F(MainWindow, RunsOnAScreenOfTheExpectedDpi) {
  EXPECT_EQ(ScreenDpi(), ExpectedDpi());
  Program program;
  EXPECT_EQ(static_cast<int>(GetDpiForWindow(program.window())), ExpectedDpi());
}

TEST_F(MainWindow, CanBeMinimisedButNotMaximisedOrResized) {
  Program program;
  const LONG_PTR style = StyleOf(program.window());
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(MainWindow, OpensInTheCentreOfTheScreen) {
  const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  ASSERT_EQ(screen, (Size{1024, 768})) << "the Wine desktop is not the one scripts/e2e.sh sets up";
  Program program;
  const Bounds bounds = ScreenBounds(program.window());
  // Halving an odd margin may round either way.
  EXPECT_NEAR(bounds.left, (screen.width - bounds.width) / 2, 2);
  EXPECT_NEAR(bounds.top, (screen.height - bounds.height) / 2, 2);
}

// A control of the design, where the settings layout puts it. Labels size themselves to their
// text; these are the sizes of their starting texts. In design pixels: on a screen of another
// DPI every position and size is scaled by the same factor.
struct DesignedControl {
  const char* name;
  const char* window_class;
  const char* text;
  const char* container;  // "window" or an earlier row's name
  Bounds bounds;
  bool enabled;
  // For labels, which grow where their text needs more room than designed.
  DesignFont font = kDefaultFont;
  bool right_aligned = false;
};

const DesignedControl kSettingsLayout[] = {
    {"GroupBox1", "Button", " Morvek Yandor ", "window", {4, 4, 437, 277}, true},
    {"Label10", "Static", "vers. 1.00", "GroupBox1", {380, 11, 46, 10}, true, kSmallFont},
    {"GroupBox2", "Button", " Ayarlar ", "GroupBox1", {8, 19, 417, 206}, true},
    {"Label2", "Static", "Tuş :", "GroupBox2", {29, 26, 31, 13}, true, kDefaultFont, true},
    {"ComboBox1", "ComboBox", "", "GroupBox2", {64, 24, 145, 21}, true},
    {"Label3", "Static", "Süre : ", "GroupBox2", {22, 50, 42, 13}, true, kDefaultFont, true},
    {"Edit1", "Edit", "500", "GroupBox2", {64, 48, 57, 20}, true},
    {"Label5", "Static", "(max. 1-60000)", "GroupBox2", {125, 48, 72, 10}, true, kSmallFont},
    {"Label4", "Static", "Tekrar :", "GroupBox2", {8, 73, 52, 13}, true},
    {"Edit2", "Edit", "500", "GroupBox2", {64, 72, 57, 20}, true},
    {"Label6", "Static", "(max. 1-9999999)", "GroupBox2", {125, 75, 84, 10}, true, kSmallFont},
    {"RadioButton1",
     "Button",
     "Tekrar bitince birşey yapma.",
     "GroupBox2",
     {8, 112, 193, 17},
     true},
    {"RadioButton2", "Button", "Tekrar bitince haber ver.", "GroupBox2", {8, 128, 185, 17}, true},
    {"RadioButton4", "Button", "Tekrar bitince oyunu kapat.", "GroupBox2", {8, 144, 185, 17}, true},
    {"RadioButton3",
     "Button",
     "Tekrar bitince bilgisayarı kapat.",
     "GroupBox2",
     {8, 160, 185, 17},
     true},
    {"RadioButton5",
     "Button",
     "                  dk. sonra bilgisayarı kapat",
     "GroupBox2",
     {8, 176, 201, 17},
     true},
    {"Edit3", "Edit", "1", "GroupBox2", {27, 175, 49, 18}, false},
    {"Label1", "Static", "Açık UO Listesi:", "GroupBox2", {221, 24, 100, 13}, true},
    {"Label7", "Static", "(pencere seçin)", "GroupBox2", {330, 26, 71, 10}, true, kSmallFont},
    {"ListBox1", "ListBox", "", "GroupBox2", {221, 43, 188, 134}, true},
    {"Button2", "Button", "Listeyi Yenile (refresh)", "GroupBox2", {221, 184, 188, 17}, true},
    // Moved out of view in this layout, not hidden.
    {"GroupBox3", "Button", " İşlemler ", "GroupBox1", {5000, 19, 225, 121}, true},
    {"Label11", "Static", "Seçilen Tuş : ", "GroupBox3", {8, 18, 61, 10}, true, kSmallFont},
    {"Label12", "Static", "Bekleme Süresi : ", "GroupBox3", {8, 34, 78, 10}, true, kSmallFont},
    {"Label13", "Static", "Tekrar Sayısı : ", "GroupBox3", {8, 50, 67, 10}, true, kSmallFont},
    {"Label14", "Static", "İşlem : ", "GroupBox3", {8, 66, 34, 10}, true, kSmallFont},
    {"Label15", "Static", "Pencere : ", "GroupBox3", {8, 82, 45, 10}, true, kSmallFont},
    {"ProgressBar1", "msctls_progress32", "", "GroupBox3", {8, 97, 161, 16}, true},
    {"Label8", "Static", "0. sn", "GroupBox3", {173, 95, 23, 10}, true, kSmallFont},
    {"Button1", "Button", "İşlemi Başlat", "GroupBox1", {8, 232, 417, 25}, false},
    {"Label9",
     "Static",
     "Sistem Mesajı: Program açıldı.",
     "GroupBox1",
     {8, 259, 150, 12},
     true,
     kMediumFont},
};

// The designed bounds at the run's DPI. Text does not scale exactly with the DPI, so a label
// is never smaller than its text; a right-aligned one grows to the left.
Bounds Expected(const DesignedControl& designed) {
  Bounds expected = AtExpectedDpi(designed.bounds);
  if (designed.window_class != std::string_view("Static")) return expected;
  const Size text = TextSize(designed.text, designed.font);
  const int width = std::max(expected.width, text.width);
  if (designed.right_aligned) expected.left -= width - expected.width;
  expected.width = width;
  expected.height = std::max(expected.height, text.height);
  return expected;
}

TEST_F(MainWindow, SettingsLayoutHasEveryDesignedControlInPlace) {
  Program program;
  std::map<std::string, HWND> found{{"window", program.window()}};
  for (const auto& designed : kSettingsLayout) {
    SCOPED_TRACE(designed.name);
    const HWND container = found.at(designed.container);
    const Bounds expected = Expected(designed);
    const HWND control = ControlAt(container, designed.window_class, expected.left, expected.top);
    if (!control) {
      ADD_FAILURE() << "no " << designed.window_class << " at " << expected.left << ", "
                    << expected.top << " in " << designed.container << "; it holds:\n"
                    << DescribeChildren(container);
      continue;
    }
    found[designed.name] = control;
    EXPECT_EQ(TextOf(control), designed.text);
    Bounds actual = BoundsInParent(control);
    if (std::string_view(designed.name) == "Edit3") {
      // Kept short of its option's words where its scaled width would cover them (the test
      // below), and never wider than designed.
      EXPECT_LE(actual.width, expected.width);
      EXPECT_GE(actual.width * 5, expected.width * 4) << "too short for the minutes";
      actual.width = expected.width;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(IsEnabled(control), designed.enabled);
    // Its own style only: a hidden group would otherwise fail once for each control in it. The
    // group moved out of view is hidden as well, so the keyboard cannot reach into it.
    const bool in_view = designed.bounds.left < 5000;
    EXPECT_EQ((StyleOf(control) & WS_VISIBLE) != 0, in_view) << designed.name;
  }

  std::set<HWND> designed_controls;
  for (const auto& [name, control] : found) designed_controls.insert(control);
  for (HWND control : Descendants(program.window())) {
    EXPECT_TRUE(designed_controls.contains(control) || !IsVisible(control))
        << "a visible control not in the design: " << ClassNameOf(control) << " \""
        << TextOf(control) << "\" " << BoundsInParent(control);
  }

  // For a person to compare with the design.
  SaveScreenshot(program.window(), ArtifactPath(PictureName("settings-layout")));
}

TEST_F(MainWindow, MinutesFieldStandsInFrontOfTheBlankStartOfItsOption) {
  Program program;
  const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
  const HWND minutes = ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175));
  ASSERT_NE(minutes, nullptr);
  // A point covered by both the field and the option's caption.
  const POINT covered_twice{AtExpectedDpi(40), AtExpectedDpi(184)};
  EXPECT_EQ(ChildWindowFromPointEx(settings, covered_twice, CWP_SKIPINVISIBLE), minutes);
}

// The field lies on the blank start of the caption and must end before its words, at any DPI:
// blanks do not widen exactly in step with it. Seen on the screen: with the field out of the way
// for a moment, the first inked column right of its left edge is where the words begin.
TEST_F(MainWindow, MinutesFieldLeavesTheWordsOfItsOptionInSight) {
  Program program;
  const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
  const HWND minutes = ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175));
  ASSERT_NE(minutes, nullptr);
  const HWND option =
      ControlWithText(program.window(), "Button", "                  dk. sonra bilgisayarı kapat");
  const Bounds field = ScreenBounds(minutes);

  ShowWindow(minutes, SW_HIDE);
  RedrawWindow(option, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const Bounds caption = ScreenBounds(option);
  // Wine hands the painted caption to the X server in its own time: until the words show.
  std::optional<int> words;
  WaitUntil([&] {
    const ScreenPixels pixels = CaptureScreenArea(caption);
    for (int x = field.left - caption.left; x < pixels.width() && !words; ++x) {
      for (int y = 0; y < pixels.height(); ++y) {
        if (IsDark(pixels.at(x, y))) words = caption.left + x;
      }
    }
    return words.has_value();
  });
  ShowWindow(minutes, SW_SHOWNA);
  ASSERT_TRUE(words) << "no caption to the right of the field";
  EXPECT_LE(field.left + field.width, *words)
      << "the field covers the first " << field.left + field.width - *words << " px of the words";
}

std::vector<std::string> KeyLabels() {
  std::vector<std::string> labels = {
      "Home",   "Instert", "PAGE DOWN", "PAGE UP", "PAUSE", "SPACE", "BACKSPACE", "TAB",
      "DELETE", "END",     "ENTER",     "ESC",     "SOL",   "SAG",   "UST",       "ASSAGI"};
  for (int f = 1; f <= 12; ++f) labels.push_back("F" + std::to_string(f));
  for (int digit = 0; digit <= 9; ++digit) labels.push_back("Numpad " + std::to_string(digit));
  return labels;
}

TEST_F(MainWindow, ControlsStartInTheirDesignedState) {
  Program program;
  const MainWindowControls controls(program.window());
  EXPECT_EQ(ComboItems(controls.key_selector), KeyLabels());
  EXPECT_EQ(ComboSelection(controls.key_selector), -1);

  // The first end action is chosen; the others are not.
  const std::pair<const char*, bool> options[] = {
      {"Tekrar bitince birşey yapma.", true},
      {"Tekrar bitince haber ver.", false},
      {"Tekrar bitince oyunu kapat.", false},
      {"Tekrar bitince bilgisayarı kapat.", false},
      {"                  dk. sonra bilgisayarı kapat", false},
  };
  for (const auto& [caption, chosen] : options) {
    EXPECT_EQ(IsChecked(ControlWithText(program.window(), "Button", caption)), chosen) << caption;
  }

  // Out of view in this layout, so found by kind alone.
  const auto bars = ControlsOfClass(program.window(), "msctls_progress32");
  ASSERT_EQ(bars.size(), 1u);
  const HWND wait_bar = bars.front();
  EXPECT_EQ(ProgressRangeOf(wait_bar), (ProgressRange{0, 100}));
  EXPECT_EQ(ProgressPosition(wait_bar), 0);
}

// Start is enabled only when both a key and a game window are chosen, in either
// order.
TEST_F(MainWindow, StartIsEnabledOnlyOnceAKeyAndAWindowAreChosen) {
  for (const bool key_first : {true, false}) {
    SCOPED_TRACE(key_first ? "key first" : "window first");
    FakeClient client("A");
    Program program;
    const MainWindowControls controls(program.window());
    const std::function<void()> choose_key = [&] { SelectComboItem(controls.key_selector, 12); };
    const std::function<void()> choose_window = [&] { SelectListItem(controls.game_list, 0); };

    (key_first ? choose_key : choose_window)();
    // Nothing enables it later either.
    Sleep(200);
    EXPECT_FALSE(IsEnabled(controls.start_button)) << "enabled after one choice";

    (key_first ? choose_window : choose_key)();
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(controls.start_button); }))
        << "not enabled after both choices";
  }
}

}  // namespace
}  // namespace e2e
