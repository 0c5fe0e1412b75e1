#!/usr/bin/env bash
# Runs every test: the core's unit tests natively (under AddressSanitizer and UBSan), then the
# real program cross-built for Windows, 64-bit and 32-bit, checked and driven under Wine inside a
# private Xvfb, each in a prefix of its kind, beside 32-bit game clients and on a desktop's own
# tray. Installs what it needs; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

# Each stage says how long it took as the next begins.
stage_started=""
stage() {
  [[ -z $stage_started ]] || echo "-- $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
  [[ $# -eq 0 ]] || echo "== $*"
}

stage "What building and testing need"
scripts/install-deps.sh build windows display

stage "Unit tests of the core (native)"
cmake --preset host >/dev/null
cmake --build --preset host
ctest --preset host

stage "Fuzzing the core (short bounded pass)"
scripts/fuzz.sh 15

# The 32-bit program in a 32-bit prefix: the main window, a run with each end action, Start and
# Stop, the tray, the game list and twins, failures and their return (one told from the tray);
# not the other long runs (waits for notices' turns, soaks), which the 64-bit program goes
# through and which add no 32-bit code of their own.
e2e_32bit_tests='^(MainWindow|Captions|FakeClient|GameWindowList|RepeatRun|EndActions|Robustness|Tray)[./]'
e2e_32bit_long_tests='^Tray\.(AClientRestarted|AFailureWaiting|ATitleThatFlips|CloseEndsTheProgramWhenEveryKey)'
# The 32-bit program on 64-bit Windows: it starts, and runs the shutdown program the system sends
# it to.
e2e_32bit_on_64bit_tests='^(MainWindow\.HasItsTitleClassAndClientSize|EndActions\.ShutDownRunsTheSystemsShutdownProgramHiddenOnceAtTheCountNotAtEveryTick)$'
# The 64-bit program beside 32-bit clients: keys, the close at the count, twins.
e2e_32bit_client_tests='^(FakeClient\.|RepeatRun\.(StopPostsNothingMore|KeysKeepToTheirTimesOverALongRun)$|EndActions/RepeatRunEnd\.|EndActions\.(CloseGameClosesOnlyTheChosenGameWindow|OfTwoClientsWithOneTitleTheChosenOneGetsEverything)$|GameWindowList\.ListsTwoWindowsWithTheSameTitleTwice$|Robustness\.(KeysGoOnlyToTheWindowWithExactlyTheChosenTitle|HungGameClientNeitherBlocksNorBreaksTheProgram)$)'
# A desktop's own tray: the icon in it, minimising to it and a click back, the start notice, a run
# that ends in the tray, its menu's Kapat during a run.
e2e_own_desktop_tests='^Tray\.(IconIsThere|Minimising|StartNotice|ARunThatEndsInTheTray|CloseEndsTheProgramDuringARun)'

stage "The Windows program (mingw-w64) and its end-to-end tests under Wine"
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release
scripts/check-exe.sh build/mingw-release/src/shell/MorvekYandor.exe 64
scripts/e2e.sh build/mingw-release
stage "The 32-bit program, built and run in a 32-bit Wine prefix"
cmake --preset mingw-release-32 >/dev/null
cmake --build --preset mingw-release-32
scripts/check-exe.sh build/mingw-release-32/src/shell/MorvekYandor.exe 32
E2E_ARCH=win32 scripts/e2e.sh build/mingw-release-32 -R "$e2e_32bit_tests" -E "$e2e_32bit_long_tests"
stage "The 32-bit program on a 64-bit system (a 64-bit prefix), its shutdown found through SysWOW64"
scripts/e2e.sh build/mingw-release-32 -R "$e2e_32bit_on_64bit_tests"
stage "The 64-bit program beside 32-bit game clients, as the game is"
E2E_CLIENT_BUILD=build/mingw-release-32 scripts/e2e.sh build/mingw-release -R "$e2e_32bit_client_tests"
stage "A desktop with a window manager and a tray of its own (openbox, trayer)"
E2E_DESKTOP=own scripts/e2e.sh build/mingw-release -R "$e2e_own_desktop_tests"
stage "The layout on a 144 DPI screen"
E2E_DPI=144 scripts/e2e.sh build/mingw-release -R '^(MainWindow\.|Captions\.|Tray\.ARunThatEndsInTheTray)'
stage "The layout in a new Wine prefix as players have it (no fonts mapped, theme on), 96 and 144 DPI"
E2E_PREFIX=untouched scripts/e2e.sh build/mingw-release -R '^(MainWindow|Captions)\.'
E2E_PREFIX=untouched E2E_DPI=144 scripts/e2e.sh build/mingw-release -R '^(MainWindow|Captions)\.'
stage "The release package, each program in a prefix of its kind"
scripts/package-test.sh build/mingw-release build/mingw-release-32
stage

echo "All tests passed in $((SECONDS - started)) s."
