// The three numeric fields typed into as a user types: what each keeps, what it puts in place of
// a wrong entry, the red range hint beside the wait and repeat fields, and the warning notices.
// numeric_fields_test.cpp shows that typing from outside reaches the program at all.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "buttons.h"
#include "controls.h"
#include "dpi.h"
#include "edits.h"
#include "messages.h"
#include "paths.h"
#include "program.h"
#include "screen_pixels.h"
#include "screenshot.h"
#include "text_colour.h"
#include "tray_balloons.h"
#include "window_facts.h"

namespace e2e {
namespace {

constexpr char kLastOption[] = "                  dk. sonra bilgisayarı kapat";

// The fields and their hints, found where the design puts them in the settings group.
struct Fields {
  explicit Fields(HWND main_window)
      : settings(ControlWithText(main_window, "Button", " Ayarlar ")),
        wait(ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(48))),
        repeats(ControlAt(settings, "Edit", AtExpectedDpi(64), AtExpectedDpi(72))),
        minutes(ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175))),
        wait_hint(ControlAt(settings, "Static", AtExpectedDpi(125), AtExpectedDpi(48))),
        repeats_hint(ControlAt(settings, "Static", AtExpectedDpi(125), AtExpectedDpi(75))),
        last_option(ControlWithText(main_window, "Button", kLastOption)) {}

  HWND settings;
  HWND wait;
  HWND repeats;
  HWND minutes;
  HWND wait_hint;
  HWND repeats_hint;
  HWND last_option;
};

class SettingsFields : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

// Keystrokes into an edit that has the focus: characters as typed, "\b" the Backspace key and
// "^" the Home key, which puts the caret in front of the text.
void TypeKeys(HWND edit, std::string_view keys) {
  for (const char key : keys) {
    if (key == '^') {
      Send(edit, WM_KEYDOWN, VK_HOME, 1);
      // Released and previously down: the top two bits of the 32-bit key data.
      Send(edit, WM_KEYUP, VK_HOME, static_cast<LPARAM>(0xC0000001u));
    } else {
      TypeIntoEdit(edit, std::string(1, key));
    }
  }
}

// What the field shows after these keystrokes when nothing is refused on the way.
std::string Shown(std::string_view keys) {
  std::string shown;
  std::size_t caret = 0;
  for (const char key : keys) {
    if (key == '^') {
      caret = 0;
    } else if (key == '\b') {
      if (caret > 0) shown.erase(--caret, 1);
    } else {
      shown.insert(caret++, 1, key);
    }
  }
  return shown;
}

enum class Field { kWait, kRepeats, kMinutes };

HWND EditOf(const Fields& fields, Field field) {
  switch (field) {
    case Field::kWait:
      return fields.wait;
    case Field::kRepeats:
      return fields.repeats;
    case Field::kMinutes:
      return fields.minutes;
  }
  return nullptr;
}

struct Entry {
  const char* what;
  Field field;
  // Typed over the whole text. Only the last keystroke may be refused: what comes before is valid.
  const char* keys;
  const char* final_text;
  TextColour wait_hint;
  TextColour repeats_hint;
};

constexpr auto kBlack = TextColour::kBlack;
constexpr auto kRed = TextColour::kRed;

// In order, in one program: each hint colour is seen after the entry before it, so a red hint
// must turn black again, or stay red, at the next entry.
const Entry kEntries[] = {
    // Wait: 1 to 60000; empty gives "1", not a number "500", out of range "1".
    {"wait in range", Field::kWait, "750", "750", kBlack, kBlack},
    {"wait at its upper bound", Field::kWait, "60000", "60000", kBlack, kBlack},
    {"wait just above", Field::kWait, "60001", "1", kRed, kBlack},
    {"wait good again", Field::kWait, "7", "7", kBlack, kBlack},
    {"wait zero", Field::kWait, "0", "1", kRed, kBlack},
    {"wait erased after red", Field::kWait, "\b", "1", kBlack, kBlack},
    {"wait lone minus", Field::kWait, "-", "500", kBlack, kBlack},
    {"wait trailing blank", Field::kWait, "42 ", "500", kBlack, kBlack},
    {"wait leading blank", Field::kWait, "42^ ", " 42", kBlack, kBlack},
    {"wait hexadecimal", Field::kWait, "10^$", "$10", kBlack, kBlack},
    {"wait above after hex", Field::kWait, "99999", "1", kRed, kBlack},
    {"wait letter after red", Field::kWait, "12a", "500", kBlack, kBlack},
    // Repeats: 1 to 9999999; empty gives "1", not a number "500", out of range "500".
    {"repeats at its upper bound", Field::kRepeats, "9999999", "9999999", kBlack, kBlack},
    {"repeats ten million", Field::kRepeats, "10000000", "500", kBlack, kRed},
    {"repeats zero while red", Field::kRepeats, "0", "500", kBlack, kRed},
    {"repeats letter after red", Field::kRepeats, "x", "500", kBlack, kBlack},
    {"repeats at its lower bound", Field::kRepeats, "1", "1", kBlack, kBlack},
    {"repeats zero", Field::kRepeats, "0", "500", kBlack, kRed},
    {"repeats erased after red", Field::kRepeats, "\b", "1", kBlack, kBlack},
    // Minutes: 1 to 9999, "1" for anything wrong; no hint of its own, and it leaves the others.
    {"minutes in range", Field::kMinutes, "25", "25", kBlack, kBlack},
    {"minutes at its upper bound", Field::kMinutes, "9999", "9999", kBlack, kBlack},
    {"minutes above", Field::kMinutes, "10000", "1", kBlack, kBlack},
    {"minutes letter", Field::kMinutes, "7a", "1", kBlack, kBlack},
    {"minutes erased", Field::kMinutes, "\b", "1", kBlack, kBlack},
};

TEST_F(SettingsFields, EachFieldKeepsGoodEntriesCorrectsWrongOnesAndColoursItsHint) {
  Program program;
  const Fields fields(program.window());
  ASSERT_TRUE(fields.wait && fields.repeats && fields.minutes && fields.wait_hint &&
              fields.repeats_hint)
      << DescribeChildren(fields.settings);
  // The minutes field takes input only while its option is chosen.
  Click(fields.last_option);
  ASSERT_TRUE(IsEnabled(fields.minutes));

  bool red_hint_saved = false;
  for (const auto& entry : kEntries) {
    SCOPED_TRACE(entry.what);
    const HWND edit = EditOf(fields, entry.field);
    SelectAllText(edit);
    const std::string_view keys = entry.keys;
    if (keys.size() > 1) {
      TypeKeys(edit, keys.substr(0, keys.size() - 1));
      EXPECT_EQ(TextOf(edit), Shown(keys.substr(0, keys.size() - 1))) << "refused on the way";
    }
    TypeKeys(edit, keys.substr(keys.size() - 1));
    program.Sync();
    EXPECT_EQ(TextOf(edit), entry.final_text);
    EXPECT_EQ(WaitForTextColour(fields.wait_hint, entry.wait_hint), entry.wait_hint)
        << "hint (max. 1-60000)";
    EXPECT_EQ(WaitForTextColour(fields.repeats_hint, entry.repeats_hint), entry.repeats_hint)
        << "hint (max. 1-9999999)";
    if (entry.wait_hint == kRed && !red_hint_saved) {
      SaveScreenshot(fields.settings, ArtifactPath(PictureName("range-hint-red")));
      red_hint_saved = true;
    }
  }
}

TEST_F(SettingsFields, OnlyWrongEntriesBringAWarningNotice) {
  Program program;
  const Fields fields(program.window());
  Click(fields.last_option);
  ASSERT_TRUE(IsEnabled(fields.minutes));

  // Good and empty entries in every field: no notice, even well after Wine's delay for one.
  std::vector<Balloon> before = VisibleBalloons();
  for (HWND edit : {fields.wait, fields.repeats, fields.minutes}) {
    SelectAllText(edit);
    TypeKeys(edit, "42");
    SelectAllText(edit);
    TypeKeys(edit, "\b");
  }
  Sleep(3000);
  for (const Balloon& balloon : VisibleBalloons()) {
    bool old = false;
    for (const Balloon& seen : before) old = old || seen.window == balloon.window;
    EXPECT_TRUE(old) << "a notice for a good entry: " << balloon.text;
  }

  struct Wrong {
    Field field;
    const char* keys;
    const char* warning;
  };
  const Wrong wrongs[] = {
      {Field::kWait, "60001", "Süre hanesine 1-60000 arası bir sayı girebilirsiniz."},
      {Field::kWait, "-", "Süre hanesinde sadece sayıları kullanabilirsiniz."},
      {Field::kRepeats, "0", "Tekrar sayısı hanesine 1-9999999 arası bir sayı girebilirsiniz."},
      {Field::kRepeats, "x", "Tekrar sayısı hanesinde sadece sayıları kullanabilirsiniz."},
      {Field::kMinutes, "10000",
       "Kapanma süresi sayısı hanesine 1-9999 arası bir sayı girebilirsiniz."},
      {Field::kMinutes, "a", "Kapanma süresi sayısı hanesinde sadece sayıları kullanabilirsiniz."},
  };
  bool shot_saved = false;
  for (const auto& wrong : wrongs) {
    SCOPED_TRACE(wrong.warning);
    before = VisibleBalloons();
    const HWND edit = EditOf(fields, wrong.field);
    SelectAllText(edit);
    TypeKeys(edit, wrong.keys);
    const auto balloon = WaitForNewBalloon(before, kNoticeTurn);
    ASSERT_TRUE(balloon.has_value()) << "no notice";
    EXPECT_EQ(balloon->text, wrong.warning);
    if (!shot_saved) {
      // The title "Dikkat!" and the icon are only to be seen; from the balloon down to the tray.
      const Bounds area{balloon->bounds.left, balloon->bounds.top,
                        GetSystemMetrics(SM_CXSCREEN) - balloon->bounds.left,
                        GetSystemMetrics(SM_CYSCREEN) - balloon->bounds.top};
      SaveBmp(CaptureScreenArea(area), ArtifactPath(PictureName("warning-notice")));
      shot_saved = true;
    }
  }
}

}  // namespace
}  // namespace e2e
