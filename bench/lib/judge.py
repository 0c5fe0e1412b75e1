"""The benchmark's judge: whether a series of keys is shown, at 99 % confidence, to do worse than
the reference that ran beside it at the same moment by more than the goal's factor.

Two things are judged, each with its uncertainty, so that a verdict does not turn on chance:

- how often a key is off its moment by more than a bound: the series' count k1 of its n1
  intervals against the reference's k2 of n2 (each key off counted once, however many intervals
  it puts off: bench/runner/series_stats.h), by the exact conditional binomial test of k1 given
  k1 + k2 (two Poisson counts, given their sum, split as a binomial whose share follows from the
  ratio of their rates); where two identical processes split their counts between repeats more
  than chance would over the whole run, every count weighs that much less;
- the drift, from each repeat's drift: the mean a repeat against the reference's, by Welch's t
  over the repeats' spread.

A series is "not met" only when the excess is shown; otherwise it is "met". Standard library
only: the checks run wherever the project's tests do.
"""

import math
from dataclasses import dataclass

CONFIDENCE = 0.99
FACTOR = 1.2
# Fewer intervals than this and the counts are a handful of stalls: 2 % of the keys held back
# (the fault the judge is tried on) would be 20 of them, about the fewest a 99 % test tells from
# the reference's own few percent.
MIN_INTERVALS = 1000
# What the schedule may leave over a row when the reference drifted nothing.
DRIFT_MOST_MS = 0.5


# --- Distributions ---------------------------------------------------------------------------

def binomial_at_least(k, n, p):
    """P(X >= k) for X ~ Binomial(n, p); for counts that are not whole (counts divided by a
    spread), the same continued in k and n."""
    if k <= 0:
        return 1.0
    if k > n or p <= 0:
        return 0.0
    if p >= 1:
        return 1.0
    return _incomplete_beta(k, n - k + 1, p)


def _solve(f, target, low, high, rising):
    """The x in [low, high] where the monotonic f(x) reaches target, by bisection."""
    for _ in range(100):
        middle = (low + high) / 2
        if (f(middle) < target) == rising:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def _incomplete_beta(a, b, x):
    """The regularized incomplete beta function I_x(a, b), by its continued fraction."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    if x > (a + 1) / (a + b + 2):
        return 1 - _incomplete_beta(b, a, 1 - x)
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x)
                     + b * math.log1p(-x)) / a
    tiny = 1e-300
    c, d = 1.0, 1 - (a + b) * x / (a + 1)
    d = 1 / (d if abs(d) > tiny else tiny)
    result = d
    for m in range(1, 300):
        for numerator in (m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
                          -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))):
            d = 1 + numerator * d
            d = 1 / (d if abs(d) > tiny else tiny)
            c = 1 + numerator / c
            c = c if abs(c) > tiny else tiny
            result *= c * d
        if abs(c * d - 1) < 1e-15:
            break
    return front * result


def student_t_cdf(t, df):
    tail = 0.5 * _incomplete_beta(df / 2, 0.5, df / (df + t * t))
    return 1 - tail if t > 0 else tail


def student_t_quantile(probability, df):
    return _solve(lambda t: student_t_cdf(t, df), probability, -1e3, 1e3, rising=True)


# --- Counts of keys off their moment ----------------------------------------------------------

@dataclass
class Counts:
    """k keys of n intervals more than a bound off their moment, over all repeats."""
    k: int
    n: int


def chance_spread(twins):
    """How much more than chance two identical processes, run at the same moment, split their
    counts from repeat to repeat: one process's lot for a while, which the counts of one row
    cannot tell from a fault. Pearson's chi-square of each pair's splits, added up over every
    pair, over its degrees of freedom added up; never below 1. twins holds, for each row and
    bound, the two processes' counts repeat by repeat. Taken over the whole run, as the lot is
    the machine's: one row's three repeats are too few to measure it, and a row with a fault
    splits its counts unevenly for a reason (a fixed share of keys held back is the larger share
    where the reference had least)."""
    chi_square, freedom = 0.0, 0
    for first, second in twins:
        splits = [(a, a + b) for a, b in zip(first, second) if a + b]
        k, total = sum(a for a, _ in splits), sum(t for _, t in splits)
        if len(splits) < 2 or k in (0, total):
            continue
        share = k / total
        chi_square += sum((a - t * share) ** 2 / (t * share * (1 - share)) for a, t in splits)
        freedom += len(splits) - 1
    return max(1.0, chi_square / freedom) if freedom else 1.0


@dataclass
class RateRatio:
    ratio: float   # the series' rate over the reference's; inf when the reference had none
    low: float     # each end a one-sided CONFIDENCE bound
    high: float
    shown_above: bool  # the rate is shown to be above FACTOR × the reference's
    spread: float = 1.0

    def text(self):
        if self.ratio != self.ratio:  # none off in either
            return "none in either"
        spread = (f"; weighed by the run's chance spread, {self.spread:.2f}×"
                  if self.spread > 1 else "")
        return f"**{_times(self.ratio)}** ({_times(self.low)}–{_times(self.high)}{spread})"


def _times(x):
    return "∞" if x == math.inf else f"{x:.2f}×"


def rate_ratio(series, reference, spread=1.0, factor=FACTOR, confidence=CONFIDENCE):
    """The series' rate of keys off against the reference's. Given the total k1 + k2, k1 is
    Binomial(k1 + k2, s) with s = R n1 / (R n1 + n2) for the ratio R of the rates: the rate is
    shown above factor× when k1 is that large or larger with probability below 1 − confidence at
    R = factor; the same holds when the load differed from repeat to repeat, as each repeat had
    the same keys. Both counts are divided by the run's chance spread (chance_spread): they weigh
    as the fewer independent counts they are worth."""
    n1, n2 = series.n, reference.n
    k1, k2 = series.k / spread, reference.k / spread
    total = k1 + k2
    alpha = 1 - confidence

    def share(r):
        return r * n1 / (r * n1 + n2)

    def ratio_of(s):
        return s / (1 - s) * n2 / n1 if s < 1 else math.inf

    shown_above = binomial_at_least(k1, total, share(factor)) < alpha
    if total == 0:
        return RateRatio(math.nan, 0.0, math.inf, shown_above)
    # Clopper–Pearson bounds of the share, turned into the ratio.
    low = 0.0 if k1 == 0 else ratio_of(
        _solve(lambda s: binomial_at_least(k1, total, s), alpha, 0.0, 1.0, rising=True))
    high = math.inf if k2 == 0 else ratio_of(
        _solve(lambda s: 1 - binomial_at_least(k1 + 1, total, s), alpha, 0.0, 1.0,
               rising=False))
    ratio = k1 / n1 / (k2 / n2) if k2 else math.inf
    return RateRatio(ratio, low, high, shown_above, spread)


# --- Drift -----------------------------------------------------------------------------------

@dataclass
class DriftJudgement:
    drift_ms: float            # the series' repeats added up
    reference_ms: float        # the reference's, as many repeats of it
    limit_ms: float            # what the goal allows, by the reference's drift
    shown_beyond: bool

    def text(self, series_repeats, reference_repeats):
        return (f"drift {self.drift_ms:+.2f} ms ({_spread(series_repeats)} a repeat), "
                f"{self.reference_ms:+.2f} ms beside it ({_spread(reference_repeats)})")


def _mean(values):
    return sum(values) / len(values)


def _variance(values):
    m = _mean(values)
    return sum((v - m) ** 2 for v in values) / (len(values) - 1) if len(values) > 1 else 0.0


def _spread(values):
    return f"{_mean(values):+.2f} ± {math.sqrt(_variance(values)):.2f} ms"


def _lower_bound(difference, parts, confidence):
    """The one-sided lower confidence bound of a difference of means, its variance made of
    (variance of the mean, degrees of freedom) parts, Welch–Satterthwaite."""
    variance = sum(v for v, _ in parts)
    if variance == 0:
        return difference
    df = variance ** 2 / sum(v * v / f for v, f in parts if v > 0)
    return difference - student_t_quantile(confidence, df) * math.sqrt(variance)


def drift(series_repeats, reference_repeats, factor=FACTOR, confidence=CONFIDENCE):
    """Each repeat's drift of the series against the reference's (a repeat of the reference is
    one of its processes over one repeat). The goal: the drift over the row within factor× the
    reference's, and never held tighter than DRIFT_MOST_MS. Shown beyond it when, at
    confidence, the series' mean a repeat is farther from nought than factor× the reference's
    and than DRIFT_MOST_MS over the row."""
    n, m = len(series_repeats), len(reference_repeats)
    mean, reference_mean = _mean(series_repeats), _mean(reference_repeats)
    sign = 1 if mean >= 0 else -1
    reference_sign = 1 if reference_mean >= 0 else -1
    own = (_variance(series_repeats) / n, n - 1)
    beside = (factor ** 2 * _variance(reference_repeats) / m, m - 1)
    past_floor = _lower_bound(sign * mean - DRIFT_MOST_MS / n, [own], confidence) > 0
    past_reference = _lower_bound(sign * mean - factor * reference_sign * reference_mean,
                                  [own, beside], confidence) > 0
    return DriftJudgement(n * mean, n * reference_mean,
                          max(DRIFT_MOST_MS, factor * abs(n * reference_mean)),
                          n > 1 and past_floor and past_reference)
