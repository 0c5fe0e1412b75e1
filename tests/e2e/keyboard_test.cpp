// The program by keyboard alone: Tab through the controls in the order the eye meets them, the
// arrow keys among the end-action options, Enter or Space on the focused button; and a program
// that leaves the focus where the user put it. The keys are real key presses through the
// system's input queue, which reach whatever window has the focus.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "buttons.h"
#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "fake_client.h"
#include "keyboard.h"
#include "list_controls.h"
#include "main_window_controls.h"
#include "messages.h"
#include "mouse.h"
#include "paths.h"
#include "program.h"
#include "window_facts.h"

namespace e2e {
namespace {

constexpr const char* kNothingOption = "Tekrar bitince birşey yapma.";
constexpr const char* kNotifyOption = "Tekrar bitince haber ver.";
constexpr const char* kCloseGameOption = "Tekrar bitince oyunu kapat.";
constexpr const char* kShutDownOption = "Tekrar bitince bilgisayarı kapat.";
constexpr const char* kShutDownLaterOption = "                  dk. sonra bilgisayarı kapat";
constexpr WPARAM kHomeKey = VK_HOME;  // the first key of the list

std::string Describe(HWND window) {
  if (window == nullptr) return "nothing";
  return ClassNameOf(window) + " \"" + TextOf(window) + "\"";
}

// The program with a game window and a key chosen, so Start is enabled, in front.
class Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
    client_ = std::make_unique<FakeClient>("A");
    program_ = std::make_unique<Program>();
    controls_ = std::make_unique<MainWindowControls>(program_->window());
    SelectComboItem(controls_->key_selector, 0);
    SelectListItem(controls_->game_list, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(controls_->start_button); }));
    ASSERT_TRUE(BringToFront(program_->window())) << "the program did not come to the front";

    const HWND window = program_->window();
    const HWND settings = ControlWithText(window, "Button", " Ayarlar ");
    named_ = {
        {"ComboBox1", controls_->key_selector},
        {"Edit1", ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(48))},
        {"Edit2", ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(72))},
        {"Edit3", ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175))},
        {"RadioButton1", ControlWithText(window, "Button", kNothingOption)},
        {"RadioButton2", ControlWithText(window, "Button", kNotifyOption)},
        {"RadioButton4", ControlWithText(window, "Button", kCloseGameOption)},
        {"RadioButton3", ControlWithText(window, "Button", kShutDownOption)},
        {"RadioButton5", ControlWithText(window, "Button", kShutDownLaterOption)},
        {"ListBox1", controls_->game_list},
        {"Button2", controls_->refresh_button},
        {"Button1", controls_->start_button},
    };
  }

  HWND Named(const std::string& name) const { return named_.at(name); }
  HWND Focus() const { return FocusOf(program_->window()); }

  // Input is handled when the program gets round to it: a key that moves the focus is done
  // once the focus has moved.
  void PressToMoveFocus(WORD key, std::initializer_list<WORD> held = {}) {
    const HWND before = Focus();
    PressKey(key, held);
    WaitUntil([&] { return Focus() != before; });
  }

  // Tab until the control has the focus; false if it never does.
  bool TabTo(HWND control) {
    for (std::size_t presses = 0; presses <= named_.size() && Focus() != control; ++presses) {
      PressToMoveFocus(VK_TAB);
    }
    return Focus() == control;
  }

  bool StartButtonReads(const char* caption) const {
    return WaitUntil([&] { return TextOf(controls_->start_button) == caption; });
  }

  void SetRun(const char* wait_ms, const char* repeats) {
    SetEditText(Named("Edit1"), wait_ms);
    SetEditText(Named("Edit2"), repeats);
    program_->Sync();
  }

  std::unique_ptr<FakeClient> client_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<MainWindowControls> controls_;
  std::map<std::string, HWND> named_;
};

TEST_F(Keyboard, TabVisitsTheControlsAsTheyAreSeenAndShiftTabGoesBack) {
  struct Case {
    const char* chosen_option;
    std::vector<std::string> order;  // from ComboBox1 round to ComboBox1
  };
  const Case cases[] = {
      // One stop for the option group, at its chosen option; the minutes field is disabled.
      {"RadioButton1",
       {"ComboBox1", "Edit1", "Edit2", "RadioButton1", "ListBox1", "Button2", "Button1",
        "ComboBox1"}},
      // The minutes field, enabled with its option, comes after it: it lies on its caption.
      {"RadioButton5",
       {"ComboBox1", "Edit1", "Edit2", "RadioButton5", "Edit3", "ListBox1", "Button2", "Button1",
        "ComboBox1"}},
  };
  for (const auto& [chosen_option, order] : cases) {
    SCOPED_TRACE(chosen_option);
    Click(Named(chosen_option));
    ASSERT_TRUE(TabTo(Named("ComboBox1"))) << "Tab never reached the key list";
    for (std::size_t i = 1; i < order.size(); ++i) {
      PressToMoveFocus(VK_TAB);
      EXPECT_EQ(Focus(), Named(order[i]))
          << "Tab after " << order[i - 1] << " went to " << Describe(Focus());
    }
    for (std::size_t i = order.size() - 1; i > 0; --i) {
      PressToMoveFocus(VK_TAB, {VK_SHIFT});
      EXPECT_EQ(Focus(), Named(order[i - 1]))
          << "Shift+Tab from " << order[i] << " went to " << Describe(Focus());
    }
  }
}

TEST_F(Keyboard, AFieldReachedByTabIsMarkedToBeTypedOver) {
  ASSERT_TRUE(TabTo(Named("Edit1")));
  DWORD start = 1;
  DWORD end = 0;
  Send(Named("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 3u);  // "500"

  PressKey('7');
  EXPECT_TRUE(WaitUntil([&] { return TextOf(Named("Edit1")) == "7"; }))
      << "the field reads " << TextOf(Named("Edit1"));
}

TEST_F(Keyboard, ArrowKeysMoveAmongTheOptionsAndChooseThem) {
  struct Step {
    WORD key;
    const char* chosen;
  };
  // In the order on screen, round the ends.
  const Step steps[] = {
      {VK_DOWN, "RadioButton2"}, {VK_DOWN, "RadioButton4"}, {VK_RIGHT, "RadioButton3"},
      {VK_DOWN, "RadioButton5"}, {VK_DOWN, "RadioButton1"}, {VK_UP, "RadioButton5"},
      {VK_LEFT, "RadioButton3"},
  };
  const char* options[] = {"RadioButton1", "RadioButton2", "RadioButton4", "RadioButton3",
                           "RadioButton5"};
  ASSERT_TRUE(TabTo(Named("RadioButton1")));
  for (const auto& [key, chosen] : steps) {
    SCOPED_TRACE(chosen);
    PressToMoveFocus(key);
    EXPECT_EQ(Focus(), Named(chosen)) << "focus on " << Describe(Focus());
    program_->Sync();
    for (const char* option : options) {
      EXPECT_EQ(IsChecked(Named(option)), std::string(option) == chosen) << option;
    }
    // The minutes are asked for only with the option that uses them.
    EXPECT_EQ(IsEnabled(Named("Edit3")), std::string(chosen) == "RadioButton5");
  }
}

TEST_F(Keyboard, EnterOrSpaceOnTheFocusedStartButtonStartsAndStopsARun) {
  for (const WORD key : {WORD{VK_RETURN}, WORD{VK_SPACE}}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
    const std::size_t keys_before = client_->Events().size();
    ASSERT_TRUE(TabTo(controls_->start_button));

    PressKey(key);
    EXPECT_TRUE(StartButtonReads("İşlemi Durdur")) << "the key did not start a run";
    const auto events = client_->WaitForEvents(keys_before + 1);
    ASSERT_GT(events.size(), keys_before) << "no key reached the game";
    EXPECT_EQ(events[keys_before].message, "WM_KEYDOWN");
    EXPECT_EQ(events[keys_before].wparam, kHomeKey);

    // The button keeps the focus through the layout switch, so the same key stops the run.
    EXPECT_EQ(Focus(), controls_->start_button);
    PressKey(key);
    EXPECT_TRUE(StartButtonReads("İşlemi Başlat")) << "the key did not stop the run";
  }
}

TEST_F(Keyboard, EnterStopsARunStartedWithTheMouse) {
  const POINT start = CentreOf(ScreenBounds(controls_->start_button));
  // Under Wine the first move a process sends can be lost: the click waits for the pointer.
  ASSERT_TRUE(WaitUntil([&] {
    MoveMouseTo(start);
    Sleep(30);
    POINT pointer{};
    GetCursorPos(&pointer);
    return pointer.x == start.x && pointer.y == start.y;
  }));
  ClickAt(start);
  ASSERT_TRUE(StartButtonReads("İşlemi Durdur")) << "the click did not start a run";

  PressKey(VK_RETURN);
  EXPECT_TRUE(StartButtonReads("İşlemi Başlat")) << "Enter did not stop the run";
}

TEST_F(Keyboard, FocusComesBackToTheControlTheUserLeft) {
  ASSERT_TRUE(TabTo(Named("Edit2")));
  ASSERT_TRUE(BringToFront(client_->window()));
  EXPECT_NE(GetForegroundWindow(), program_->window());

  ASSERT_TRUE(BringToFront(program_->window()));
  // The window is in front before the program has handled its activation.
  EXPECT_TRUE(WaitUntil([&] { return Focus() == Named("Edit2"); }))
      << "focus on " << Describe(Focus());
}

// A run started from the keyboard leaves the focus on the button; once the user goes to the
// game, the game keeps the focus to the end of the run, start notice and all, unless the end
// action is one that calls the user back.
TEST_F(Keyboard, TheGameKeepsTheFocusDuringARunUnlessTheEndCallsTheUserBack) {
  struct Case {
    const char* option;
    bool program_comes_forward;
  };
  const Case cases[] = {
      {"RadioButton1", false},  // nothing: the run just ends
      {"RadioButton2", true},   // a notice, with the window brought forward
  };
  // Long enough for the start notice to show, 1 to 2 s after Start.
  constexpr int kRepeats = 10;
  SetRun("250", std::to_string(kRepeats).c_str());
  for (const auto& [option, program_comes_forward] : cases) {
    SCOPED_TRACE(option);
    Click(Named(option));
    ASSERT_TRUE(BringToFront(program_->window()));
    const std::size_t keys_before = client_->Events().size();
    ASSERT_TRUE(TabTo(controls_->start_button));
    PressKey(VK_RETURN);
    ASSERT_TRUE(StartButtonReads("İşlemi Durdur"));
    EXPECT_EQ(GetForegroundWindow(), program_->window()) << "Start moved the user elsewhere";
    EXPECT_EQ(Focus(), controls_->start_button) << "focus on " << Describe(Focus());

    ASSERT_TRUE(BringToFront(client_->window()));
    std::vector<std::string> took_the_focus;
    const bool ended = WaitUntil(
        [&] {
          const HWND foreground = GetForegroundWindow();
          const bool running = TextOf(controls_->start_button) == "İşlemi Durdur";
          if (running && foreground != client_->window()) {
            took_the_focus.push_back(Describe(foreground));
          }
          return !running;
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "the run did not end";
    EXPECT_TRUE(took_the_focus.empty()) << "during the run the focus went to " << took_the_focus[0];
    EXPECT_GT(client_->Events().size(), keys_before) << "no key reached the game";
    program_->Sync();
    const HWND expected_front = program_comes_forward ? program_->window() : client_->window();
    EXPECT_EQ(GetForegroundWindow(), expected_front)
        << "in front at the end: " << Describe(GetForegroundWindow());
  }
}

}  // namespace
}  // namespace e2e
