#!/usr/bin/env python3
"""Writes the benchmark's results table (Markdown) from what one run collected.

    python3 bench/lib/results_table.py RESULTS_FILE

RESULTS_FILE holds one "RESULT name value" line per number: the runner's own (bench/runner)
and those bench/run.sh adds from the Linux side for each sampled phase (cpu_ns.PHASE,
own_ns.PHASE, ticks_ms.PHASE, us.PHASE, wakeups.PHASE, tries.PHASE), for each memory mark
(peak_kib.NAME, private_dirty_kib.NAME) and for the program's file (exe_bytes). A number that
is missing shows as not measured; the script itself never fails on a run's results.
"""

import functools
import os
import sys

import judge

# The waits of bench/runner/main.cpp, and the conditions the other key timings ran under.
WAITS = [1, 2, 5, 10, 16, 50, 500]
BUSY_WAIT = 50
CROWD_WAITS = [1, 10]
# The run on the crowded desktop during which the tray is told something every few seconds.
TOLD_WAIT = 10
MENU_WAIT = 50
STATES = [("shown", "shown"), ("hidden", "in the tray")]

# The bounds the runner counts keys off their moment beyond (bench/runner/series_stats.h).
BOUNDS_MS = (2, 5)
# The waits where the planted delay runs beside the probes (bench/runner/main.cpp).
PLANTED_WAITS = [1, 10, 50]

# Goals. Key timing is judged against what ran beside it at the same moment (judge.py: the
# probes on the program's path, or the 64-bit build for the 32-bit one).
BITS_WAITS = [1, 10, 500]
BITS_CPU_FACTOR = 1.2
FIRST_KEY_MOST_MS = 5.0
MENU_ABOVE_TICK_MS = 2.0
STARTUP_FACTOR = 1.1  # of the floor with the same controls
WAIT_BAR_FACTOR = 1.5  # a run shown, of the floor with only the wait bar, CPU and wake-ups
KEY_COST_FACTOR = 1.3  # a run in the tray, of the probe on the program's path at the same wait
KEY_COST_WAIT = 10
KEYS_PER_SECOND = 1000 / KEY_COST_WAIT
RESIDENT_FACTOR = 1.05
EXE_MOST_KIB = 512
REFRESH_MOST_MS = 50
# A CPU phase's own process may exceed its goal by one millisecond of CPU over the phase,
# whatever the phase's length: about the cost of a handful of wake-ups.
OWN_TOLERANCE_MS = 1.0

NOT_MEASURED = "not measured (see the errors)"
MET = "met"
NOT_MET = "**not met**"
TOO_FEW = "too few intervals to judge"


def read_results(path):
    values = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if len(words) == 3 and words[0] == "RESULT":
                try:
                    values[words[1]] = float(words[2])
                except ValueError:
                    pass
    return values


class Table:
    """The rows of every section, and the goals missed with the limits this run measured."""

    def __init__(self, values):
        self.v = values
        self.sections = []
        self.missed = []
        self.headline = []

    def get(self, name):
        return self.v.get(name)

    def has(self, *names):
        return all(name in self.v for name in names)

    def section(self, title, rows, note=None):
        # A section none of whose numbers this run measured (a run of some phases only) is left out.
        if any(row[1] != NOT_MEASURED for row in rows):
            self.sections.append((title, rows, note))

    def miss(self, text):
        self.missed.append(text)

    @functools.cached_property
    def chance_spread(self):
        """The run's chance spread (judge.chance_spread) between probe A and probe B, over every
        row and bound that has both, each repeat's counts known."""
        twins = []
        for prefix, wait, name, _, _, _ in twin_row_cells():
            a, b = (series(self, f"{prefix}path{x}{name}", wait) for x in "AB")
            for bound in BOUNDS_MS if a and b else ():
                pair = (a[f"repeats_{bound}ms"], b[f"repeats_{bound}ms"])
                if all(k is not None for counts in pair for k in counts):
                    twins.append(pair)
        return judge.chance_spread(twins)

    def write(self, out):
        if self.headline:
            out.write("In short:\n\n")
            for line in self.headline:
                out.write(f"- {line}\n")
            out.write("\n")
        for title, rows, note in self.sections:
            out.write(f"### {title}\n\n")
            if note:
                out.write(f"{note}\n\n")
            out.write("| Measure | Measured | Goal | Met |\n| --- | --- | --- | --- |\n")
            for row in rows:
                out.write("| " + " | ".join(row) + " |\n")
            out.write("\n")
        out.write("### Goals not met, and the limits this run measured\n\n")
        if self.missed:
            for text in self.missed:
                out.write(f"- {text}\n")
        else:
            out.write("None.\n")


def ms(value, digits=2):
    return f"{value:.{digits}f} ms"


def ratio(a, b):
    return a / b if b else float("inf")


def verdict(ok):
    return MET if ok else NOT_MET


# --- Key timing ------------------------------------------------------------------------------

def series(table, name, wait):
    """The statistics of one timing series, or None when it was not measured."""
    key = f"{name}_{wait}_"
    if not table.has(key + "p99_ms"):
        return None
    stats = {stat: table.get(key + stat) for stat in
             ("expected", "received", "intervals", "median_ms", "p99_ms", "p999_ms", "over_2ms",
              "over_5ms", "drift_ms", "first_delay_ms", "start_ms", "missing", "repeats")}
    # Each repeat's drift and counts, as judge.py weighs them.
    each = range(1, int(stats["repeats"] or 1) + 1)
    stats["drifts"] = [table.get(f"{key}{i}_drift_ms") for i in each]
    for bound in BOUNDS_MS:
        stats[f"repeats_{bound}ms"] = [table.get(f"{key}{i}_over_{bound}ms") for i in each]
    return stats


def counts(s, bound):
    """The series' keys more than bound ms off their moment, over all its repeats."""
    return judge.Counts(int(s[f"over_{bound}ms"]), int(s["intervals"]))


def series_text(s, unit):
    off = " and ".join(f"{s[f'over_{bound}ms']:.0f}" for bound in BOUNDS_MS
                       if s[f"over_{bound}ms"] is not None)
    text = (f"median {s['median_ms']:.2f}, p99 {s['p99_ms']:.2f}, p99.9 {s['p999_ms']:.2f} ms; "
            f"{off} more than {' and '.join(str(b) for b in BOUNDS_MS)} ms off; "
            f"drift {s['drift_ms']:+.2f} ms ({s['received']:.0f} of {s['expected']:.0f} {unit}")
    text += f" in {s['repeats']:.0f} repeats)" if s["repeats"] and s["repeats"] > 1 else ")"
    if s["first_delay_ms"] is not None:
        text += f"; first key {s['first_delay_ms']:.1f} ms after one wait"
        if s["start_ms"] is not None:
            text += f" (the click on Start returned after {s['start_ms']:.1f} ms)"
    return text


def not_measured(label, goal):
    return (label, NOT_MEASURED, goal, "—")


def not_measured_32bit(label, goal):
    """A 32-bit row: bench/run.sh names the cause where this machine cannot run such a program."""
    why = os.environ.get("BENCH_NO_32BIT_REASON")
    return (label, f"not measured: {why}", goal, "—") if why else not_measured(label, goal)


def bare_probe_row(table, prefix, wait, condition):
    bare = series(table, f"{prefix}probe", wait)
    if not bare:
        return not_measured(f"Probe, bare, every {wait} ms", "— (the timer's limit)")
    kind = ("high-resolution" if table.get(f"{prefix}probe_{wait}_high_resolution") == 1
            else "plain")
    return (f"Probe, bare ({kind} waitable timer), every {wait} ms{condition}",
            series_text(bare, "wake-ups"), "— (the timer's limit)", "—")


class Judgement:
    """A series against the reference that ran beside it, by the judge (judge.py): for each
    bound, the rates of keys more than that far off their moment; the drift where the goal has
    one."""

    def __init__(self, keys, reference, with_drift, spread):
        self.keys, self.reference = keys, reference
        self.too_few = min(keys["intervals"], reference["intervals"]) < judge.MIN_INTERVALS
        self.counts = {bound: (counts(keys, bound), counts(reference, bound))
                       for bound in BOUNDS_MS}
        self.rates = {bound: judge.rate_ratio(*pair, spread)
                      for bound, pair in self.counts.items()}
        self.drift = judge.drift(keys["drifts"], reference["drifts"]) if with_drift else None

    @property
    def missed(self):
        missed = [f"beyond {bound} ms" for bound, rate in self.rates.items() if rate.shown_above]
        if self.drift and self.drift.shown_beyond:
            missed.append("drift")
        return missed

    @property
    def ok(self):
        """None when too few intervals to judge."""
        return None if self.too_few else not self.missed

    def verdict(self):
        if self.too_few:
            return TOO_FEW
        return MET if not self.missed else f"{NOT_MET} ({', '.join(self.missed)})"

    def text(self, whose):
        parts = [f"beyond {bound} ms {mine.k} of {mine.n} keys against {theirs.k} of "
                 f"{theirs.n} {whose}, {self.rates[bound].text()}"
                 for bound, (mine, theirs) in self.counts.items()]
        if self.drift:
            parts.append(self.drift.text(self.keys["drifts"], self.reference["drifts"]))
        tails = tail_ratios_of(self.keys, self.reference)
        parts.append(f"p99 {tails['p99_ms']:.2f}×, p99.9 {tails['p999_ms']:.2f}× {whose} "
                     "(figures, not judged)")
        return "; ".join(parts)

    def miss(self, table, label, whose):
        if not self.missed:
            return
        parts = [f"beyond {bound} ms {mine.k} of {mine.n} keys against {theirs.k} of "
                 f"{theirs.n} {whose}, {self.rates[bound].text()}"
                 for bound, (mine, theirs) in self.counts.items() if self.rates[bound].shown_above]
        if self.drift and self.drift.shown_beyond:
            parts.append(f"{self.drift.text(self.keys['drifts'], self.reference['drifts'])}, "
                         f"goal within ±{self.drift.limit_ms:.2f} ms")
        table.miss(f"{label}: " + "; ".join(parts) + ".")


def judged(table, keys, reference, with_drift=True):
    """The judgement of a series against its reference; None when either was not measured or
    lacks the counts the judge needs."""
    if not (keys and reference):
        return None
    needed = ["intervals"] + [f"over_{bound}ms" for bound in BOUNDS_MS]
    if any(s[n] is None for s in (keys, reference) for n in needed):
        return None
    if with_drift and any(d is None for s in (keys, reference) for d in s["drifts"]):
        return None
    return Judgement(keys, reference, with_drift, table.chance_spread)


def goal_text(whose, with_drift=True):
    text = (f"not shown at {judge.CONFIDENCE * 100:.0f} % to be above {judge.FACTOR}× "
            f"{whose} rate of keys more than {' or '.join(str(b) for b in BOUNDS_MS)} ms off their "
            "moment")
    if with_drift:
        text += (f", nor its drift beyond {judge.FACTOR}× {whose} (at least ±"
                 f"{judge.DRIFT_MOST_MS} ms)")
    return text + f"; judged from {judge.MIN_INTERVALS} intervals"


def first_key_late(table, label, keys):
    """The first key's lateness after the click on Start: a goal of its own, apart from the
    ratios, as no probe has a Start. True when it missed."""
    first = keys["first_delay_ms"]
    if first is None or first <= FIRST_KEY_MOST_MS:
        return False
    returned = keys["start_ms"]
    why = (f"; the click on Start took {ms(returned, 1)} to return: the keys' schedule starts at "
           "the click, but a key due before Start's own work and the tray calls right after it "
           "have ended waits for them" if returned is not None else "")
    table.miss(f"{label}: first key {ms(first, 1)} after one wait against "
               f"{ms(FIRST_KEY_MOST_MS, 0)}{why}.")
    return True


def side_by_side_rows(table, prefix, wait, condition, with_drift, judged_rows, note=None):
    """For each state, the probes on the path and the program that ran at the same moment, the
    program judged against the probes; appends (judgement, label) to judged_rows. note(name,
    keys, path) adds to the program's figures."""
    rows = []
    for name, words in STATES:
        label = f"Keys every {wait} ms, {words}{condition}"
        probe_label = (f"Two probes on the program's path, every {wait} ms, beside the keys "
                       f"{words}, their intervals together")
        path = series(table, f"{prefix}path{name}", wait)
        keys = series(table, f"{prefix}{name}", wait)
        rows.append((probe_label, series_text(path, "keys"), "— (the limit at that moment)", "—")
                    if path else not_measured(probe_label, "— (the limit at that moment)"))
        goal = goal_text("the probes'", with_drift)
        found = judged(table, keys, path, with_drift)
        if not found:
            rows.append(not_measured(label, goal))
            continue
        found.miss(table, label, "the probes'")
        text = found.text("the probes'") + "; " + series_text(keys, "keys")
        if note:
            text += note(name, keys, path)
        met = found.verdict()
        if first_key_late(table, label, keys):
            met += f"; first key {NOT_MET}"
        rows.append((label, text, goal + f"; apart, first key ≤ {FIRST_KEY_MOST_MS:.0f} ms late",
                     met))
        judged_rows.append((found, label))
    return rows


def tail_ratios_of(keys, reference):
    return {stat: ratio(keys[stat], reference[stat]) for stat in ("p99_ms", "p999_ms")}


def verdicts_headline(judged_rows, what):
    """How many rows met, how many had too few intervals, and the range of the rate ratios
    beyond the first bound."""
    met = sum(1 for j, _ in judged_rows if j.ok)
    few = sum(1 for j, _ in judged_rows if j.too_few)
    rates = [j.rates[BOUNDS_MS[0]].ratio for j, _ in judged_rows if not j.too_few]
    rates = [r for r in rates if r == r]
    text = f"{met} of {len(judged_rows) - few} {what}"
    if few:
        text += f" ({few} more with {TOO_FEW})"
    if rates:
        text += (f"; the rate of keys more than {BOUNDS_MS[0]} ms off "
                 f"{min(rates):.2f}–{max(rates):.2f}× the reference's")
    return text


def key_timing_section(table):
    rows = []
    judged_rows = []
    for wait in WAITS:
        rows.append(bare_probe_row(table, "", wait, ""))
        rows += side_by_side_rows(table, "", wait, "", True, judged_rows)
    table.section("Key timing at the game client", rows,
                  "Each wait: the bare probe alone; then the program shown, and the program in "
                  "the tray, each at the same moment as two identical probes on its path, each "
                  "sending to a fake client of its own, so that the machine's load falls on all "
                  "three alike; three repeats, each with processes of its own, the states taking "
                  "turns. The program is judged against the probes' intervals together: for "
                  f"each bound ({' and '.join(str(b) for b in BOUNDS_MS)} ms), how many of its "
                  "keys were more than that far off their moment (off against the key before "
                  "and against the last key that kept its moment, so that a late key the next "
                  "one makes up for counts once) against how many of theirs, the ratio "
                  "of the two rates with its interval (each end a "
                  f"{judge.CONFIDENCE * 100:.0f} % bound); **not met** only where the interval "
                  f"lies wholly above {judge.FACTOR}×. The drift is judged from each repeat's, "
                  "by their spread (mean ± standard deviation a repeat). p99 and p99.9 are "
                  "figures for readers. Statistics of abs(interval − wait) over the intervals of "
                  "all repeats.")
    if judged_rows:
        firsts = sum(1 for j, _ in judged_rows
                     if j.keys["first_delay_ms"] is not None
                     and j.keys["first_delay_ms"] <= FIRST_KEY_MOST_MS)
        table.headline.append(
            "Key timing, waits 1–500 ms, shown and in the tray, each judged against two "
            "probes on the program's path at the same moment: "
            + verdicts_headline(judged_rows, "judged rows met")
            + f"; the first key ≤ {FIRST_KEY_MOST_MS:.0f} ms late in {firsts} of "
            f"{len(judged_rows)}" + first_keys_text(judged_rows) + ".")


def first_keys_text(judged_rows):
    firsts = {words: [j.keys["first_delay_ms"] for j, label in judged_rows
                      if label.endswith(words) and j.keys["first_delay_ms"] is not None]
              for words in ("shown", "in the tray")}
    if not all(firsts.values()):
        return ""
    return " (" + ", ".join(
        f"{min(f):.1f}–{max(f):.1f} ms {words}" for words, f in firsts.items()) + ")"


# --- The judge tried -------------------------------------------------------------------------

def twin_judgement(table, prefix, name, wait, with_drift):
    """Probe B judged as if it were the program, against probe A: two identical processes at the
    same moment, which the judge must find alike."""
    return judged(table, series(table, f"{prefix}pathB{name}", wait),
                  series(table, f"{prefix}pathA{name}", wait), with_drift)


def planted_judgement(table, name, wait):
    """The probe that holds a share of its keys back on purpose, against the two probes beside
    it, which the judge must find worse."""
    return judged(table, series(table, f"planted{name}", wait),
                  series(table, f"path{name}", wait))


# The rows with two probes beside the program: (prefix, waits, condition words, whether the
# goal has a drift).
TWIN_ROWS = [("", WAITS, "", True), ("busy_", [BUSY_WAIT], ", every core busy", True),
             ("crowd_", CROWD_WAITS, ", crowded, a few game clients", False),
             ("crowd_dense_", CROWD_WAITS, ", crowded, every tenth window a game client", False)]


def twin_row_cells():
    """(prefix, wait, state name, state words, condition words, with drift) of each row with two
    probes beside the program, in the table's order."""
    for prefix, waits, condition, with_drift in TWIN_ROWS:
        for wait in waits:
            for name, words in STATES:
                yield prefix, wait, name, words, condition, with_drift


def judge_tried_section(table):
    rows = []
    twins, planted = [], []
    for prefix, wait, name, words, condition, with_drift in twin_row_cells():
        label = (f"Probe B judged as the program against probe A, every {wait} ms, "
                 f"beside the keys {words}{condition}")
        goal = "met in every row: a false alarm here is a fault of the judge"
        found = twin_judgement(table, prefix, name, wait, with_drift)
        if not found:
            if series(table, f"{prefix}{name}", wait):
                rows.append(not_measured(label, goal))
            continue
        twins.append(found)
        met = found.verdict()
        if found.ok is False:
            met += ": **a false alarm of the judge**"
            found.miss(table, label + " (a false alarm of the judge)", "probe A's")
        rows.append((label, found.text("probe A's"), goal, met))
    for wait in PLANTED_WAITS:
        for name, words in STATES:
            label = (f"A probe holding a share of its keys back on purpose, every {wait} ms, "
                     f"beside the keys {words}, against the two probes")
            goal = "not met in every row: met, the judge cannot see a real fault"
            found = planted_judgement(table, name, wait)
            if not found:
                if series(table, name, wait):
                    rows.append(not_measured(label, goal))
                continue
            planted.append(found)
            met = found.verdict()
            if found.ok:
                met += ": **the judge did not see the planted delay**"
                table.miss(f"{label}: met, so the judge did not see the planted delay.")
            text = found.text("the probes'") + "; " + series_text(found.keys, "keys")
            rows.append((label, text, goal, met))
    table.section("The judge tried", rows,
                  "The same judge on two rows whose verdict is known: probe B beside each row "
                  "judged as if it were the program, against probe A (the same program at the "
                  "same moment, so it must be met), and, at the waits named, a fourth process at "
                  "the same moment, the probe on the program's path holding a share of its keys "
                  "back by a few milliseconds at random (bench/runner/main.cpp: kPlantedDelay), "
                  "judged against the two probes (so it must be not met).")
    parts = []
    if twins:
        judgeable = [j for j in twins if not j.too_few]
        parts.append(f"probe B against probe A met in {sum(1 for j in judgeable if j.ok)} of "
                     f"{len(judgeable)} rows (and {len(twins) - len(judgeable)} with {TOO_FEW}); "
                     "every count weighed by the spread of their splits over the run, "
                     f"{table.chance_spread:.2f}×")
    if planted:
        judgeable = [j for j in planted if not j.too_few]
        text = (f"the planted delay not met in {sum(1 for j in judgeable if j.ok is False)} of "
                f"{len(judgeable)}")
        unseen = [j for j in judgeable if j.ok]
        if unseen:
            bound = BOUNDS_MS[0]
            rates = [j.reference[f"over_{bound}ms"] / j.reference["intervals"] * 100
                     for j in unseen]
            text += (f"; where it was met, the probes beside it had {min(rates):.0f}–"
                     f"{max(rates):.0f} % of their keys more than {bound} ms off, "
                     "beside which the few percent the planted delay adds are hard to tell from "
                     "1.2× (bench/README.md, the judge tried)")
        parts.append(text)
    if parts:
        table.headline.append("The judge tried: " + "; ".join(parts) + ".")


# --- Crowds, the menu, busy cores ------------------------------------------------------------

def crowd_section(table):
    windows = table.get("crowd_windows")
    rows = []
    judged_rows = []
    for prefix, counted in (("crowd_", True), ("crowd_dense_", False)):
        clients = table.get(f"{prefix}clients")
        condition = (f", {windows:.0f} windows, {clients:.0f} of them game clients"
                     if windows and clients is not None else ", crowded")
        for wait in CROWD_WAITS:
            rows += side_by_side_rows(table, prefix, wait, condition, False,
                                      judged_rows if counted else [],
                                      lambda name, keys, path: against_calm(table, name, wait,
                                                                            keys, path))
    told_clients, every = table.get("crowd_told_clients"), table.get("crowd_told_every_ms")
    condition = (f", {windows:.0f} windows, {told_clients:.0f} of them game clients, the game's "
                 f"title marked for a moment every {every / 1000:.0f} s"
                 if windows and told_clients is not None and every else ", crowded, the game's "
                 "title marked now and then")
    rows += side_by_side_rows(table, "crowd_told_", TOLD_WAIT, condition, False, judged_rows)
    table.section("Key timing on a crowded desktop", rows,
                  "The same runs with bench/window_crowd's hidden top-level windows open, each "
                  "beside the probes on its path at the same moment, judged as above by the "
                  "keys off (the goal has no drift): first a player's desktop "
                  "(a few game clients among many windows); then one with every tenth "
                  "window a game client, judged alike but left out of the headline. Beside "
                  "each, what the crowd changed against the same wait without it above (another "
                  "moment, so the machine's load weighs on that too). Last, a player's crowded "
                  "desktop whose game marks its title for a moment every few seconds: each mark "
                  "fails the keys due during it and begins a failure episode that ends 5 s later, "
                  "and the program tells the tray of both (a notice, the tip), each call a walk "
                  "over every window under Wine; the keys between the marks are judged by the "
                  "keys off as the key rows without a crowd, each stretch between two marks "
                  "taken as a repeat.")
    return judged_rows


def against_calm(table, name, wait, keys, path):
    calm, calm_path = series(table, name, wait), series(table, f"path{name}", wait)
    if not (calm and calm_path):
        return ""
    return (f"; p99 {ratio(keys['p99_ms'], calm['p99_ms']):.2f}× that without the crowd (the "
            f"probe's {ratio(path['p99_ms'], calm_path['p99_ms']):.2f}×)")


def menu_section(table, crowd_judged):
    rows = []
    tick = table.get("timer_granularity_ms")
    if tick is not None:
        rows.append(("Window-timer granularity (median tick of a 1 ms SetTimer, QPC)", ms(tick),
                     "— (what a window timer cannot beat)", "—"))
    else:
        rows.append(not_measured("Window-timer granularity", "—"))
    label = f"Keys every {MENU_WAIT} ms, in the tray, its icon's menu held open"
    keys = series(table, "menu_hidden", MENU_WAIT)
    goal = f"p99 ≤ granularity + {MENU_ABOVE_TICK_MS:.0f} ms, no key missing"
    menu_text = None
    if not keys:
        rows.append(not_measured(label, goal))
    else:
        missing = keys["missing"] or 0
        text = series_text(keys, "keys") + f"; {missing:.0f} missing"
        if tick is None:
            rows.append((label, text, goal, "—"))
        else:
            limit = tick + MENU_ABOVE_TICK_MS
            missed = []
            if keys["p99_ms"] > limit:
                missed.append("p99")
                table.miss(f"{label}: p99 {ms(keys['p99_ms'])} against {ms(limit)}; the window "
                           f"timer that serves keys inside the menu ticks every {ms(tick)} here.")
            if missing > 0:
                missed.append("missing keys")
                table.miss(f"{label}: {missing:.0f} keys missing of those due between the first "
                           "and the last key inside the menu.")
            met = MET if not missed else f"{NOT_MET} ({', '.join(missed)})"
            rows.append((label, text, f"p99 ≤ {limit:.2f} ms ({goal})", met))
        menu_text = f"p99 {ms(keys['p99_ms'])}, {missing:.0f} missing"
    table.section("Key timing inside a loop the program does not own", rows,
                  "Inside the tray icon's popup menu a window timer serves the key due at each "
                  "of its ticks.")
    parts = []
    if crowd_judged:
        parts.append(f"with 1000 windows open, {table.get('crowd_clients') or 0:.0f} of them "
                     "game clients, "
                     + verdicts_headline(crowd_judged, "judged rows met"))
    if menu_text and tick is not None:
        parts.append(f"inside the held tray menu at wait {MENU_WAIT} ms {menu_text} "
                     f"(goal ≤ {ms(tick + MENU_ABOVE_TICK_MS)}, none missing)")
    if parts:
        table.headline.append("Crowded desktop and menus: " + "; ".join(parts) + ".")


def busy_section(table):
    loops = table.get("busy_loops")
    condition = f", {loops:.0f} busy loops" if loops else ", every core busy"
    judged_rows = []
    rows = side_by_side_rows(table, "busy_", BUSY_WAIT, condition, True, judged_rows)
    waits = []
    for name, words in STATES:
        label = f"Waits for a CPU over 90 % of the run at {BUSY_WAIT} ms, {words}{condition}"
        program, probe = (Phase(table, f"busy_{name}-{who}") for who in ("program", "probe"))
        if not (program.ok and probe.ok and program.delay_ms is not None):
            rows.append(not_measured(label, "— (why)"))
            continue
        rows.append((label, f"program {program.delay_text()}; the probe and its twin together "
                     f"{probe.delay_text()}",
                     "— (why: schedstat's run-queue wait of each process's threads)", "—"))
        waits.append(f"{program.delay_per_wakeup_us():.0f} against "
                     f"{probe.delay_per_wakeup_us():.0f} µs a wake-up {words}")
    table.section("Key timing with every core busy", rows,
                  "One busy loop per core beside the program and the probes on its path, all "
                  "running at the same moment, as a game keeps the cores busy; judged as above. "
                  "Below, how long each one's threads waited for a CPU.")
    if judged_rows:
        table.headline.append(
            f"Every core busy, wait {BUSY_WAIT} ms: "
            + verdicts_headline(judged_rows, "judged rows met")
            + (f"; waits for a CPU {', '.join(waits)}" if waits else "") + ".")


def bits_section(table):
    rows = []
    judged_rows = []
    for wait in BITS_WAITS:
        for name, words in STATES:
            label = f"32-bit build, keys every {wait} ms, {words}"
            keys64, keys32 = (series(table, f"bits_{name}{b}", wait) for b in ("", "32"))
            goal = goal_text("the 64-bit build's")
            found = judged(table, keys32, keys64)
            if not found:
                rows.append(not_measured_32bit(label, goal))
                continue
            found.miss(table, label, "the 64-bit build's")
            rows.append((f"64-bit build beside it, keys every {wait} ms, {words}",
                         series_text(keys64, "keys"), "— (the reference at that moment)", "—"))
            text = found.text("the 64-bit build's") + "; " + series_text(keys32, "keys")
            rows.append((label, text, goal, found.verdict()))
            judged_rows.append((found, label))
    cpu = bits_cpu_rows(table)
    rows += cpu["rows"]
    table.section("The 32-bit build beside the 64-bit one", rows,
                  "Key timing: the 32-bit and the 64-bit program run at the same moment in the "
                  "same 64-bit prefix, each sending to a fake client of its own. CPU: the same "
                  "phases of the idle measurements below, run by the 32-bit build after the "
                  "64-bit one, judged by CPU and wake-ups per second against the 64-bit build's.")
    parts = []
    if judged_rows:
        parts.append(f"key timing at waits {', '.join(str(w) for w in BITS_WAITS)} ms at the same "
                     "moment as the 64-bit build, judged against it: "
                     + verdicts_headline(judged_rows, "judged rows met"))
    if cpu["judged"]:
        met = sum(1 for ok, *_ in cpu["judged"] if ok)
        r = [x for _, c, w in cpu["judged"] for x in (c, w)]
        parts.append(f"CPU phases {met} of {len(cpu['judged'])} within {BITS_CPU_FACTOR}× the "
                     f"64-bit build's CPU and wake-ups ({min(r):.2f}–{max(r):.2f}×)")
    if parts:
        table.headline.append("32-bit build: " + "; ".join(parts) + ".")


def bits_cpu_rows(table):
    """Each CPU phase of the program, the 32-bit build against the 64-bit one; a difference in
    CPU no larger than the background's spread counts as within the noise."""
    rows, judged = [], []
    rates = background_rates(table)
    spread = max(rates) - min(rates) if len(rates) > 1 else None
    for name, label, *_ in PROGRAM_PHASES:
        label = "32-bit build, " + (label if label.startswith("CPU") else label[0].lower() + label[1:])
        p64, p32 = Phase(table, name), Phase(table, name + "-32")
        goal = f"≤ {BITS_CPU_FACTOR}× the 64-bit build's, in CPU and in wake-ups"
        if not (p64.ok and p32.ok):
            rows.append(not_measured_32bit(label, goal))
            continue
        cpu = ratio(p32.rate, p64.rate)
        wakeups = ratio(p32.wakeups / p32.seconds, p64.wakeups / p64.seconds) if p64.wakeups \
            else (1.0 if not p32.wakeups else float("inf"))
        missed = []
        within_spread = spread is not None and p32.rate - BITS_CPU_FACTOR * p64.rate <= spread
        if cpu > BITS_CPU_FACTOR and not within_spread:
            missed.append("CPU")
        # A wake-up or two more over a whole idle phase is no difference.
        if wakeups > BITS_CPU_FACTOR and p32.wakeups - p64.wakeups > 2:
            missed.append("wake-ups")
        met = MET if not missed else f"{NOT_MET} ({', '.join(missed)})"
        if not missed and cpu > BITS_CPU_FACTOR:
            met = f"{MET} (within the background's spread)"
        if missed:
            table.miss(f"{label}: {cpu:.2f}× the 64-bit build's CPU ({p32.rate:.3f} against "
                       f"{p64.rate:.3f} ms/s) and {wakeups:.2f}× its wake-ups, goal "
                       f"{BITS_CPU_FACTOR}×.")
        rows.append((label, cpu_text(p32, "program") + f" = **{cpu:.2f}×** the 64-bit build's "
                     f"CPU ({p64.rate:.3f} ms/s), **{wakeups:.2f}×** its wake-ups", goal, met))
        judged.append((not missed, cpu, wakeups))
    size32, size64 = table.get("exe_bytes_32"), table.get("exe_bytes")
    if size32 is not None:
        rows.append(("Release MorvekYandor.exe size, 32-bit build",
                     f"{size32 / 1024:.1f} KiB ({size32:.0f} bytes)"
                     + (f", {ratio(size32, size64):.2f}× the 64-bit build's" if size64 else ""),
                     f"≤ {EXE_MOST_KIB} KiB", verdict(size32 <= EXE_MOST_KIB * 1024)))
    return {"rows": rows, "judged": judged}


# --- CPU -------------------------------------------------------------------------------------

# The program's CPU phases: name, label, goal, and what the goal is against (the baseline when
# None).
PROGRAM_PHASES = [
    ("idle-settings", "Idle CPU, settings layout (program + wineserver)", 1.1, None),
    ("idle-tray", "Idle CPU, hidden in the tray", 1.1, None),
    ("run-shown-500", "CPU during a run, shown, wait 500 ms", WAIT_BAR_FACTOR, "wait_bar"),
    ("run-tray-500", "CPU during a run, hidden in the tray, wait 500 ms", 1.5, None),
    (f"run-tray-{KEY_COST_WAIT}", f"CPU during a run, hidden in the tray, wait {KEY_COST_WAIT} ms",
     KEY_COST_FACTOR, "path"),
]

class Phase:
    """A sampled phase, all its tries together."""

    def __init__(self, table, name):
        self.name = name
        self.ok = table.has(f"cpu_ns.{name}", f"us.{name}") and table.get(f"us.{name}") > 0
        if not self.ok:
            return
        self.seconds = table.get(f"us.{name}") / 1e6
        self.cpu_ms = table.get(f"cpu_ns.{name}") / 1e6
        self.own_ms = table.get(f"own_ns.{name}") / 1e6
        self.ticks_ms = table.get(f"ticks_ms.{name}")
        self.wakeups = table.get(f"wakeups.{name}")
        self.tries = table.get(f"tries.{name}") or 1
        self.rate = self.cpu_ms / self.seconds  # ms of CPU per second
        self.own_rate = self.own_ms / self.seconds
        delay = table.get(f"delay_ns.{name}")
        self.delay_ms = delay / 1e6 if delay is not None else None

    def delay_per_wakeup_us(self):
        return self.delay_ms * 1000 / self.wakeups if self.wakeups else 0.0

    def delay_text(self):
        return (f"{self.delay_ms:.1f} ms in {self.seconds:.1f} s over {self.wakeups:.0f} "
                f"wake-ups, {self.delay_per_wakeup_us():.0f} µs a wake-up "
                f"({self.own_ms:.1f} ms on a CPU)")


def background_rates(table):
    slices = [Phase(table, f"idle-background-{i}") for i in (1, 2, 3)]
    return [s.rate for s in slices if s.ok]


def cpu_section(table):
    rows = []
    rates = background_rates(table)
    spread = max(rates) - min(rates) if len(rates) > 1 else None
    if rates:
        rows.append(("Wine background: wineserver with nothing of ours running "
                     f"({len(rates)} slices)",
                     ", ".join(f"{r:.3f}" for r in rates) + " ms CPU per s"
                     + (f" (spread {spread:.3f} ms/s)" if spread is not None else ""),
                     "— (the noise of every CPU row)", "—"))
    baseline = Phase(table, "idle-baseline")
    yardsticks = [("baseline", "Baseline window, idle (reference)"),
                  ("floor", "Floor window (baseline + manifest + tray icon), idle (reference)"),
                  ("controls_floor", "Floor with the program's controls, idle (reference)")]
    phases = {}
    for name, label in yardsticks:
        phase = Phase(table, f"idle-{name}")
        phases[name] = phase
        if not phase.ok:
            rows.append(not_measured(label, "—"))
            continue
        versus = (f" = {ratio(phase.rate, baseline.rate):.2f}× baseline"
                  if name != "baseline" and baseline.ok else "")
        rows.append((label, cpu_text(phase, name) + versus, "—", "—"))

    wait_bar = Phase(table, "idle-wait_bar")
    label = ("Floor with only the wait bar and its label, set every 40 ms as a run at 500 ms "
             "sets them (reference)")
    rows.append((label, cpu_text(wait_bar, "wait_bar_window") +
                 (f" = {ratio(wait_bar.rate, baseline.rate):.2f}× baseline" if baseline.ok else ""),
                 "—", "—") if wait_bar.ok else not_measured(label, "—"))
    probes = {kind: Phase(table, f"probe-{kind}-{KEY_COST_WAIT}") for kind in ("bare", "path")}
    for kind, words in (("bare", "bare"), ("path", "on the program's path")):
        label = f"Probe {words}, every {KEY_COST_WAIT} ms (reference)"
        phase = probes[kind]
        rows.append((label, cpu_text(phase, "timer_probe")
                     + per_key_text(phase, "wake-up" if kind == "bare" else "key"), "—", "—")
                    if phase.ok else not_measured(label, "—"))
    if probes["bare"].ok and probes["path"].ok:
        bare, path = probes["bare"], probes["path"]
        rows.append((f"What the path adds to each key, every {KEY_COST_WAIT} ms (window lookup, "
                     "post, delivery)",
                     f"{(path.rate - bare.rate) / KEYS_PER_SECOND * 1000:.1f} µs CPU and "
                     f"{(path.wakeups / path.seconds - bare.wakeups / bare.seconds) / KEYS_PER_SECOND:.1f} "
                     "wake-ups of its own per key", "— (the path probe against the bare one)", "—"))

    program_phases = [(name, label, factor, {"wait_bar": wait_bar, "path": probes["path"],
                                             None: None}[reference])
                      for name, label, factor, reference in PROGRAM_PHASES]
    verdicts = {}
    for name, label, factor, reference in program_phases:
        phase = Phase(table, name)
        if reference is not None:
            words = ("the wait bar's floor" if reference is wait_bar
                     else "the probe on the program's path")
            goal = f"≤ {factor}× {words}, in CPU and in wake-ups"
            if not phase.ok or not reference.ok:
                rows.append(not_measured(label, goal))
                continue
            text, met = judge_against_reference(table, label, phase, reference, factor, words)
            if baseline.ok:
                text += f"; {ratio(phase.rate, baseline.rate):.2f}× baseline"
            verdicts[name] = (phase, met)
            rows.append((label, text, goal, met))
            continue
        goal = f"≤ {factor}× baseline"
        if not phase.ok or not baseline.ok:
            rows.append(not_measured(label, goal))
            continue
        text = cpu_text(phase, "program") + f" = **{ratio(phase.rate, baseline.rate):.2f}×** baseline"
        for other, words in (("floor", "floor"), ("controls_floor", "floor with the controls")):
            if phases[other].ok:
                text += f", {ratio(phase.rate, phases[other].rate):.2f}× {words}"
        if spread is not None and abs(phase.rate - baseline.rate) <= spread:
            text += (f"; its difference to the baseline ({phase.rate - baseline.rate:+.3f} ms/s) "
                     f"is within the background's spread ({spread:.3f} ms/s)")
        met = "—"
        if factor:
            met = judge_cpu(table, label, phase, baseline, factor, spread)
            verdicts[name] = (phase, met)
        rows.append((label, text, goal, met))
    rows += wakeup_rows(table, baseline)
    cpu_headline(table, program_phases)
    table.section("CPU", rows,
                  "CPU time of the process plus the prefix's wineserver from schedstat, per second "
                  "of the phase; a phase whose difference to the baseline was within the "
                  "background's spread was tried again and its tries counted together. Wake-ups: "
                  "how often the process's own threads were put on a CPU.")
    return verdicts


def per_key_text(phase, unit="key"):
    keys = KEYS_PER_SECOND
    return (f"; per {unit} ({keys:.0f} a second) {phase.rate / keys * 1000:.1f} µs CPU, "
            f"{phase.wakeups / phase.seconds / keys:.1f} wake-ups of its own")


def judge_against_reference(table, label, phase, reference, factor, words):
    """A run against the yardstick doing only what it must: CPU and own wake-ups per second."""
    cpu = ratio(phase.rate, reference.rate)
    wakeups = ratio(phase.wakeups / phase.seconds, reference.wakeups / reference.seconds)
    text = (cpu_text(phase, "program") + f" = **{cpu:.2f}×** {words} in CPU, "
            f"**{wakeups:.2f}×** in wake-ups")
    if reference.name.startswith("probe-"):
        text += per_key_text(phase)
    missed = [what for what, r in (("CPU", cpu), ("wake-ups", wakeups)) if r > factor]
    if missed:
        table.miss(f"{label}: {cpu:.2f}× {words} in CPU ({phase.rate:.3f} against "
                   f"{reference.rate:.3f} ms/s) and {wakeups:.2f}× in wake-ups "
                   f"({phase.wakeups / phase.seconds:.0f} against "
                   f"{reference.wakeups / reference.seconds:.0f} a second), goal {factor}×.")
        return text, f"{NOT_MET} ({', '.join(missed)})"
    return text, MET


def cpu_headline(table, program_phases):
    parts = []
    for name, _, factor, reference in program_phases:
        phase = Phase(table, name)
        if reference is None or not (phase.ok and reference.ok):
            continue
        what = ("a run shown at 500 ms against the floor with only the wait bar"
                if reference.name == "idle-wait_bar" else
                f"a run in the tray at {KEY_COST_WAIT} ms against the probe on the program's path")
        parts.append(f"{what} {ratio(phase.rate, reference.rate):.2f}× in CPU and "
                     f"{ratio(phase.wakeups / phase.seconds, reference.wakeups / reference.seconds):.2f}× "
                     f"in wake-ups (goal ≤ {factor}×)")
    bare, path = (Phase(table, f"probe-{kind}-{KEY_COST_WAIT}") for kind in ("bare", "path"))
    if bare.ok and path.ok:
        parts.append(f"the path adds {(path.wakeups / path.seconds - bare.wakeups / bare.seconds) / KEYS_PER_SECOND:.1f} "
                     "wake-ups to each key of the bare probe")
    if parts:
        table.headline.append("CPU: " + "; ".join(parts) + ".")


def cpu_text(phase, who):
    tries = f" ({phase.tries:.0f} tries)" if phase.tries > 1 else ""
    return (f"{phase.cpu_ms:.1f} ms CPU in {phase.seconds:.1f} s{tries}, "
            f"{phase.rate / 10:.3f} % of a core ({who} alone {phase.own_ms:.1f} ms, "
            f"{phase.wakeups:.0f} wake-ups; {phase.ticks_ms:.0f} ms by utime+stime)")


def judge_cpu(table, label, phase, baseline, factor, spread):
    if phase.rate <= factor * baseline.rate:
        return MET
    own_limit = factor * baseline.own_rate + OWN_TOLERANCE_MS / phase.seconds
    excess = phase.rate - factor * baseline.rate
    if spread is not None and phase.own_rate <= own_limit and excess <= spread:
        return f"{MET} (within the background's spread)"
    spread_text = f"{spread:.3f} ms/s" if spread is not None else "not measured"
    table.miss(f"{label}: {phase.rate:.3f} ms/s against {factor}× the baseline's "
               f"{baseline.rate:.3f} ms/s; the program's own process "
               f"{phase.own_rate:.3f} ms/s (the baseline's {baseline.own_rate:.3f}), the "
               f"background's spread {spread_text}.")
    return NOT_MET


def wakeup_rows(table, baseline):
    rows = []
    label = "Idle wake-ups of the program's own process (settings layout, in the tray)"
    settings = Phase(table, "idle-settings")
    tray = Phase(table, "idle-tray")
    if not (settings.ok and tray.ok):
        return [not_measured(label, "0")]
    worst = max(settings.wakeups, tray.wakeups)
    reference = f"; the baseline window {baseline.wakeups:.0f}" if baseline.ok else ""
    rows.append((label, f"{settings.wakeups:.0f} in {settings.seconds:.0f} s, "
                 f"{tray.wakeups:.0f} in {tray.seconds:.0f} s{reference}", "0", verdict(worst == 0)))
    if worst:
        table.miss(f"{label}: {settings.wakeups:.0f} and {tray.wakeups:.0f} against none; the "
                   f"baseline window, idle as long, woke {baseline.wakeups:.0f} times"
                   if baseline.ok else f"{label}: {worst:.0f} against none.")
    return rows


# --- Start-up, memory, size ------------------------------------------------------------------

def start_up_section(table, cpu_verdicts):
    rows = []
    program = table.get("startup_program_ms")
    others = {name: table.get(f"startup_{name}_ms") for name in
              ("controls_floor", "floor", "baseline")}
    children = {name: table.get(f"child_windows_{name}") for name in ("program", "controls_floor")}
    headline = []
    label = ("Start-up, process start to visible main window (median of 7), against the floor "
             "with the same controls")
    goal = f"≤ {STARTUP_FACTOR}× that floor"
    if program is not None and others["controls_floor"]:
        floor = others["controls_floor"]
        r = ratio(program, floor)
        counted = (f" ({children['program']:.0f} and {children['controls_floor']:.0f} child "
                   "windows)" if None not in children.values() else "")
        rows.append((label, f"{program:.1f} ms vs {floor:.1f} ms = **{r:.2f}×**{counted}", goal,
                     verdict(r <= STARTUP_FACTOR)))
        headline.append(f"start-up {program:.0f} ms = {r:.2f}× the floor with the same controls "
                        f"(goal ≤ {STARTUP_FACTOR}×: {verdict(r <= STARTUP_FACTOR)})")
        if r > STARTUP_FACTOR:
            plain = others["floor"]
            spent = f"; the controls cost the floor {floor - plain:.0f} ms" if plain else ""
            table.miss(f"Start-up: {program:.1f} ms against {STARTUP_FACTOR}× the floor with the "
                       f"same controls, {floor:.1f} ms: {program - floor:.0f} ms more than "
                       f"creating the same controls the plainest way{spent} (bench/README.md "
                       "says where the program's time goes).")
    else:
        rows.append(not_measured(label, goal))
    for name, words in (("floor", "the floor (manifest + tray icon)"),
                        ("baseline", "the bare baseline window")):
        if program is not None and others[name]:
            rows.append((f"Start-up against {words}",
                         f"{program:.1f} ms vs {others[name]:.1f} ms = "
                         f"{ratio(program, others[name]):.2f}×", "— (reported)", "—"))

    peak = {name: table.get(f"peak_kib.{name}") for name in
            ("program", "controls_floor", "floor", "baseline")}
    label = "Peak resident size (VmHWM), whole lifetime, against the floor with the same controls"
    goal = f"≤ {RESIDENT_FACTOR}× that floor"
    if peak["program"] and peak["controls_floor"]:
        r = ratio(peak["program"], peak["controls_floor"])
        rows.append((label, f"{peak['program'] / 1024:.1f} MiB vs {peak['controls_floor'] / 1024:.1f} "
                     f"MiB = **{r:.3f}×**", goal, verdict(r <= RESIDENT_FACTOR)))
        headline.append(f"peak resident size {r:.3f}× that floor (goal ≤ {RESIDENT_FACTOR}×: "
                        f"{verdict(r <= RESIDENT_FACTOR)})")
        if r > RESIDENT_FACTOR:
            table.miss(f"Peak resident size: {peak['program'] / 1024:.1f} MiB against "
                       f"{RESIDENT_FACTOR}× the floor with the same controls, "
                       f"{peak['controls_floor'] / 1024:.1f} MiB.")
    else:
        rows.append(not_measured(label, goal))
    for name, words in (("floor", "the floor"), ("baseline", "the bare baseline window")):
        if peak["program"] and peak[name]:
            rows.append((f"Peak resident size against {words}",
                         f"{peak['program'] / 1024:.1f} MiB vs {peak[name] / 1024:.1f} MiB = "
                         f"{ratio(peak['program'], peak[name]):.2f}×", "— (reported)", "—"))
    private = {name: table.get(f"private_dirty_kib.{name}") for name in peak}
    if private["program"] is not None:
        versus = ", ".join(f"{words} {private[name] / 1024:.1f} MiB" for name, words in
                           (("controls_floor", "floor with the controls"), ("floor", "floor"),
                            ("baseline", "baseline")) if private[name] is not None)
        rows.append(("Private memory (Private_Dirty of /proc/PID/smaps_rollup) at the same moments",
                     f"{private['program'] / 1024:.1f} MiB; {versus}", "— (reported)", "—"))
    else:
        rows.append(not_measured("Private memory (Private_Dirty)", "— (reported)"))
    exe = table.get("exe_bytes")
    if exe is not None:
        rows.append(("Release MorvekYandor.exe size", f"{exe / 1024:.1f} KiB ({exe:.0f} bytes)",
                     f"≤ {EXE_MOST_KIB} KiB", verdict(exe <= EXE_MOST_KIB * 1024)))
    table.section("Start-up, memory and size", rows,
                  "The floor with the same controls is the floor window holding the program's "
                  "controls, each made with one CreateWindowExW in WM_CREATE with the design's "
                  "class, font and size.")
    settings = Phase(table, "idle-settings")
    tray = Phase(table, "idle-tray")
    if settings.ok and tray.ok:
        idle = [f"{words} {cpu_verdicts[name][1]}" for name, words in
                (("idle-settings", "in the settings layout"), ("idle-tray", "in the tray"))
                if name in cpu_verdicts]
        headline.append(f"idle {settings.wakeups + tray.wakeups:.0f} wake-ups of its own in "
                        f"{settings.seconds + tray.seconds:.0f} s"
                        + (f"; idle CPU against 1.1× the baseline {', '.join(idle)}" if idle else ""))
    if headline:
        table.headline.append(headline[0][0].upper() + "; ".join(headline)[1:] + ".")


def refresh_section(table):
    rows = []
    headline = None
    for n in (10, 100, 1000):
        label = f"Game-window refresh, {n} top-level windows"
        value = table.get(f"discovery_{n}_ms")
        if value is None:
            rows.append(not_measured(label, "—"))
            continue
        listed = table.get(f"discovery_{n}_listed")
        walk = table.get(f"discovery_{n}_enumeration_ms")
        how, runs, goal, met = "median of 9 BM_CLICK", "", "—", "—"
        if n == 1000:
            how = "median of 3 runs, each the median of 9 BM_CLICK"
            each = [table.get(f"discovery_1000_run{i}_ms") for i in (1, 2, 3)]
            runs = " (runs " + ", ".join(f"{e:.2f}" for e in each if e is not None) + " ms)"
            goal = f"≤ {REFRESH_MOST_MS} ms"
            met = verdict(value <= REFRESH_MOST_MS)
            headline = f"Game-window refresh at 1000 windows {ms(value)} (goal ≤ {REFRESH_MOST_MS} ms)."
            if value > REFRESH_MOST_MS:
                table.miss(f"Refresh at 1000 windows: {ms(value)} against {REFRESH_MOST_MS} ms; "
                           f"asking every window its class took {ms(walk)} in the same run.")
        rows.append((f"{label} ({how})",
                     f"{ms(value)}{runs}, {listed:.0f} listed (asking every window its class "
                     f"instead: {ms(walk)})", goal, met))
    t100, t1000 = table.get("discovery_100_ms"), table.get("discovery_1000_ms")
    if t100 and t1000:
        per100, per1000 = t100 / 100 * 1000, t1000 / 1000 * 1000
        rows.append(("Refresh cost per window (100, 1000 windows)",
                     f"{per100:.1f} µs, {per1000:.1f} µs", "linear: at 1000 ≤ 2× at 100",
                     verdict(per1000 <= 2 * per100)))
    table.section("Game-window refresh", rows)
    if headline:
        table.headline.append(headline)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: results_table.py RESULTS_FILE")
    table = Table(read_results(sys.argv[1]))
    key_timing_section(table)
    judge_tried_section(table)
    crowd_judged = crowd_section(table)
    menu_section(table, crowd_judged)
    busy_section(table)
    bits_section(table)
    verdicts = cpu_section(table)
    start_up_section(table, verdicts)
    refresh_section(table)
    table.write(sys.stdout)


if __name__ == "__main__":
    main()
