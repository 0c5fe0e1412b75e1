#!/usr/bin/env bash
# The benchmark's table judges a row against both probes beside it: their intervals together,
# their drift on average, and gives the two probes' ratio to each other.
set -uo pipefail
table=$(cd "$(dirname "$0")/../../bench/lib" && pwd)/results_table.py
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# Keys in the tray at 10 ms, the two probes beside them: A kept better time than B. The pooled
# probes' drift is their sum over six repeats, which no row is held to.
series() {
  local name=$1 p99=$2 p999=$3 drift=$4 repeats=$5
  printf 'RESULT %s_10_%s %s\n' "$name" expected 3000 "$name" received 3000 "$name" median_ms 0.3 \
    "$name" p99_ms "$p99" "$name" p999_ms "$p999" "$name" over_2ms 3 "$name" drift_ms "$drift" \
    "$name" repeats "$repeats"
}
{
  series hidden 1.2 2.0 1.0 3
  series pathhidden 1.2 2.0 1.8 6
  series pathAhidden 0.5 1.0 0.2 3
  series pathBhidden 1.5 2.5 1.6 3
} >"$results"

row=$(python3 "$table" "$results" | grep '^| Keys every 10 ms, in the tray |')
failures=0
expect() {
  if [[ $row != *"$1"* ]]; then
    echo "FAILED: the row lacks \"$1\": $row"
    failures=$((failures + 1))
  fi
}
expect 'p99 **1.00×**, p99.9 **1.00×**'
expect 'drift +1.00 ms (the probe +0.90 ms)'
expect 'B against A, p99 3.00×, p99.9 2.50×'
expect '| met |'
((failures == 0)) && echo "the row is judged against both probes"
exit $((failures > 0))
