#!/usr/bin/env bash
# CTest's emulator for the Windows test programs: runs one under Wine. A start that never
# reached the test program (it printed nothing at all: GoogleTest always prints) is told apart
# from a test that ran and failed, said so with what may have caused it, and tried once more.
# A test that ran is never run again, whatever its result.
#   scripts/wine-test-start.sh PROGRAM.exe [arguments...]
set -uo pipefail

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

start() {
  wine "$@" >"$out" 2>"$err"
}

start "$@"
status=$?
if [[ ! -s $out ]]; then
  server="no wineserver running"
  pgrep -x wineserver >/dev/null && server="wineserver running"
  echo "e2e: Wine started no test (exit $status, no output; $server; prefix ${WINEPREFIX:-unset})," \
    "Wine said: $(tr '\n' ' ' <"$err" | cut -c1-300)" >&2
  echo "e2e: starting it once more" >&2
  start "$@"
  status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
