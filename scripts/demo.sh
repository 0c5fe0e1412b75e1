#!/usr/bin/env bash
# Starts Morvek Yandor next to a demo game window (class "Ultima Online") that shows every key it
# receives, on the current X display: a safe way to try the program without the game.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} ]]; then
  echo "demo.sh: no X display (DISPLAY is not set); start it from a desktop session." >&2
  exit 1
fi

scripts/install-deps.sh build windows
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release --target MorvekYandor fake_game_client >/dev/null
export LANG=${LANG:-C.UTF-8} WINEDEBUG=${WINEDEBUG:--all}
log=$(mktemp /tmp/morvek-demo.XXXXXX.log)
wine build/mingw-release/tests/e2e/fake_game_client.exe --demo --title "Demo UO" --log "$log" &
demo=$!
trap 'kill $demo 2>/dev/null || true; rm -f "$log"' EXIT
sleep 2
wine build/mingw-release/src/shell/MorvekYandor.exe
