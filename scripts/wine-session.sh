# Wine + Xvfb session for running the Windows build on Linux.
# Source this file, then:
#   wine_prefix_ready DIR [DPI [DESKTOP]]  # create or reuse a prepared prefix, export
#                                # WINEPREFIX; a DPI other than 96 gives its screen that DPI (one
#                                # DPI per prefix); DESKTOP "virtual" (the default) puts every
#                                # window on Wine's virtual desktop, "own" leaves them to the
#                                # display's window manager and tray
#   wine_prefix_untouched DIR [DPI]  # a new prefix as wineboot makes it, as a player has one:
#                                # no fonts mapped, theme on, no virtual desktop; only a DPI other
#                                # than 96 is set, as winecfg would
#   xvfb_start                   # headless X server on a free display, export DISPLAY
#   desktop_start                # a window manager and a tray of its own on that display, as a
#                                # player's Linux desktop has; export E2E_DESKTOP_TRAY, the tray's
#                                # place on the screen (left,top,width,height)
#   wine_session_start           # keep one wineserver alive so each wine start is fast
#   wine_session_stop            # stop wineserver, the desktop and Xvfb (safe to call twice, use
#                                # it in a trap)
# WINEARCH=win32 before a prefix is made makes it a 32-bit one, which runs 32-bit programs only.
# Sourcing it prepares Wine's start for this machine (scripts/wine-start.sh).
# shellcheck shell=bash

# shellcheck source=scripts/wine-start.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-start.sh"
wine_start_prepare

# A UTF-8 locale keeps Turkish command lines intact; Wine's debug chatter only hides real output.
export LANG=C.UTF-8
export WINEDEBUG=-all
# No Mono/Gecko: their installers would stall prefix creation and the program needs neither.
# shutdown.exe=n: a test puts its own stub in place of the system's shutdown program, and Wine
# would keep running its built-in one instead; it only reads this from the Unix environment that
# a process starts with, so it is set for the whole session.
export WINEDLLOVERRIDES="mscoree,mshtml=;shutdown.exe=n"

WINE_SESSION_XVFB_PID=""
WINE_SESSION_DESKTOP_PIDS=()

# Bump when the prepared contents change, so old prefixes are rebuilt instead of reused.
WINE_PREFIX_STAMP_VERSION="2"

wine_prefix_ready() {
  local dir=${1:-} dpi=${2:-96} desktop=${3:-virtual}
  if [[ -z $dir ]]; then
    echo "wine_prefix_ready: prefix directory required" >&2
    return 2
  fi
  mkdir -p "$dir"
  export WINEPREFIX
  WINEPREFIX=$(cd "$dir" && pwd)
  local stamp="$WINEPREFIX/.morvek-prefix-ready" expected=$WINE_PREFIX_STAMP_VERSION
  ((dpi == 96)) || expected+=" dpi=$dpi"
  [[ $desktop == virtual ]] || expected+=" desktop=$desktop"
  [[ ${WINEARCH:-win64} == win64 ]] || expected+=" arch=$WINEARCH"
  if [[ -f $stamp && $(<"$stamp") == "$expected" ]]; then
    return 0
  fi

  wineboot -i >/dev/null 2>&1 || return 1
  # One virtual desktop: every process shares it, so a driver sees the program's windows, and
  # Wine draws frames and captions itself without a window manager. On a desktop of its own the
  # display's window manager frames them and its tray takes the icons.
  if [[ $desktop == virtual ]]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1 &&
      wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f \
        >/dev/null 2>&1 || return 1
  fi
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Verdana /t REG_SZ /d 'DejaVu Sans' /f \
    >/dev/null 2>&1 &&
    # Wine's built-in theme draws button captions in its own font, whatever font the control
    # was given (Windows' themes use the control's); unthemed, the designed fonts show.
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive \
      /t REG_SZ /d 0 /f >/dev/null 2>&1 || return 1
  # Each Wine process takes the screen's DPI from here as it starts, so it is set before any.
  if ((dpi != 96)); then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >/dev/null 2>&1 || return 1
  fi

  # This Wine does not load its own font directory; without Marlett caption buttons show letters.
  local font
  for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
    ln -sf "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/$font" || return 1
  done

  # The registry reaches the disk when wineserver exits; -k ends it now instead of after its
  # idle delay, and saves the registry on the way out.
  wineserver -k
  wineserver -w
  echo "$expected" >"$stamp"
}

wine_prefix_untouched() {
  local dir=${1:-} dpi=${2:-96}
  if [[ -z $dir ]]; then
    echo "wine_prefix_untouched: prefix directory required" >&2
    return 2
  fi
  export WINEPREFIX
  # On a machine busy with other prefixes, wineboot now and then stops early and leaves a
  # registry a fraction of a whole one, where the same step run again makes it whole. The
  # failed try's last words go to the log.
  local try log booted=0
  log=$(mktemp /tmp/wineboot.XXXXXX)
  for try in 1 2; do
    # Never reused: what an earlier run left in it would no longer be a new prefix.
    rm -rf "$dir"
    mkdir -p "$dir"
    WINEPREFIX=$(cd "$dir" && pwd)
    if wineboot -i >"$log" 2>&1; then
      booted=1
      break
    fi
    echo "wine_prefix_untouched: wineboot failed (try $try of 2): $(tail -n 3 "$log")" >&2
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  done
  rm -f "$log"
  ((booted)) || return 1
  if ((dpi != 96)); then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >/dev/null 2>&1 || return 1
  fi
  wineserver -k
  wineserver -w
}

xvfb_start() {
  local fifo
  fifo=$(mktemp -u /tmp/xvfb-display.XXXXXX)
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  WINE_SESSION_XVFB_PID=$!
  local display
  if ! read -r -t 10 display <"$fifo"; then
    rm -f "$fifo"
    echo "xvfb_start: Xvfb did not report a display" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$display"
}

desktop_start() {
  if [[ -z ${DISPLAY:-} ]]; then
    echo "desktop_start: call xvfb_start first" >&2
    return 2
  fi
  openbox >/dev/null 2>&1 &
  WINE_SESSION_DESKTOP_PIDS+=($!)
  # A strip of fixed width at the bottom right, as a panel's tray has: icons keep their place
  # while others come and go.
  trayer --edge bottom --align right --widthtype pixel --width 160 --height 24 \
    >/dev/null 2>&1 &
  WINE_SESSION_DESKTOP_PIDS+=($!)
  local tray
  tray=$(timeout 10 xdotool search --sync --onlyvisible --class trayer | head -1)
  if [[ -z $tray ]]; then
    echo "desktop_start: the tray did not appear" >&2
    return 1
  fi
  local -A at
  local key value
  while IFS='=' read -r key value; do
    at[$key]=$value
  done < <(xdotool getwindowgeometry --shell "$tray")
  export E2E_DESKTOP_TRAY="${at[X]},${at[Y]},${at[WIDTH]},${at[HEIGHT]}"
}

wine_session_start() {
  if [[ -z $WINEPREFIX ]]; then
    echo "wine_session_start: call wine_prefix_ready first" >&2
    return 2
  fi
  wineserver -p || return 1
  # The first Wine process starts the prefix's services, which then stay as long as the server.
  # Started here, they hold /dev/null; started by a test, they would keep that test's output
  # pipes open and CTest would wait for them until its time-out.
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1
}

wine_session_stop() {
  if [[ -n $WINEPREFIX ]]; then
    # -k, not a kill by PID: that would leave the prefix's services running.
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
  local pid
  for pid in "${WINE_SESSION_DESKTOP_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  WINE_SESSION_DESKTOP_PIDS=()
  if [[ -n $WINE_SESSION_XVFB_PID ]]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null
    WINE_SESSION_XVFB_PID=""
  fi
  return 0
}
