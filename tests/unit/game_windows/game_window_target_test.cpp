// Which client gets the keys and the close request: the one chosen in the list while it bears
// the chosen title; once it does not, the key due then fails and the first client with that
// title, in the system's order, takes over from the next key on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tray.h"
#include "run/run_failures.h"
#include "run/run_fixture.h"

namespace {

class GameWindowTargetTest : public RunTest {
 protected:
  // Two clients titled "A": the one opened last is on top, so the list shows it first.
  void OpenTwins() {
    lower = OpenClient(u"A");
    upper = OpenClient(u"A");
  }
  // Key SOL, that wait and count, "oyunu kapat", the window of that row, Start.
  app::TYandor& StartOnRow(int row, int wait, int count) {
    app::TYandor& f = Create();
    Choose(u"SOL", row);
    Type(f.Edit1, common_text(wait));
    Type(f.Edit2, common_text(count));
    f.RadioButton4.UserClicked();
    f.Button1.Click();
    return f;
  }
  std::size_t PostedTo(platform::WindowHandle window) const {
    return static_cast<std::size_t>(
        std::count_if(desktop.posted.begin(), desktop.posted.end(),
                      [&](const fakes::PostedMessage& m) { return m.window == window; }));
  }

  platform::WindowHandle lower = 0;
  platform::WindowHandle upper = 0;
};

TEST_F(GameWindowTargetTest, TheLowerOfTwoRowsWithOneTitleGetsEveryKeyAndTheClose) {
  OpenTwins();
  StartOnRow(1, 100, 8);
  timers.AdvanceMs(800);
  ASSERT_FALSE(Running());
  EXPECT_EQ(PostedTo(upper), 0u);
  ASSERT_EQ(PostedTo(lower), 8u) << "7 keys and the close request";
  EXPECT_EQ(desktop.posted.back(), (fakes::PostedMessage{lower, fakes::Posted::Close, 0}));
}

TEST_F(GameWindowTargetTest, ATwinThatOpensDuringTheRunTakesNothing) {
  game = OpenClient(u"A");
  StartOnRow(0, 100, 8);
  timers.AdvanceMs(250);
  const platform::WindowHandle twin = OpenClient(u"A");
  timers.AdvanceMs(600);
  EXPECT_EQ(PostedTo(twin), 0u);
  EXPECT_EQ(PostedTo(game), 8u);
}

TEST_F(GameWindowTargetTest, WhenTheChosenTwinClosesThePlayerIsToldBeforeTheOtherTakesOver) {
  OpenTwins();
  app::TYandor& f = StartOnRow(1, 100, 1000);
  app::Gizle1Click(f);
  timers.AdvanceMs(250);
  ASSERT_EQ(PostedTo(lower), 2u);
  desktop.Close(lower);
  timers.AdvanceMs(100);
  EXPECT_EQ(PostedTo(upper), 0u) << "the key due as it closed is not sent to another window";
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı : Tuş gönderilemedi.");
  timers.AdvanceMs(100);
  EXPECT_EQ(PostedTo(upper), 1u) << "the first client with the title, from the next key on";
  timers.AdvanceMs(run::kKeysSteadyMs + app::kNoticeHoldMs);
  ASSERT_EQ(shell.notices.size(), 3u);
  EXPECT_TRUE(shell.notices[1].text.starts_with(u"A isimli pencereye tuş gönderilemedi"));
  EXPECT_EQ(shell.notices[2].text, u"A isimli pencereye tuş yine gönderiliyor.");
  // Kept from then on, even when the closed one's title comes back on top.
  const platform::WindowHandle restarted = OpenClient(u"A");
  timers.AdvanceMs(1000);
  EXPECT_EQ(PostedTo(restarted), 0u);
}

TEST_F(GameWindowTargetTest, AChosenClientRetitledAndBackGetsTheKeysAgain) {
  game = OpenClient(u"A");
  app::TYandor& f = StartOnRow(0, 100, 1000);
  timers.AdvanceMs(150);
  desktop.Window(game).title = u"A - savaşta";
  timers.AdvanceMs(200);
  EXPECT_EQ(PostedTo(game), 1u);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı : Tuş gönderilemedi.");
  desktop.Window(game).title = u"A";
  timers.AdvanceMs(100);
  EXPECT_EQ(PostedTo(game), 2u);
}

TEST_F(GameWindowTargetTest, AStandInServesOnlyWhileTheChosenTwinIsNotOne) {
  OpenTwins();
  StartOnRow(1, 100, 20);
  timers.AdvanceMs(150);
  ASSERT_EQ(PostedTo(lower), 1u);
  // A loading screen: the chosen twin bears another title for three keys.
  desktop.Window(lower).title = u"A - yükleniyor";
  timers.AdvanceMs(300);
  EXPECT_EQ(PostedTo(upper), 2u) << "the first key as it went is not sent, then the stand-in";
  desktop.Window(lower).title = u"A";
  timers.AdvanceMs(2000);
  ASSERT_FALSE(Running());
  EXPECT_EQ(PostedTo(upper), 2u) << "the chosen one is back: the stand-in gets nothing more";
  EXPECT_EQ(PostedTo(lower), 17u) << "16 keys and the close request";
  EXPECT_EQ(desktop.posted.back(), (fakes::PostedMessage{lower, fakes::Posted::Close, 0}));
}

struct RestartCase {
  const char* name;
  bool restarted;  // a client with the title is open again before Start
};

class ClientRestartedBeforeStartTest : public GameWindowTargetTest,
                                       public ::testing::WithParamInterface<RestartCase> {};

TEST_P(ClientRestartedBeforeStartTest, IsTakenAtStartAsAFreshChoice) {
  game = OpenClient(u"A");
  app::TYandor& f = Create();
  Choose(u"SOL");
  desktop.Close(game);
  const platform::WindowHandle restarted = GetParam().restarted ? OpenClient(u"A") : 0;
  Type(f.Edit1, u"100");
  Type(f.Edit2, u"1000");
  f.Button1.Click();
  timers.AdvanceMs(250);
  if (GetParam().restarted) {
    EXPECT_EQ(PostedTo(restarted), 2u) << "the first key included";
    EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı : Yandor Başlatıldı.");
  } else {
    EXPECT_TRUE(desktop.posted.empty());
    EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı : Tuş gönderilemedi.");
  }
  timers.AdvanceMs(run::kKeysSteadyMs + 2 * app::kNoticeHoldMs);
  ASSERT_FALSE(shell.notices.empty());
  EXPECT_EQ(shell.notices.size() == 1, GetParam().restarted) << "no alarm, no return";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientRestartedBeforeStartTest,
                         ::testing::Values(RestartCase{"SameTitleAgain", true},
                                           RestartCase{"NoneWithTheTitle", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameWindowTargetTest, ARefreshForgetsTheChosenRow) {
  OpenTwins();
  app::TYandor& f = Create();
  Choose(u"SOL", 1);
  f.Button2.Click();
  Choose(u"SOL", 0);
  Type(f.Edit1, u"100");
  Type(f.Edit2, u"3");
  f.Button1.Click();
  timers.AdvanceMs(300);
  EXPECT_EQ(PostedTo(lower), 0u);
  EXPECT_EQ(PostedTo(upper), 2u);
}

TEST_F(GameWindowTargetTest, AfterARefreshThatFindsNewClientsEachRowStandsForItsOwnWindow) {
  const platform::WindowHandle first = OpenClient(u"A");
  app::TYandor& f = Create();
  const platform::WindowHandle twin = OpenClient(u"A");
  const platform::WindowHandle other = OpenClient(u"B");
  f.Button2.Click();
  ASSERT_EQ(f.ListBox1.items(), (std::vector<std::u16string>{u"B", u"A", u"A"}));
  Choose(u"SOL", 1);
  Type(f.Edit1, u"100");
  Type(f.Edit2, u"4");
  f.RadioButton4.UserClicked();
  f.Button1.Click();
  timers.AdvanceMs(100);
  ASSERT_EQ(desktop.posted.size(), 1u);
  EXPECT_EQ(desktop.posted[0].window, twin) << "the first key to the row's own window";
  timers.AdvanceMs(300);
  EXPECT_EQ(PostedTo(twin), 4u) << "3 keys and the close request";
  EXPECT_EQ(PostedTo(first), 0u);
  EXPECT_EQ(PostedTo(other), 0u);
}

TEST_F(GameWindowTargetTest, AWindowOfTheGamesClassInOtherLettersTakesNothing) {
  game = OpenClient(u"A");
  std::vector<platform::WindowHandle> look_alikes;
  for (std::u16string class_name : {u"ultima online", u"ULTIMA ONLINE", u"Ultima online"}) {
    look_alikes.push_back(desktop.Open(class_name, u"A"));
  }
  StartOnRow(0, 100, 5);
  timers.AdvanceMs(150);
  desktop.Close(game);
  timers.AdvanceMs(1000);
  ASSERT_FALSE(Running());
  for (const platform::WindowHandle look_alike : look_alikes) {
    EXPECT_EQ(PostedTo(look_alike), 0u) << "neither a key nor the close request";
  }
}

}  // namespace
