# Shared by the commands that start the Windows program on the user's display. Source it.
# shellcheck shell=bash

require_display() {
  if [[ -z ${DISPLAY:-} ]]; then
    echo "$1: no X display (DISPLAY is not set); start it from a desktop session." >&2
    exit 1
  fi
}

# Cross-builds the given targets of the release build, installing the tools first if needed.
build_windows_targets() {
  scripts/install-deps.sh build windows
  cmake --preset mingw-release >/dev/null
  cmake --build --preset mingw-release --target "$@"
  export LANG=${LANG:-C.UTF-8} WINEDEBUG=${WINEDEBUG:--all}
}
