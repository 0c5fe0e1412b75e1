#!/usr/bin/env bash
# Runs the end-to-end tests of a configured and built Windows build under Wine and Xvfb.
#   scripts/e2e.sh BUILD_DIR [extra ctest arguments, e.g. -R GameWindowList]
#   E2E_DPI=144 scripts/e2e.sh BUILD_DIR -R MainWindow   # on a 144 DPI screen (own prefix)
#   E2E_PREFIX=untouched scripts/e2e.sh BUILD_DIR -R MainWindow  # in a new prefix as wineboot
#                                                     # makes it, as players have theirs
# Screenshots end up as PNG files in BUILD_DIR/e2e-artifacts; those of a run at another DPI
# than 96 carry it in their names (settings-layout-144dpi.png), those of a run in an untouched
# prefix "-untouched" after that (settings-layout-144dpi-untouched.png).
set -uo pipefail

if [[ $# -lt 1 || ! -d $1 ]]; then
  echo "usage: [E2E_DPI=N] $0 BUILD_DIR [ctest arguments...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
artifacts="$build/e2e-artifacts"

# The tests read E2E_DPI too: it is the DPI they expect the program to lay itself out for.
export E2E_DPI=${E2E_DPI:-96}
if [[ ! $E2E_DPI =~ ^[1-9][0-9]*$ ]]; then
  echo "e2e: E2E_DPI must be a whole number of dots per inch, not '$E2E_DPI'" >&2
  exit 2
fi
# The tests read E2E_PREFIX too, to name their pictures.
export E2E_PREFIX=${E2E_PREFIX:-prepared}
if [[ $E2E_PREFIX != prepared && $E2E_PREFIX != untouched ]]; then
  echo "e2e: E2E_PREFIX must be 'prepared' or 'untouched', not '$E2E_PREFIX'" >&2
  exit 2
fi
prefix="$build/wine-prefix"
suffix=""
if ((E2E_DPI != 96)); then
  prefix+="-${E2E_DPI}dpi"
  suffix+="-${E2E_DPI}dpi"
fi
if [[ $E2E_PREFIX == untouched ]]; then
  prefix+="-untouched"
  suffix+="-untouched"
fi

# shellcheck source=scripts/wine-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"

trap wine_session_stop EXIT
started=$(date +%s)

prepare_prefix=wine_prefix_ready
[[ $E2E_PREFIX == untouched ]] && prepare_prefix=wine_prefix_untouched
"$prepare_prefix" "$prefix" "$E2E_DPI" || {
  echo "e2e: cannot prepare the Wine prefix" >&2
  exit 1
}
xvfb_start || exit 1
wine_session_start || exit 1

mkdir -p "$artifacts"
shopt -s nullglob
# A whole run starts from no pictures of its DPI and prefix; a run of some tests (ctest
# arguments given) leaves the others' pictures, and a run at another DPI or prefix keeps its own.
if [[ $# -eq 0 ]]; then
  for picture in "$artifacts"/*.bmp "$artifacts"/*.png; do
    picture_suffix=""
    [[ $picture =~ (-[0-9]+dpi)?(-untouched)?\.[a-z]+$ ]] &&
      picture_suffix=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
    [[ $picture_suffix == "$suffix" ]] && rm -f "$picture"
  done
fi
log="$artifacts/ctest$suffix.log"
# Serial: every test uses the one shared desktop.
ctest --test-dir "$build/tests/e2e" --output-on-failure -j1 "$@" | tee "$log"
status=${PIPESTATUS[0]}

for bmp in "$artifacts"/*.bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done

summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
echo "e2e: ${summary:-no test result} at $E2E_DPI DPI in the $E2E_PREFIX prefix" \
  "(exit $status, $(($(date +%s) - started)) s, artifacts in $artifacts)"
exit "$status"
