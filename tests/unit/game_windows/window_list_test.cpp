#include "game_windows/window_list.h"

#include "game_windows/morvek_functions.h"

#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

using Titles = std::vector<std::u16string>;

class WindowListTest : public YandorTest {};

TEST_F(WindowListTest, ListsOnlyTitledGameClientsInSystemOrderWithDuplicates) {
  OpenClient(u"A");
  desktop.Open(u"Notepad", u"B");
  OpenClient(u"");
  desktop.Open(u"ultima online", u"C");
  desktop.Open(u"Ultima Online ", u"D");
  OpenClient(u"Şahin İğdır");
  OpenClient(u"A");
  app::TYandor& f = Create();
  EXPECT_EQ(f.ListBox1.items(), (Titles{u"A", u"Şahin İğdır", u"A"}));
}

TEST_F(WindowListTest, NoClientsLeavesTheListEmptyAndStartDisabled) {
  app::TYandor& f = Create();
  EXPECT_TRUE(f.ListBox1.items().empty());
  f.flags.KeyChosen = 1;
  f.ListBox1.UserSelected(0);
  EXPECT_FALSE(f.Button1.enabled());
}

TEST_F(WindowListTest, ChoosingAWindowNamesItAndEnablesStartOnceAKeyIsChosen) {
  OpenClient(u"Şahin İğdır");
  app::TYandor& f = Create();
  f.flags.KeyChosen = 1;
  f.ListBox1.UserSelected(0);
  EXPECT_EQ(f.flags.WindowChosen, 1);
  EXPECT_EQ(f.Label7.font_color(), forms::FontColor::Black);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Şahin İğdır isimli pencere seçildi.");
  EXPECT_TRUE(f.Button1.enabled());
}

TEST_F(WindowListTest, AFailedChoiceClearsTheFlagAndKeepsTheStatusLine) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  f.flags.KeyChosen = 1;
  f.ListBox1.UserSelected(0);
  f.ListBox1.UserSelected(-1);
  EXPECT_EQ(f.flags.WindowChosen, 0);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: A isimli pencere seçildi.");
  EXPECT_FALSE(f.Button1.enabled());
}

TEST_F(WindowListTest, RefreshRelistsAndClearsTheChoice) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  f.flags.KeyChosen = 1;
  f.ListBox1.UserSelected(0);
  const platform::WindowHandle gone = OpenClient(u"B");
  OpenClient(u"C");
  desktop.Close(gone);

  f.Button2.Click();
  EXPECT_EQ(f.ListBox1.items(), (Titles{u"C", u"A"}));
  EXPECT_EQ(f.ListBox1.SelectedItem(), nullptr);
  EXPECT_EQ(f.flags.WindowChosen, 0);
  EXPECT_EQ(f.Label7.font_color(), forms::FontColor::Red);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Pencere listesi yenilendi.");
  EXPECT_FALSE(f.Button1.enabled());
}

TEST_F(WindowListTest, AClickInTheListThatChoosesNothingStillClearsTheHint) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  f.Button2.Click();
  ASSERT_EQ(f.Label7.font_color(), forms::FontColor::Red);
  f.ListBox1.UserSelected(-1);
  EXPECT_EQ(f.Label7.font_color(), forms::FontColor::Black);
  EXPECT_EQ(f.flags.WindowChosen, 0);
}

TEST_F(WindowListTest, TheClientFoundByTitleIsTheFirstInTheSystemsOrder) {
  const platform::WindowHandle below = OpenClient(u"A");
  OpenClient(u"B");
  const platform::WindowHandle above = OpenClient(u"A");
  desktop.Open(u"Notepad", u"A");
  EXPECT_EQ(game_windows::FindGameClient(desktop, u"A"), above);
  desktop.Close(above);
  EXPECT_EQ(game_windows::FindGameClient(desktop, u"A"), below);
  EXPECT_EQ(game_windows::FindGameClient(desktop, u"C"), std::nullopt);
}

}  // namespace
