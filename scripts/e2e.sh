#!/usr/bin/env bash
# Runs the end-to-end tests of a configured and built Windows build under Wine and Xvfb.
#   scripts/e2e.sh BUILD_DIR [extra ctest arguments, e.g. -R GameWindowList]
# Screenshots end up as PNG files in BUILD_DIR/e2e-artifacts.
set -uo pipefail

if [[ $# -lt 1 || ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR [ctest arguments...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
artifacts="$build/e2e-artifacts"

# shellcheck source=scripts/wine-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

trap wine_session_stop EXIT
started=$(date +%s)

wine_prefix_ready "$build/wine-prefix" || {
  echo "e2e: cannot prepare the Wine prefix" >&2
  exit 1
}
xvfb_start || exit 1
wine_session_start || exit 1

mkdir -p "$artifacts"
rm -f "$artifacts"/*.bmp "$artifacts"/*.png
# Serial: every test uses the one shared desktop.
ctest --test-dir "$build/tests/e2e" --output-on-failure -j1 "$@" | tee "$artifacts/ctest.log"
status=${PIPESTATUS[0]}

for bmp in "$artifacts"/*.bmp; do
  [[ -e $bmp ]] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done

summary=$(grep -E '^[0-9]+% tests passed' "$artifacts/ctest.log" | tail -1)
echo "e2e: ${summary:-no test result} (exit $status, $(($(date +%s) - started)) s, artifacts in $artifacts)"
exit "$status"
