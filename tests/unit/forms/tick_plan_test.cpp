// How the system's timers carry the keys' tick: the waitable timer takes each moment, a window
// timer stands in inside a loop of someone else's and where no waitable timer took the moment,
// and a finer system timer is asked for only while keys are due.

#include "forms/tick_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::TimerResolutionAsk;

constexpr std::int64_t kNowUs = 7'000'000;

struct TickPlanCase {
  const char* name;
  forms::TickFacts facts;
  forms::TickPlan plan;
  friend void PrintTo(const TickPlanCase& c, std::ostream* out) { *out << c.name; }
};

class TickPlanTest : public ::testing::TestWithParam<TickPlanCase> {};

TEST_P(TickPlanTest, CarriesTheTickOnTheRightTimers) {
  const TickPlanCase& c = GetParam();
  const forms::TickPlan plan = forms::PlanTick(c.facts);
  EXPECT_EQ(plan.waitable_due_us, c.plan.waitable_due_us);
  EXPECT_EQ(plan.stand_in_ms, c.plan.stand_in_ms);
  EXPECT_EQ(plan.stand_in_keeps_pace, c.plan.stand_in_keeps_pace);
  EXPECT_EQ(plan.resolution, c.plan.resolution);
}

// Facts: due, now, waitable timer armed, high resolution, foreign loop.
// Plan: waitable timer's moment, stand-in's ms, whether the stand-in keeps its pace, resolution.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickPlanTest,
    ::testing::Values(
        // Nothing due: every timer off and the system's timer left alone, even inside a menu.
        TickPlanCase{
            "Stopped", {{}, kNowUs, true, true, false}, {{}, 0, false, TimerResolutionAsk::kNone}},
        TickPlanCase{"StoppedInsideAForeignLoop",
                     {{}, kNowUs, true, false, true},
                     {{}, 0, false, TimerResolutionAsk::kNone}},
        // The waitable timer alone, to the microsecond.
        TickPlanCase{"DueOnTheWaitableTimer",
                     {kNowUs + 1'234, kNowUs, true, true, false},
                     {kNowUs + 1'234, 0, false, TimerResolutionAsk::kHonouredWhileHidden}},
        TickPlanCase{"DueOnAnOrdinaryWaitableTimer",
                     {kNowUs + 250'000, kNowUs, true, false, false},
                     {kNowUs + 250'000, 0, false, TimerResolutionAsk::kHonouredAtOneMs}},
        // A moment already past stays the waitable timer's: it fires at once.
        TickPlanCase{"DueAlready",
                     {kNowUs - 3'000, kNowUs, true, true, false},
                     {kNowUs - 3'000, 0, false, TimerResolutionAsk::kHonouredWhileHidden}},
        // Inside a foreign loop the stand-in ticks as often as it can, at its own pace, and the
        // waitable timer keeps the moment for when the loop ends.
        TickPlanCase{"InsideAForeignLoop",
                     {kNowUs + 500'000, kNowUs, true, true, true},
                     {kNowUs + 500'000, 10, true, TimerResolutionAsk::kHonouredWhileHidden}},
        TickPlanCase{"InsideAForeignLoopWithoutAWaitableTimer",
                     {kNowUs + 500'000, kNowUs, false, false, true},
                     {kNowUs + 500'000, 10, true, TimerResolutionAsk::kHonouredAtOneMs}},
        // No waitable timer took the moment: the stand-in is aimed at it, rounded up to whole
        // ms, started over at every plan.
        TickPlanCase{"NoWaitableTimerWholeMs",
                     {kNowUs + 25'000, kNowUs, false, false, false},
                     {kNowUs + 25'000, 25, false, TimerResolutionAsk::kHonouredAtOneMs}},
        TickPlanCase{"NoWaitableTimerRoundedUp",
                     {kNowUs + 25'001, kNowUs, false, true, false},
                     {kNowUs + 25'001, 26, false, TimerResolutionAsk::kHonouredWhileHidden}},
        // The system ticks a window timer no sooner than its floor.
        TickPlanCase{"NoWaitableTimerShortWait",
                     {kNowUs + 3'000, kNowUs, false, false, false},
                     {kNowUs + 3'000, 10, false, TimerResolutionAsk::kHonouredAtOneMs}},
        TickPlanCase{"NoWaitableTimerDueAlready",
                     {kNowUs - 40'000, kNowUs, false, false, false},
                     {kNowUs - 40'000, 10, false, TimerResolutionAsk::kHonouredAtOneMs}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
