// The wait field checks its text after every change, typed or set; here mostly to prove that
// typing from outside reaches the program like a user's keystrokes, and that a corrected field
// takes what the user types next.

#include <gtest/gtest.h>

#include <string>

#include "buttons.h"
#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "keyboard.h"
#include "mouse.h"
#include "paths.h"
#include "polling.h"
#include "program.h"
#include "window_facts.h"

namespace e2e {
namespace {

TEST(NumericFields, WaitFieldKeepsValidEntriesAndCorrectsOthers) {
  if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  struct Entry {
    const char* what;
    bool typed;
    const char* text;
    const char* final_text;
  };
  const Entry entries[] = {
      {"typed in range", true, "750", "750"},
      // 6, 60, 600 and 6000 pass on the way; only the last keystroke is out of range.
      {"typed out of range", true, "60001", "1"},
      {"typed lone minus", true, "-", "500"},
      {"set not a number", false, "x", "500"},
      {"set empty", false, "", "1"},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.what);
    Program program;
    const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
    const HWND wait_field = ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(48));
    ASSERT_NE(wait_field, nullptr);
    if (entry.typed) {
      SelectAllText(wait_field);
      TypeIntoEdit(wait_field, entry.text);
    } else {
      SetEditText(wait_field, entry.text);
    }
    program.Sync();
    EXPECT_EQ(TextOf(wait_field), entry.final_text);
  }
}

// Real key presses into each field: marked whole and erased with Backspace, the field puts "1"
// in its place; the number typed next takes the place of that "1".
TEST(NumericFields, AFieldCorrectedAfterErasingTakesTheNumberTypedNext) {
  if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  Program program;
  const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
  struct Field {
    const char* name;
    HWND edit;
  };
  const Field fields[] = {
      {"Edit1", ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(48))},
      {"Edit2", ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(72))},
      {"Edit3", ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175))},
  };
  // The minutes field takes input only while its option is chosen.
  Click(
      ControlWithText(program.window(), "Button", "                  dk. sonra bilgisayarı kapat"));
  ASSERT_TRUE(BringToFront(program.window())) << "the program did not come to the front";
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    ASSERT_NE(field.edit, nullptr);
    ASSERT_TRUE(IsEnabled(field.edit));
    ClickAt(CentreOf(ScreenBounds(field.edit)));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(program.window()) == field.edit; }))
        << "the click did not focus the field";
    PressKey(VK_HOME);
    PressKey(VK_END, {VK_SHIFT});
    PressKey(VK_BACK);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(field.edit) == "1"; }))
        << "erased, the field reads \"" << TextOf(field.edit) << "\"";
    for (const char digit : {'2', '0', '0'}) PressKey(static_cast<WORD>(digit));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(field.edit) == "200"; }))
        << "the field reads \"" << TextOf(field.edit) << "\"";
  }
}

}  // namespace
}  // namespace e2e
