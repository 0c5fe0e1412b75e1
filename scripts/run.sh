#!/usr/bin/env bash
# Builds Morvek Yandor for Windows and starts it under Wine on the current X display, in the
# user's own Wine prefix, where the game clients run too.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} ]]; then
  echo "run.sh: no X display (DISPLAY is not set); start it from a desktop session." >&2
  exit 1
fi

scripts/install-deps.sh build windows
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release --target MorvekYandor >/dev/null
export LANG=${LANG:-C.UTF-8} WINEDEBUG=${WINEDEBUG:--all}
exec wine build/mingw-release/src/shell/MorvekYandor.exe
