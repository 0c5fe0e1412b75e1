#!/usr/bin/env python3
"""The benchmark's judge (bench/lib/judge.py): each rule by a table of cases and the verdict each
must give."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench",
                                "lib"))
import judge  # noqa: E402

MET, NOT_MET = "met", "not met"

# (k1, n1, k2, n2, verdict, why): the program's k1 keys off of n1 intervals against the reference's
# k2 of n2; not met only when its rate is shown, at 99 % one-sided, above 1.2× the reference's.
RATE_CASES = [
    (0, 3000, 0, 6000, MET, "none off in either"),
    (30, 3000, 60, 6000, MET, "the same rate"),
    (60, 3000, 60, 6000, NOT_MET, "twice the rate, on enough counts (P = 0.0035 at 1.2×)"),
    (45, 3000, 60, 6000, MET, "1.5× the rate, but not shown above 1.2× (P = 0.15)"),
    (30, 3000, 240, 6000, MET, "a quarter of the rate: doing better is no fault"),
    (1300, 10000, 1000, 10000, MET, "1.3×, shown above 1× but not above 1.2× (P = 0.03)"),
    (1600, 10000, 1000, 10000, NOT_MET, "1.6× on large counts"),
    (5, 1000, 0, 2000, NOT_MET, "five against none: P = 0.375⁵ = 0.0074, one-sided below 1 %"),
    (4, 1000, 0, 2000, MET, "four against none: P = 0.375⁴ = 0.020"),
    (20, 1000, 20, 2000, MET, "twice the rate on 40 counts: P = 0.072"),
    (3, 1000, 200, 2000, MET, "far fewer than the reference"),
]

# (program's drift each repeat, reference's each repeat, verdict, why), in ms: not met only when
# its drift over the row is shown, at 99 %, beyond 1.2× the reference's and beyond 0.5 ms.
DRIFT_CASES = [
    ([12, 13, 14], [1, 1.2, 0.8, 1, 1.1, 0.9], NOT_MET, "late in every repeat"),
    ([-12, -13, -14], [0.1, -0.1, 0, 0.2, -0.2, 0], NOT_MET, "early in every repeat"),
    ([35, 1, 2], [1, 1.2, 0.8, 1, 1.1, 0.9], MET, "one repeat's stall, not shown"),
    ([0.14, 0.15, 0.16], [0, 0, 0, 0, 0, 0], MET, "within the 0.5 ms the schedule may leave"),
    ([1, 1.1, 0.9], [12, 13, 14, 12, 13, 14], MET, "drifting less than the reference"),
    ([10, 10.1, 9.9], [9, 9.1, 8.9, 9, 9.05, 8.95], MET, "1.11× the reference's: within 1.2×"),
    ([15, 15.5, 14.5], [9, 9.5, 8.5, 9, 9.2, 8.8], NOT_MET, "1.67× the reference's"),
]


def verdict(shown):
    return NOT_MET if shown else MET


class RateRatioTest(unittest.TestCase):
    def test_each_case_gives_its_verdict(self):
        for k1, n1, k2, n2, expected, why in RATE_CASES:
            with self.subTest(k1=k1, n1=n1, k2=k2, n2=n2, why=why):
                found = judge.rate_ratio(judge.Counts(k1, n1), judge.Counts(k2, n2))
                self.assertEqual(verdict(found.shown_above), expected)

    # The interval printed is the one the verdict rests on: its lower end lies above the goal's
    # factor exactly where the row is not met, and the ratio lies inside it.
    def test_the_interval_agrees_with_the_verdict(self):
        for k1, n1, k2, n2, _, why in RATE_CASES:
            found = judge.rate_ratio(judge.Counts(k1, n1), judge.Counts(k2, n2))
            if found.ratio != found.ratio:
                continue
            with self.subTest(k1=k1, n1=n1, k2=k2, n2=n2, why=why):
                self.assertEqual(found.low > judge.FACTOR, found.shown_above)
                self.assertLessEqual(found.low, found.ratio)
                self.assertGreaterEqual(found.high, found.ratio)

    # Five against none of twice the intervals: the share's 99 % lower bound is 0.01^(1/5), as
    # Clopper and Pearson have it, turned into a ratio of rates.
    def test_the_lower_end_is_the_exact_bound(self):
        found = judge.rate_ratio(judge.Counts(5, 1000), judge.Counts(0, 2000))
        share = 0.01 ** (1 / 5)
        self.assertAlmostEqual(found.low, share / (1 - share) * 2, places=6)
        self.assertEqual(found.high, math.inf)


class ChanceSpreadTest(unittest.TestCase):
    # Two identical processes whose splits move as chance has them, or not at all: their counts
    # keep their weight, whatever the load did to both from repeat to repeat.
    def test_splits_within_chance_leave_the_counts_their_weight(self):
        self.assertEqual(judge.chance_spread([([10, 40, 10], [10, 40, 10])]), 1.0)
        self.assertEqual(judge.chance_spread([([9, 41, 11], [11, 38, 10])]), 1.0)
        self.assertEqual(judge.chance_spread([]), 1.0)
        # All of a row's few counts in one process: no split to read.
        self.assertEqual(judge.chance_spread([([3, 0, 2], [0, 0, 0])]), 1.0)

    # One process's bad lot for a while, in one row: the run's counts all weigh less, by the
    # chi-square over every row's degrees of freedom, a row none off in adding nothing.
    def test_a_lot_for_a_while_is_spread_over_the_run(self):
        lot = ([30, 5, 5], [5, 30, 5])  # 17.86 each over 2 degrees of freedom: 35.71 / 2
        quiet = ([10, 10, 10], [10, 10, 10])
        self.assertAlmostEqual(judge.chance_spread([lot]), 35.714 / 2, places=2)
        self.assertAlmostEqual(judge.chance_spread([lot, quiet, ([0, 0, 0], [0, 0, 0])]),
                               35.714 / 4, places=2)
        spread = judge.chance_spread([lot, quiet])
        self.assertTrue(judge.rate_ratio(judge.Counts(60, 3000), judge.Counts(60, 6000))
                        .shown_above)
        self.assertFalse(judge.rate_ratio(judge.Counts(60, 3000), judge.Counts(60, 6000),
                                          spread).shown_above)


class DriftTest(unittest.TestCase):
    def test_each_case_gives_its_verdict(self):
        for mine, theirs, expected, why in DRIFT_CASES:
            with self.subTest(why=why):
                self.assertEqual(verdict(judge.drift(mine, theirs).shown_beyond), expected)


class DistributionsTest(unittest.TestCase):
    def test_the_binomial_tail(self):
        for k, n, p in ((0, 10, 0.3), (3, 10, 0.3), (10, 10, 0.3), (40, 120, 0.375)):
            exact = sum(math.comb(n, i) * p ** i * (1 - p) ** (n - i) for i in range(k, n + 1))
            self.assertAlmostEqual(judge.binomial_at_least(k, n, p), exact, places=10)

    def test_student_t_quantiles(self):
        for df, expected in ((2, 6.964557), (4, 3.746947), (10, 2.763769)):
            self.assertAlmostEqual(judge.student_t_quantile(0.99, df), expected, places=5)


if __name__ == "__main__":
    unittest.main()
