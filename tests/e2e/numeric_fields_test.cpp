// The wait field checks its text after every change, typed or set; here mostly to prove that
// typing from outside reaches the program like a user's keystrokes.

#include <gtest/gtest.h>

#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "paths.h"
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

}  // namespace
}  // namespace e2e
