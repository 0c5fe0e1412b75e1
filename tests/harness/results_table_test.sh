#!/usr/bin/env bash
# The benchmark's table judges a row against both probes beside it (their keys off together,
# their drift each repeat), judges probe B as the program against probe A, the planted delay
# against both probes, weighs the counts by the spread the two probes show over the run, and
# leaves a row of too few intervals unjudged.
set -uo pipefail
table=$(cd "$(dirname "$0")/../../bench/lib" && pwd)/results_table.py
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# series NAME WAIT COUNT:DRIFT... : one series of 1000 keys a repeat, each repeat's count of
# keys more than 2 ms off and its drift; none more than 5 ms off.
series() {
  local name=$1 wait=$2 repeat=0 total=0 drift=0 part
  shift 2
  for part in "$@"; do
    repeat=$((repeat + 1))
    total=$((total + ${part%%:*}))
    drift=$(python3 -c "print($drift + ${part#*:})")
    printf 'RESULT %s_%s_%s_%s %s\n' "$name" "$wait" "$repeat" intervals 999 \
      "$name" "$wait" "$repeat" over_2ms "${part%%:*}" "$name" "$wait" "$repeat" over_5ms 0 \
      "$name" "$wait" "$repeat" drift_ms "${part#*:}"
  done
  printf 'RESULT %s_%s_%s %s\n' "$name" "$wait" expected $((1000 * repeat)) "$name" "$wait" \
    received $((1000 * repeat)) "$name" "$wait" repeats "$repeat" "$name" "$wait" intervals \
    $((999 * repeat)) "$name" "$wait" median_ms 0.3 "$name" "$wait" p99_ms 1.2 "$name" "$wait" \
    p999_ms 2.0 "$name" "$wait" over_2ms "$total" "$name" "$wait" over_5ms 0 "$name" "$wait" \
    drift_ms "$drift"
}
{
  # Keys in the tray at 10 ms: A kept better time than B, and the program as well as the two
  # together, but for its first repeat, when the two probes were off less often than it.
  series hidden 10 20:0.3 5:0.35 5:0.35
  series pathhidden 10 2:0.1 2:0.05 2:0.05 8:0.5 8:0.6 8:0.5
  series pathAhidden 10 2:0.1 2:0.05 2:0.05
  series pathBhidden 10 8:0.5 8:0.6 8:0.5
  # The planted delay beside them, off twice as often as the program.
  series plantedhidden 10 20:0.3 20:0.3 20:0.3
  # Shown at 50 ms, the same share held back in each repeat, beside probes that had a bad third
  # repeat and none off in the second: the split moves with the probes' lot, not by chance.
  series plantedshown 50 8:0 8:0 8:0
  series pathshown 50 0:0 0:0 4:0 1:0 0:0 4:0
} >"$results"
# At 500 ms, 39 intervals a repeat.
sed -n 's/_10_/_500_/p' "$results" | sed -E 's/_500_([0-9]_)?intervals [0-9]+/_500_\1intervals 39/' \
  >>"$results"

out=$(python3 "$table" "$results")
failures=0
expect() {
  local row
  row=$(grep -F "| $1 |" <<<"$out")
  if [[ $row != *"$2"* ]]; then
    echo "FAILED: the row \"$1\" lacks \"$2\": ${row:-no such row}"
    failures=$((failures + 1))
  fi
}
program='Keys every 10 ms, in the tray'
expect "$program" 'beyond 2 ms 30 of 2997 keys against 30 of 5994 the probes'"'"', **2.00×**'
expect "$program" 'drift +1.00 ms (+0.33 ± 0.03 ms a repeat), +0.90 ms beside it'
expect "$program" '| met |'
twins='Probe B judged as the program against probe A, every 10 ms, beside the keys in the tray'
expect "$twins" 'beyond 2 ms 24 of 2997 keys against 6 of 2997 probe A'"'"'s, **4.00×**'
expect "$twins" '**not met** (beyond 2 ms, drift): **a false alarm of the judge**'
planted='A probe holding a share of its keys back on purpose, every 10 ms, beside the keys in the tray, against the two probes'
expect "$planted" 'beyond 2 ms 60 of 2997 keys against 30 of 5994'
expect "$planted" '**not met** (beyond 2 ms) |'
planted='A probe holding a share of its keys back on purpose, every 50 ms, beside the keys shown, against the two probes'
expect "$planted" 'beyond 2 ms 24 of 2997 keys against 9 of 5994 the probes'"'"', **5.33×**'
expect "$planted" '**not met** (beyond 2 ms) |'
expect 'Keys every 500 ms, in the tray' '| too few intervals to judge |'
# A run whose two probes split their counts far beyond chance (each had a bad lot in one
# repeat): every count of the run weighs that much less, and the planted delay, three times the
# probes' rate, is no longer shown above 1.2×.
{
  series pathAshown 50 30:0 5:0 5:0
  series pathBshown 50 5:0 30:0 5:0
  series pathshown 50 30:0 5:0 5:0 5:0 30:0 5:0
  series plantedshown 50 40:0 40:0 40:0
} >"$results"
out=$(python3 "$table" "$results")
expect "$planted" 'beyond 2 ms 120 of 2997 keys against 80 of 5994 the probes'"'"', **3.00×**'
expect "$planted" "weighed by the run's chance spread, 17.86×"
expect "$planted" '| met: **the judge did not see the planted delay** |'
((failures == 0)) && echo "each row is judged against what ran beside it"
exit $((failures > 0))
