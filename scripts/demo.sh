#!/usr/bin/env bash
# Starts Morvek Yandor next to a demo game window (class "Ultima Online") that shows every key it
# receives, on the current X display: a safe way to try the program without the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-build.sh

require_display demo.sh
build_windows_targets MorvekYandor fake_game_client
log=$(mktemp /tmp/morvek-demo.XXXXXX)
wine build/mingw-release/tests/e2e/fake_game_client.exe --demo --title "Demo UO" --log "$log" &
demo=$!
trap 'kill $demo 2>/dev/null || true; rm -f "$log"' EXIT
sleep 2
wine build/mingw-release/src/shell/MorvekYandor.exe
