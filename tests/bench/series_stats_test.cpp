#include "series_stats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// `count` events `wait_ms` apart from `start_ms`, each `late_per_event_ms` later than the one
// before would be: lateness that piles up.
bench::TimingSeries Steady(double start_ms, int wait_ms, int count, double late_per_event_ms = 0) {
  bench::TimingSeries series;
  series.wait_ms = wait_ms;
  series.expected = count;
  for (int i = 0; i < count; ++i) {
    series.stamps_ms.push_back(start_ms + i * (wait_ms + late_per_event_ms));
  }
  return series;
}

// Repeats run minutes apart: the time between the last key of one and the first of the next
// is no interval, or it alone would be every repeated row's p99.9.
TEST(SeriesStatsTest, TheGapBetweenRepeatsIsNoInterval) {
  const bench::SeriesStats stats =
      bench::StatsOf({Steady(0, 10, 500), Steady(60'000, 10, 500), Steady(120'000, 10, 500)});
  EXPECT_DOUBLE_EQ(stats.p999_ms, 0);
  EXPECT_EQ(stats.all.far_off[0], 0);
  EXPECT_NEAR(stats.all.drift_ms, 0, 1e-6);
}

// Each repeat's own drift, added up: the lateness one run of them all would pile up. A mean
// would hide a repeat that drifts behind others that keep time.
TEST(SeriesStatsTest, TheDriftIsTheRepeatsDriftsAddedUp) {
  const bench::SeriesStats stats = bench::StatsOf(
      {Steady(0, 10, 101, 0.1), Steady(60'000, 10, 101), Steady(120'000, 10, 101, 0.2)});
  EXPECT_NEAR(stats.all.drift_ms, 100 * 0.1 + 100 * 0.2, 1e-6);
  ASSERT_EQ(stats.each.size(), 3u);
  EXPECT_NEAR(stats.each[0].drift_ms, 100 * 0.1, 1e-6);
  EXPECT_NEAR(stats.each[1].drift_ms, 0, 1e-6);
  EXPECT_NEAR(stats.each[2].drift_ms, 100 * 0.2, 1e-6);
}

// The tails over all the repeats' intervals together: one late key in one repeat of three is
// one interval in about 1200, below the p99.9, where in its own repeat's 399 it sets it.
TEST(SeriesStatsTest, TheTailsAreTakenOverTheIntervalsOfEveryRepeat) {
  bench::TimingSeries late = Steady(0, 10, 400);
  for (std::size_t i = 200; i < late.stamps_ms.size(); ++i) late.stamps_ms[i] += 30;
  const bench::SeriesStats pooled =
      bench::StatsOf({late, Steady(60'000, 10, 400), Steady(120'000, 10, 400)});
  EXPECT_EQ(pooled.all.intervals, 3 * 399);
  EXPECT_EQ(pooled.all.far_off[0], 1);
  EXPECT_EQ(pooled.all.far_off[1], 1);
  ASSERT_EQ(pooled.each.size(), 3u);
  EXPECT_EQ(pooled.each[0].far_off[0], 1);
  EXPECT_EQ(pooled.each[1].far_off[0], 0);
  EXPECT_EQ(pooled.each[2].intervals, 399);
  EXPECT_DOUBLE_EQ(pooled.p999_ms, 0);
  EXPECT_GT(bench::StatsOf({late}).p999_ms, 10);
}

// A key that comes early is as far off its moment as one that comes late.
TEST(SeriesStatsTest, AnEarlyKeyWeighsInTheTailsAsALateOne) {
  bench::TimingSeries early = Steady(0, 10, 100);
  for (std::size_t i = 50; i < early.stamps_ms.size(); ++i) early.stamps_ms[i] -= 6;
  EXPECT_GT(bench::StatsOf({early}).p999_ms, 5);
}

// A key off its moment is counted once per bound, whatever the keys after it do to make up for
// it. Each case moves keys of a steady series 10 ms apart by the given ms, from the given key on
// (`to_end`) or that key alone.
struct Moved {
  std::size_t key;
  double by_ms;
  bool to_end = false;
};
struct KeysOffCase {
  const char* what;
  std::vector<Moved> moves;
  int beyond_2ms;
  int beyond_5ms;
};

void PrintTo(const KeysOffCase& keys_off_case, std::ostream* out) { *out << keys_off_case.what; }

class KeysOffTest : public testing::TestWithParam<KeysOffCase> {};

TEST_P(KeysOffTest, EachKeyOffItsMomentIsCountedOnce) {
  bench::TimingSeries series = Steady(0, 10, 100);
  for (const Moved& move : GetParam().moves) {
    const std::size_t last = move.to_end ? series.stamps_ms.size() : move.key + 1;
    for (std::size_t i = move.key; i < last; ++i) series.stamps_ms[i] += move.by_ms;
  }
  const bench::SeriesStats stats = bench::StatsOf({series});
  EXPECT_EQ(stats.all.far_off[0], GetParam().beyond_2ms);
  EXPECT_EQ(stats.all.far_off[1], GetParam().beyond_5ms);
}

INSTANTIATE_TEST_SUITE_P(
    SeriesStatsTest, KeysOffTest,
    testing::Values(
        // Two intervals off, one key: the next keeps the old moment.
        KeysOffCase{"held back, the next on time", {{50, 3}}, 1, 0},
        KeysOffCase{"early, the next on time", {{50, -6}}, 1, 1},
        KeysOffCase{"within the timer's rounding", {{50, 1.9}}, 0, 0},
        // The schedule starts again from the late key: one interval off, one key.
        KeysOffCase{"late, the rest from it", {{50, 6, true}}, 1, 1},
        // Each key starts the schedule again: late, then early against the late one.
        KeysOffCase{"late then early each a new schedule", {{50, 6, true}, {70, -6, true}}, 2, 2},
        // A stall of 40 ms: two keys stand late, 40 and 20 ms, and the third is on time.
        KeysOffCase{"a stall made up over two keys", {{50, 40}, {51, 20}}, 2, 2},
        // Every other key late: each is off, each next one back on its moment.
        KeysOffCase{"every other key late", {{10, 3}, {12, 3}, {14, 3}, {16, 3}, {18, 3}}, 5, 0},
        // Lateness that piles up slowly is the drift's to judge, not a key off.
        KeysOffCase{"1.5 ms later, twice", {{50, 1.5, true}, {51, 1.5, true}}, 0, 0}),
    [](const testing::TestParamInfo<KeysOffCase>& keys_off_case) {
      std::string name;
      for (const char c : std::string(keys_off_case.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

}  // namespace
