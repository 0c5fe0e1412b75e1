#include "run/wait_progress.h"

#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

class WaitProgressTest : public YandorTest {
 protected:
  app::TYandor& StartRun(std::u16string_view wait, fakes::FakeTimers& ticker) {
    OpenClient(u"A");
    app::TYandor& f = Create();
    ticker.Bind(f.Timer3);
    Choose(u"SOL");
    Type(f.Edit1, wait);
    f.Button1.Click();
    return f;
  }
};

TEST_F(WaitProgressTest, FillsOverOneWaitAndStartsOverAtEachKey) {
  // A 16 ms ticker, like the common system tick.
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"500", ticker);
  f.Timer3.SetInterval(16);
  ticker.AdvanceMs(16);
  EXPECT_EQ(f.ProgressBar1.position(), 16);
  EXPECT_EQ(f.Label8.text(), u"0,01.sn");
  ticker.AdvanceMs(16 * 30);
  EXPECT_EQ(f.ProgressBar1.position(), 496);
  EXPECT_EQ(f.Label8.text(), u"0,49.sn");
  ticker.AdvanceMs(16);
  EXPECT_EQ(f.ProgressBar1.position(), 500) << "full, never past the wait";
  EXPECT_EQ(f.Label8.text(), u"0,5.sn");
}

TEST_F(WaitProgressTest, ShowsTheWholeWaitAsTheKeyGoesThenTheTimeSinceIt) {
  // The ticker at its own rate, 40 ms: it would sample the bar at 480 ms, short of full.
  app::TYandor& f = StartRun(u"500", timers);
  timers.AdvanceMs(499);
  ASSERT_LT(f.ProgressBar1.position(), 500);
  timers.AdvanceMs(1);
  ASSERT_EQ(PostedKeys().size(), 1u);
  EXPECT_EQ(f.ProgressBar1.position(), 500) << "the key went at the end of a whole wait";
  EXPECT_EQ(f.Label8.text(), u"0,5.sn");
  timers.AdvanceMs(20);  // the ticker's next tick, 20 ms after the key
  EXPECT_EQ(f.ProgressBar1.position(), 20) << "the wait starts over at the key";
  EXPECT_EQ(f.Label8.text(), u"0,02.sn");
}

TEST_F(WaitProgressTest, FollowsRealTimeWhateverTheTickerRate) {
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"60000", ticker);
  f.Timer3.SetInterval(10);
  ticker.AdvanceMs(1600);
  EXPECT_EQ(f.ProgressBar1.position(), 1600);
  EXPECT_EQ(f.Label8.text(), u"1,6.sn");
  ticker.AdvanceMs(70000);
  EXPECT_EQ(f.Label8.text(), u"60.sn");
}

TEST_F(WaitProgressTest, StartAfterStopBeginsWithAnEmptyBar) {
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"500", ticker);
  ticker.AdvanceMs(300);
  f.Button1.Click();
  ASSERT_GT(f.ProgressBar1.position(), 0);
  f.Button1.Click();
  EXPECT_EQ(f.ProgressBar1.position(), 0);
}

TEST_F(WaitProgressTest, StopsWithTheRun) {
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"500", ticker);
  f.Button1.Click();
  EXPECT_FALSE(f.Timer3.running());
}

}  // namespace

namespace {

TEST_F(WaitProgressTest, RestsWhileInTheTrayAndCatchesUpOnReturn) {
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"60000", ticker);
  f.SetOnScreen(false);
  EXPECT_FALSE(f.Timer3.running()) << "nothing to redraw in the tray";
  ticker.AdvanceMs(2000);
  f.SetOnScreen(true);
  ASSERT_TRUE(f.Timer3.running());
  ticker.AdvanceMs(app::TYandor::kWaitBarStepMs);
  EXPECT_EQ(f.ProgressBar1.position(), 2000 + app::TYandor::kWaitBarStepMs);
}

// As the real window does: every resize on screen reports the window shown.
struct ResizeReports : forms::ControlPeer {
  explicit ResizeReports(app::TYandor& reported) : form(reported) {}
  void PropertyChanged(forms::Control&, forms::Property property) override {
    if (property == forms::Property::Bounds) form.SetOnScreen(true);
  }
  app::TYandor& form;
};

TEST_F(WaitProgressTest, KeepsTickingThroughTheLayoutSwitchOfStart) {
  fakes::FakeTimers ticker{desktop};
  OpenClient(u"A");
  app::TYandor& f = Create();
  ResizeReports reports{f};
  f.Form.BindPeer(&reports);
  ticker.Bind(f.Timer3);
  Choose(u"SOL");
  f.Button1.Click();
  EXPECT_TRUE(f.Timer3.running());
}

TEST_F(WaitProgressTest, StaysOffWhenTheWindowComesBackAfterTheRun) {
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(u"500", ticker);
  f.SetOnScreen(false);
  f.Button1.Click();
  f.SetOnScreen(true);
  EXPECT_FALSE(f.Timer3.running());
}

}  // namespace
