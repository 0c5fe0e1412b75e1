#!/usr/bin/env python3
"""Sets two whole runs of the benchmark side by side: each judged row's verdict in both runs,
and whether the two runs' intervals of each rate ratio overlap.

    python3 bench/lib/compare_runs.py RESULTS_A RESULTS_B

RESULTS_A and RESULTS_B are two runs' results.txt (bench/run.sh leaves it in
build/bench/bench-data). Three sections: the program's rows (and the 32-bit build's) against
what ran beside them; probe B judged as the program against probe A; the planted delay against
the two probes.
"""

import sys

import results_table as rt


def program_rows():
    """(label, judge(table)) for every row of the program judged against what ran beside it."""
    for prefix, wait, name, words, condition, with_drift in rt.twin_row_cells():
        yield (f"keys every {wait} ms, {words}{condition}",
               lambda t, p=prefix, n=name, w=wait, d=with_drift: rt.judged(
                   t, rt.series(t, f"{p}{n}", w), rt.series(t, f"{p}path{n}", w), d))
    for wait in rt.BITS_WAITS:
        for name, words in rt.STATES:
            yield (f"32-bit build, keys every {wait} ms, {words}",
                   lambda t, n=name, w=wait: rt.judged(t, rt.series(t, f"bits_{n}32", w),
                                                       rt.series(t, f"bits_{n}", w)))


def twin_rows():
    for prefix, wait, name, words, condition, with_drift in rt.twin_row_cells():
        yield (f"every {wait} ms, beside the keys {words}{condition}",
               lambda t, p=prefix, n=name, w=wait, d=with_drift: rt.twin_judgement(t, p, n, w, d))


def planted_rows():
    for wait in rt.PLANTED_WAITS:
        for name, words in rt.STATES:
            yield (f"every {wait} ms, beside the keys {words}",
                   lambda t, n=name, w=wait: rt.planted_judgement(t, n, w))


def short_verdict(found):
    if found is None:
        return "not measured"
    if found.too_few:
        return "too few"
    return "met" if found.ok else "not met (" + ", ".join(found.missed) + ")"


def overlap(a, b):
    """For each bound, whether the two runs' intervals of the rate ratio overlap."""
    words = []
    for bound in rt.BOUNDS_MS:
        x, y = a.rates[bound], b.rates[bound]
        if x.ratio != x.ratio or y.ratio != y.ratio:
            words.append(f"{bound} ms: none off")
            continue
        words.append(f"{bound} ms: " + ("overlap" if x.low <= y.high and y.low <= x.high
                                        else "**apart**"))
    return ", ".join(words)


def interval_text(found, bound):
    rate = found.rates[bound]
    return rate.text().replace("**", "") if not found.too_few else "—"


def compare(runs, rows, out, title, expected=None):
    """Writes one section; returns (rows judged in both, of them with the same verdict,
    verdicts as expected in both runs or None)."""
    out.write(f"### {title}\n\n| Row | Run A | Run B | Same | 2 ms, A / B | Intervals |\n"
              "| --- | --- | --- | --- | --- | --- |\n")
    judged_both = same = as_expected = 0
    for label, judge_of in rows:
        found = [judge_of(table) for table in runs]
        if all(f is None for f in found):
            continue
        verdicts = [short_verdict(f) for f in found]
        both = all(f is not None and not f.too_few for f in found)
        agree = both and found[0].ok == found[1].ok
        judged_both += both
        same += agree
        if expected is not None and both:
            as_expected += all(f.ok == expected for f in found)
        rates = " / ".join(interval_text(f, rt.BOUNDS_MS[0]) if f else "—" for f in found)
        out.write(f"| {label} | {verdicts[0]} | {verdicts[1]} | "
                  f"{('yes' if agree else '**no**') if both else '—'} | {rates} | "
                  f"{overlap(*found) if both else '—'} |\n")
    out.write(f"\n{same} of {judged_both} rows judged in both runs have the same verdict")
    if judged_both:
        out.write(f" ({same / judged_both * 100:.0f} %)")
    if expected is not None:
        out.write(f"; {as_expected} of {judged_both} are {'met' if expected else 'not met'} in "
                  "both, as they must be")
    out.write(".\n\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    runs = [rt.Table(rt.read_results(path)) for path in sys.argv[1:]]
    compare(runs, program_rows(), sys.stdout, "The program against what ran beside it")
    compare(runs, twin_rows(), sys.stdout, "Probe B judged as the program against probe A",
            expected=True)
    compare(runs, planted_rows(), sys.stdout, "The planted delay against the two probes",
            expected=False)


if __name__ == "__main__":
    main()
