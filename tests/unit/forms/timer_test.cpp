#include "forms/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fakes/fake_timers.h"

namespace {

class AimedTimerTest : public ::testing::Test {
 protected:
  AimedTimerTest() {
    timer.SetInterval(100);
    timers.Bind(timer);
  }

  fakes::FakeWindowSystem clock;
  fakes::FakeTimers timers{clock};
  forms::AimedTimer timer;
  int ticks = 0;
};

TEST_F(AimedTimerTest, TicksOnceAtItsMomentAndAgainWhereItsHandlerAimsIt) {
  timer.OnTimer = [&] {
    ++ticks;
    timer.AimAt(clock.now_us + 30'000);
  };
  timer.AimAt(clock.now_us + 50'000);
  timers.AdvanceMs(49);
  EXPECT_EQ(ticks, 0);
  timers.AdvanceMs(1);
  EXPECT_EQ(ticks, 1);
  timers.AdvanceMs(30);
  EXPECT_EQ(ticks, 2) << "the handler's aim, not the interval";
}

TEST_F(AimedTimerTest, AHandlerThatThrowsLeavesItAimedOneIntervalOn) {
  timer.OnTimer = [&] {
    ++ticks;
    throw std::runtime_error("a handler failed");
  };
  const std::int64_t first = clock.now_us + 50'000;
  timer.AimAt(first);
  EXPECT_THROW(timers.AdvanceMs(50), std::runtime_error);
  ASSERT_TRUE(timer.running()) << "a failed tick must not stop the keys for good";
  EXPECT_EQ(timer.due_us(), first + 100'000);
}

TEST_F(AimedTimerTest, AHandlerThatStopsItLeavesItStopped) {
  timer.OnTimer = [&] {
    ++ticks;
    timer.Stop();
  };
  timer.AimAt(clock.now_us + 10'000);
  timers.AdvanceMs(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.running());
  EXPECT_FALSE(timer.due_us());
}

TEST_F(AimedTimerTest, TicksOnlyFromItsMomentAndOnlyWhileAimed) {
  timer.OnTimer = [&] { ++ticks; };
  timer.AimAt(5000);
  EXPECT_FALSE(timer.TickIfDue(4999));
  EXPECT_EQ(ticks, 0);
  timer.Stop();
  EXPECT_FALSE(timer.TickIfDue(5000));
  timer.AimAt(5000);
  EXPECT_TRUE(timer.TickIfDue(5000));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer.due_us(), 5000 + 100'000) << "not aimed again: one interval on";
}

}  // namespace
