#!/usr/bin/env bash
# Runs every test: the core's unit tests natively (under AddressSanitizer and UBSan), then the
# real program cross-built for Windows, checked and driven under Wine inside a private Xvfb.
# Installs what it needs; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

scripts/install-deps.sh build windows display

echo "== Unit tests of the core (native)"
cmake --preset host >/dev/null
cmake --build --preset host
ctest --preset host

echo "== Fuzzing the core (short bounded pass)"
scripts/fuzz.sh 15

echo "== The Windows program (mingw-w64) and its end-to-end tests under Wine"
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release
scripts/check-exe.sh build/mingw-release/src/shell/MorvekYandor.exe
scripts/e2e.sh build/mingw-release
echo "== The layout on a 144 DPI screen"
E2E_DPI=144 scripts/e2e.sh build/mingw-release -R '^(MainWindow\.|Captions\.|Tray\.ARunThatEndsInTheTray)'
echo "== The layout in a new Wine prefix as players have it (no fonts mapped, theme on), 96 and 144 DPI"
E2E_PREFIX=untouched scripts/e2e.sh build/mingw-release -R '^(MainWindow|Captions)\.'
E2E_PREFIX=untouched E2E_DPI=144 scripts/e2e.sh build/mingw-release -R '^(MainWindow|Captions)\.'
echo "== The release package"
scripts/package-test.sh build/mingw-release

echo "All tests passed in $((SECONDS - started)) s."
