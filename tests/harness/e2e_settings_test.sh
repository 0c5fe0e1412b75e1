#!/usr/bin/env bash
# The e2e script refuses a setting it does not know before it starts anything, and names it.
set -uo pipefail
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/e2e.sh
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
failures=0

check() {
  local setting=$1 said=$2 out status
  out=$(env "$setting" "$script" "$build" 2>&1)
  status=$?
  if [[ $status -ne 2 || $out != *"$said"* ]]; then
    echo "FAILED $setting: exit $status, said: $out"
    failures=$((failures + 1))
  fi
}

check E2E_DPI=abc "E2E_DPI must be a whole number"
check E2E_PREFIX=fresh "E2E_PREFIX must be 'prepared' or 'untouched', not 'fresh'"
check E2E_ARCH=win16 "E2E_ARCH must be 'win64' or 'win32', not 'win16'"
check E2E_DESKTOP=kde "E2E_DESKTOP must be 'virtual' or 'own', not 'kde'"
((failures == 0)) && echo "all settings checked"
exit $((failures > 0))
