// Choosing what happens when the repeats are done: each option confirms itself on the status
// line, and only the last one, "... dk. sonra bilgisayarı kapat", opens its minutes field.

#include <gtest/gtest.h>

#include <string>

#include "buttons.h"
#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "main_window_controls.h"
#include "mouse.h"
#include "paths.h"
#include "polling.h"
#include "program.h"
#include "window_facts.h"

namespace e2e {
namespace {

struct Option {
  const char* caption;
  const char* status;
};

// Top to bottom as they stand in the window.
const Option kOptions[] = {
    {"Tekrar bitince birşey yapma.", "Sistem Mesajı: Tekrar bitince bir işlem yapılmayacak."},
    {"Tekrar bitince haber ver.", "Sistem Mesajı: Tekrar bitince haber verilecek."},
    {"Tekrar bitince oyunu kapat.", "Sistem Mesajı: Tekrar bitince oyun kapanacak."},
    {"Tekrar bitince bilgisayarı kapat.", "Sistem Mesajı: Tekrar bitince bilgisayar kapanacak."},
    {"                  dk. sonra bilgisayarı kapat",
     "Sistem Mesajı: Verilen süre sonrasında bilgisyar kapanacak."},
};
constexpr std::size_t kLater = 4;  // the option with the minutes field

class EndActionChoice : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

// Clicked with the mouse on the caption's far end: the start of the last caption lies under the
// minutes field.
void ClickOption(HWND option) {
  const Bounds bounds = ScreenBounds(option);
  ClickAt({bounds.left + bounds.width - 20, bounds.top + bounds.height / 2});
}

TEST_F(EndActionChoice, EachOptionConfirmsItselfAndOnlyTheLastOpensTheMinutes) {
  Program program;
  const MainWindowControls controls(program.window());
  HWND options[std::size(kOptions)];
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    options[i] = ControlWithText(program.window(), "Button", kOptions[i].caption);
  }
  const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
  const HWND minutes = ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175));
  ASSERT_NE(minutes, nullptr);

  const auto choose = [&](std::size_t chosen) {
    SCOPED_TRACE(kOptions[chosen].caption);
    ClickOption(options[chosen]);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) == kOptions[chosen].status; }))
        << TextOf(controls.status_line);
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
      EXPECT_EQ(IsChecked(options[i]), i == chosen) << kOptions[i].caption;
    }
    EXPECT_EQ(IsEnabled(minutes), chosen == kLater);
  };

  // Every other option after the last one, so each must close the minutes field again; a
  // minutes value typed in stays through all of it.
  choose(kLater);
  SelectAllText(minutes);
  TypeIntoEdit(minutes, "25");
  for (std::size_t other = 0; other < kLater; ++other) {
    choose(other);
    EXPECT_EQ(TextOf(minutes), "25");
    choose(kLater);
  }
  EXPECT_EQ(TextOf(minutes), "25");
}

}  // namespace
}  // namespace e2e
