// When each key goes: aimed at start + k × wait; a key later than the timer's own 2 ms of
// rounding is caught up at twice the pace at most; the schedule starts again after a hold-up
// longer than max(wait, 50 ms).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/run_fixture.h"

namespace {

// Keys posted by that moment after Start.
struct Checkpoint {
  std::int64_t at_ms;
  std::size_t keys;
};

struct HoldUpCase {
  const char* name;
  int wait_ms;
  std::int64_t held_from_ms;  // after Start
  std::int64_t held_for_ms;
  std::vector<Checkpoint> checkpoints;
  friend void PrintTo(const HoldUpCase& c, std::ostream* out) { *out << c.name; }
};

class HoldUpTest : public RunTest, public ::testing::WithParamInterface<HoldUpCase> {};

TEST_P(HoldUpTest, KeysCatchUpAtTwiceThePaceAtMostOrStartAgain) {
  const HoldUpCase& c = GetParam();
  StartRun(c.wait_ms, 9999999);
  const std::int64_t started_us = desktop.now_us;
  timers.AdvanceMs(c.held_from_ms);
  timers.StallMs(c.held_for_ms);
  for (const Checkpoint& checkpoint : c.checkpoints) {
    timers.AdvanceMs(started_us / 1000 + checkpoint.at_ms - desktop.NowMs());
    EXPECT_EQ(PostedKeys().size(), checkpoint.keys) << "by " << checkpoint.at_ms << " ms";
  }
  // From 4 ms on, the timer's own lateness is less than half a wait: no two keys are closer.
  if (c.wait_ms < 4) return;
  const std::vector<std::int64_t>& at = desktop.posted_at_us;
  for (std::size_t i = 1; i < at.size(); ++i) {
    ASSERT_GE(at[i] - at[i - 1], c.wait_ms * 1000 / 2) << "keys " << i << " and " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoldUpTest,
    ::testing::Values(
        // 20 ms late: keys every 5 ms until back on the schedule at 60 ms.
        HoldUpCase{"Wait10HeldAtStartFor30", 10, 0, 30, {{30, 1}, {40, 3}, {60, 6}, {140, 14}}},
        // Late by just under the 50 ms a hold-up must pass: still caught up.
        HoldUpCase{"Wait10HeldFor59", 10, 1, 59, {{60, 1}, {155, 15}, {160, 16}, {200, 20}}},
        // Late by just over it: the schedule starts again from the late key.
        HoldUpCase{"Wait10HeldFor61", 10, 1, 61, {{62, 1}, {161, 10}, {162, 11}, {202, 15}}},
        // The first key half a wait late: the second is still at two waits.
        HoldUpCase{"Wait1000FirstKeyLateByHalf", 1000, 0, 1500, {{1500, 1}, {1999, 1}, {2000, 2}}},
        // Late by just under one wait (a menu held open): no second key close behind it.
        HoldUpCase{"Wait2000HeldNearlyAWait",
                   2000,
                   3080,
                   2720,
                   {{5800, 2}, {6799, 2}, {6800, 3}, {7999, 3}, {8000, 4}}},
        // Lateness of the timer's own, under 2 ms, is caught up at once to keep the pace.
        HoldUpCase{"Wait1HeldFor2", 1, 10, 2, {{12, 12}, {13, 13}}},
        // Exactly those 2 ms late (due at 11, sent at 13): the keys due by then go at once.
        HoldUpCase{"Wait1KeyLateByExactly2", 1, 10, 3, {{13, 13}, {14, 14}}},
        HoldUpCase{"Wait3KeyLateByExactly2", 3, 9, 5, {{14, 4}, {15, 5}, {17, 5}, {18, 6}}},
        // Just beyond them (due at 12, sent at 15): the next key half a wait after, not at once.
        HoldUpCase{"Wait3KeyLateBy3", 3, 9, 6, {{15, 4}, {16, 4}, {17, 5}, {18, 6}}},
        // Half of the shortest waits is shorter than the timer can wait: beyond those 2 ms the
        // schedule starts again from the late key, with no bunch.
        HoldUpCase{"Wait1HeldFor4", 1, 10, 4, {{14, 11}, {15, 12}, {16, 13}}},
        HoldUpCase{"Wait1HeldFor45", 1, 10, 45, {{55, 11}, {60, 16}, {145, 101}}},
        HoldUpCase{"Wait3HeldFor7", 3, 9, 7, {{16, 4}, {18, 4}, {19, 5}}},
        // From a wait of 4 ms on, half a wait can be waited: caught up at twice the pace.
        HoldUpCase{"Wait4HeldFor7", 4, 8, 7, {{15, 3}, {17, 4}, {19, 4}, {20, 5}, {24, 6}}},
        HoldUpCase{"Wait4HeldFor10", 4, 8, 10, {{18, 3}, {20, 4}, {22, 5}, {24, 6}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct LookupHiccupCase {
  const char* name;
  int wait_ms;
  std::int64_t held_ms;  // the title read inside the third key's lookup takes that long
  friend void PrintTo(const LookupHiccupCase& c, std::ostream* out) { *out << c.name; }
};

class LookupHiccupTest : public RunTest, public ::testing::WithParamInterface<LookupHiccupCase> {};

TEST_P(LookupHiccupTest, TheKeyAfterAStallInsideALookupStillWaitsHalfAWait) {
  const LookupHiccupCase& c = GetParam();
  StartRun(c.wait_ms, 9999999);
  timers.AdvanceMs(2 * c.wait_ms + c.wait_ms / 2);
  ASSERT_EQ(PostedKeys().size(), 2u);
  desktop.next_title_read_takes_us = c.held_ms * 1000;
  timers.AdvanceMs(c.held_ms + 4 * c.wait_ms);
  const std::vector<std::int64_t>& at = desktop.posted_at_us;
  ASSERT_GE(at.size(), 4u);
  for (std::size_t i = 1; i < at.size(); ++i) {
    ASSERT_GE(at[i] - at[i - 1], c.wait_ms * 1000 / 2) << "keys " << i << " and " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupHiccupTest,
                         ::testing::Values(LookupHiccupCase{"Wait10Held30", 10, 30},
                                           LookupHiccupCase{"Wait10Held200", 10, 200},
                                           LookupHiccupCase{"Wait1000Held1500", 1000, 1500}),
                         [](const auto& test) { return std::string(test.param.name); });

class ScheduleTest : public RunTest {};

TEST_F(ScheduleTest, AfterAStallTheScheduleStartsAgainWithItsTicksCountedFromThere) {
  fakes::FakeTimers late{desktop, 0, 300};  // each wake-up 0.3 ms after its moment
  StartRunOn(late, 10, 9999999);
  late.AdvanceMs(95);
  late.StallMs(200);
  ASSERT_EQ(PostedKeys().size(), 10u);
  const std::int64_t restarted_us = desktop.posted_at_us.back();
  late.AdvanceMs(1001);
  ASSERT_EQ(PostedKeys().size(), 110u);
  EXPECT_EQ(desktop.posted_at_us.back() - restarted_us, 1'000'300)
      << "100 keys a wait apart from the restart, each 0.3 ms late, not later and later";
}

}  // namespace
