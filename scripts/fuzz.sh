#!/usr/bin/env bash
# Runs the libFuzzer targets: `fuzz.sh SECONDS` runs each for that long (the test command runs a
# short bounded pass; give an hour or more for a deep one). Corpora live under build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

scripts/install-deps.sh build
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in int_text_fuzzer session_fuzzer; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== $target for ${seconds} s"
  build/fuzz/tests/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$corpus" 2>&1 | grep -E '^(stat::number_of_executed_units|Done|==.*ERROR|broken)'
done
