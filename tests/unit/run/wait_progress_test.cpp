#include "run/wait_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// What the bar and its seconds show that long after Start.
struct BarCheckpoint {
  std::int64_t at_ms;
  int position;
  std::u16string_view seconds;
};

struct TickerRateCase {
  const char* name;
  int ticker_ms;
  std::u16string_view wait;
  std::vector<BarCheckpoint> checkpoints;
  friend void PrintTo(const TickerRateCase& c, std::ostream* out) { *out << c.name; }
};

class TickerRateTest : public WaitProgressTest,
                       public ::testing::WithParamInterface<TickerRateCase> {};

TEST_P(TickerRateTest, ShowsTheTimeThatReallyPassedFullNeverPastTheWait) {
  const TickerRateCase& c = GetParam();
  fakes::FakeTimers ticker{desktop};
  app::TYandor& f = StartRun(c.wait, ticker);
  f.Timer3.SetInterval(c.ticker_ms);
  const std::int64_t started_ms = desktop.NowMs();
  for (const BarCheckpoint& checkpoint : c.checkpoints) {
    ticker.AdvanceMs(started_ms + checkpoint.at_ms - desktop.NowMs());
    EXPECT_EQ(f.ProgressBar1.position(), checkpoint.position) << "at " << checkpoint.at_ms;
    EXPECT_EQ(f.Label8.text(), checkpoint.seconds) << "at " << checkpoint.at_ms;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, TickerRateTest,
    ::testing::Values(
        // Like the common system tick.
        TickerRateCase{"Every16Ms",
                       16,
                       u"500",
                       {{16, 16, u"0,01.sn"}, {496, 496, u"0,49.sn"}, {512, 500, u"0,5.sn"}}},
        TickerRateCase{"Every10MsOverTheLongestWait",
                       10,
                       u"60000",
                       {{1600, 1600, u"1,6.sn"}, {71600, 60000, u"60.sn"}}}),
    [](const auto& test) { return std::string(test.param.name); });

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
