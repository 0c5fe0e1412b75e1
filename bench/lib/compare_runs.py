#!/usr/bin/env python3
"""Sets two whole runs of the benchmark side by side: every ratio of a series to the reference
that ran at the same moment, in each run, and whether the two agree within 15 %.

    python3 bench/lib/compare_runs.py RESULTS_A RESULTS_B

RESULTS_A and RESULTS_B are two runs' results.txt (bench/run.sh leaves it in
build/bench/bench-data). The ratio of the two probes beside each row to each other comes in a
section of its own: two identical processes at the same moment, they show how closely the
benchmark can read a ratio at all.
"""

import sys

import results_table as rt

AGREE_WITHIN = 0.15
STATS = (("p99_ms", "p99"), ("p999_ms", "p99.9"))


def apart(a, b):
    """How far two ratios are apart, relative to the smaller."""
    low, high = sorted((a, b))
    return high / low - 1 if low > 0 else float("inf")


def key_rows():
    """(label, series, reference, wait) for every row judged against the probe beside it."""
    for prefix, waits in (("", rt.WAITS), ("busy_", [rt.BUSY_WAIT]), ("crowd_", rt.CROWD_WAITS),
                          ("crowd_dense_", rt.CROWD_WAITS)):
        for wait in waits:
            for name, words in rt.STATES:
                where = prefix.rstrip("_").replace("_", " ") or "keys"
                yield f"{where}, every {wait} ms, {words}", prefix, name, wait


def compare(runs):
    """Sections of (label, ratio in each run) pairs."""
    program, twin, bits = [], [], []
    for label, prefix, name, wait in key_rows():
        found = [rt.tail_ratios(table, f"{prefix}{name}", f"{prefix}path{name}", wait)
                 for table in runs]
        twins = [rt.twin_ratios_at(table, prefix, name, wait) for table in runs]
        for stat, words in STATS:
            program.append((f"{label}, {words}", [f and f[stat] for f in found]))
            twin.append((f"{label}, {words}", [f and f[stat] for f in twins]))
    for wait in rt.BITS_WAITS:
        for name, words in rt.STATES:
            found = [rt.tail_ratios(table, f"bits_{name}32", f"bits_{name}", wait)
                     for table in runs]
            for stat, stat_words in STATS:
                bits.append((f"32-bit against 64-bit, every {wait} ms, {words}, {stat_words}",
                             [f and f[stat] for f in found]))
    return [("The program against the probes beside it", program),
            ("The two probes beside each row, B against A", twin),
            ("The 32-bit build against the 64-bit one beside it", bits)]


def write(sections, out):
    for title, rows in sections:
        out.write(f"### {title}\n\n| Ratio | Run A | Run B | Apart |\n| --- | --- | --- | --- |\n")
        agreed = counted = 0
        for label, (a, b) in rows:
            if a is None or b is None:
                out.write(f"| {label} | — | — | not in both |\n")
                continue
            counted += 1
            distance = apart(a, b)
            within = distance <= AGREE_WITHIN
            agreed += within
            mark = "" if within else " **over 15 %**"
            out.write(f"| {label} | {a:.2f}× | {b:.2f}× | {distance * 100:.0f} %{mark} |\n")
        out.write(f"\n{agreed} of {counted} agree within {AGREE_WITHIN * 100:.0f} %.\n\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    runs = [rt.Table(rt.read_results(path)) for path in sys.argv[1:]]
    write(compare(runs), sys.stdout)


if __name__ == "__main__":
    main()
