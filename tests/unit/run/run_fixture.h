#pragma once
// A run started as the user starts one: a game client, a key, the fields typed, an option.

#include <string>

#include "run/run_view.h"
#include "yandor_fixture.h"

inline constexpr int kSol = 37;

class RunTest : public YandorTest {
 protected:
  // One game client titled game_title, key SOL, the given wait, count and option, Start pressed.
  app::TYandor& StartRun(int wait, int count,
                         forms::RadioButton app::TYandor::*option = &app::TYandor::RadioButton1) {
    return StartRunOn(timers, wait, count, option);
  }
  // The same with the repeat tick on timers of the test's own (coarse, late...).
  app::TYandor& StartRunOn(fakes::FakeTimers& repeat_tick, int wait, int count,
                           forms::RadioButton app::TYandor::*option = &app::TYandor::RadioButton1) {
    app::TYandor& f = PrepareRunOn(repeat_tick, wait, count, option);
    f.Button1.Click();
    timers.AdvanceMs(0);  // what the loop does right after the click
    return f;
  }
  // All of StartRun but the press of Start.
  app::TYandor& PrepareRun(int wait, int count) { return PrepareRunOn(timers, wait, count); }
  app::TYandor& PrepareRunOn(
      fakes::FakeTimers& repeat_tick, int wait, int count,
      forms::RadioButton app::TYandor::*option = &app::TYandor::RadioButton1) {
    game = OpenClient(game_title);
    app::TYandor& f = Create();
    repeat_tick.Bind(f.Timer1);
    Choose(u"SOL");
    Type(f.Edit1, common_text(wait));
    Type(f.Edit2, common_text(count));
    (f.*option).UserClicked();
    return f;
  }
  static std::u16string common_text(int value) {
    std::u16string text;
    for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
    return text;
  }
  // The phase decides; the button must name what a click on it would do.
  bool Running() {
    const bool running = form().run.Phase != app::RunPhase::Idle;
    EXPECT_EQ(form().Button1.text(), running ? run::kStopCaption : run::kStartCaption);
    return running;
  }
  bool InSettingsLayout() { return form().GroupBox2.bounds().left == 8; }

  std::u16string game_title = u"A";
  platform::WindowHandle game = 0;
};
