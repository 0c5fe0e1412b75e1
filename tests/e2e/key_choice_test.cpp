// Choosing the key: the status line confirms the label picked, and together with a game window
// the choice makes Start available, whether picked by message or with the mouse.

#include <gtest/gtest.h>

#include <string>

#include "fake_client.h"
#include "list_controls.h"
#include "main_window_controls.h"
#include "messages.h"
#include "mouse.h"
#include "paths.h"
#include "program.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {
namespace {

class KeyChoice : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

TEST_F(KeyChoice, StatusLineNamesEachPickedKey) {
  struct Pick {
    int index;
    const char* label;
  };
  // Both ends of the table, the misspelt and the Turkish labels, a function and a keypad key.
  const Pick picks[] = {
      {0, "Home"}, {1, "Instert"}, {12, "SOL"}, {15, "ASSAGI"}, {27, "F12"}, {37, "Numpad 9"},
  };
  Program program;
  const MainWindowControls controls(program.window());
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.label);
    SelectComboItem(controls.key_selector, pick.index);
    EXPECT_EQ(TextOf(controls.status_line),
              std::string("Sistem Mesajı: ") + pick.label + " tuşu seçildi.");
    EXPECT_EQ(ComboSelection(controls.key_selector), pick.index);
  }
}

// An item of a list on the screen, by the list's own idea of where it drew it.
POINT ItemCentre(HWND list, int index) {
  RECT item{};
  Send(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
  return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

TEST_F(KeyChoice, PickedWithTheMouseTogetherWithAWindowEnablesStart) {
  FakeClient client("Oyun");
  Program program;
  const MainWindowControls controls(program.window());

  ClickAt(CentreOf(ScreenBounds(controls.key_selector)));
  HWND dropped = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND list :
         FindTopWindows({.window_class = "ComboLBox", .process_id = program.process_id()})) {
      if (IsVisible(list)) dropped = list;
    }
    return dropped != nullptr;
  })) << "the key list did not drop down";
  constexpr int kSol = 12;
  ClickAt(ItemCentre(dropped, kSol));
  EXPECT_TRUE(WaitUntil([&] {
    return TextOf(controls.status_line) == "Sistem Mesajı: SOL tuşu seçildi.";
  })) << TextOf(controls.status_line);
  EXPECT_EQ(ComboSelection(controls.key_selector), kSol);
  EXPECT_FALSE(IsEnabled(controls.start_button)) << "enabled with a key alone";

  ClickAt(ItemCentre(controls.game_list, 0));
  EXPECT_TRUE(WaitUntil([&] {
    return TextOf(controls.status_line) == "Sistem Mesajı: Oyun isimli pencere seçildi.";
  })) << TextOf(controls.status_line);
  EXPECT_TRUE(WaitUntil([&] { return IsEnabled(controls.start_button); }))
      << "Start not enabled with a key and a window chosen";
}

}  // namespace
}  // namespace e2e
