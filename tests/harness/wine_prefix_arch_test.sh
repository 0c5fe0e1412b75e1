#!/usr/bin/env bash
# The build the start commands choose: the prefix's own kind, as its system.reg says; for a prefix
# not made yet, the kind WINEARCH will make, 64-bit without it.
set -uo pipefail
# shellcheck source=scripts/windows-build.sh
source "$(dirname "$0")/../../scripts/windows-build.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A prefix as Wine writes its registry: the kind on the fourth line, after the header.
prefix_of() {
  mkdir -p "$work/$1"
  printf 'WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=%s\n\n[Software]\n' \
    "$1" >"$work/$1/system.reg"
  echo "$work/$1"
}

check() {
  local name=$1 prefix=$2 winearch=$3 want=$4 got
  # An empty WINEARCH counts as none, as Wine reads it.
  got=$(WINEPREFIX=$prefix WINEARCH=$winearch wine_prefix_arch)
  if [[ $got != "$want" ]]; then
    echo "FAILED $name: $got, not $want"
    failures=$((failures + 1))
  fi
}

check "a 32-bit prefix" "$(prefix_of win32)" "" win32
check "a 64-bit prefix" "$(prefix_of win64)" "" win64
check "a 64-bit prefix whatever WINEARCH says" "$(prefix_of win64)" win32 win64
check "a new prefix WINEARCH=win32 makes" "$work/new" win32 win32
check "a new prefix as Wine makes it by default" "$work/new" "" win64
((failures == 0)) && echo "every kind of prefix gets its build"
exit $((failures > 0))
