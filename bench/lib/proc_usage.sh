# CPU time and memory of Wine processes, read on the Linux side from /proc. Source this file.
# Every Windows process under Wine is a Linux process; its wineserver does much of its work.
# shellcheck shell=bash

BENCH_CLOCK_TICK_MS=$((1000 / $(getconf CLK_TCK)))

# Linux PIDs of this prefix's processes whose command line matches PATTERN. Other Wine sessions
# on the machine run the same programs; their WINEPREFIX tells them apart.
prefix_pids() {
  local pid
  for pid in $(pgrep -f -- "$1"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done
  return 0
}

# utime + stime of all threads, in clock ticks (what /proc/PID/stat counts).
cpu_ticks() {
  # The command name may hold spaces; the fields after its closing parenthesis do not.
  sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}

# Time on the CPU of the live threads in nanoseconds (schedstat), finer than the clock tick.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

# "TICKS NS" summed over the processes matching PATTERN plus this prefix's wineserver; empty if
# no process matches.
cpu_sample() {
  local pids
  pids=$(prefix_pids "$1")
  [[ -n $pids ]] || return 0
  local ticks=0 ns=0 pid t n
  for pid in $pids $(prefix_pids 'wineserver'); do
    t=$(cpu_ticks "$pid")
    n=$(cpu_ns "$pid")
    ticks=$((ticks + ${t:-0}))
    ns=$((ns + ${n:-0}))
  done
  echo "$ticks $ns"
}

# Peak resident size in KiB of the one process matching PATTERN.
peak_resident_kib() {
  local pid
  pid=$(prefix_pids "$1" | head -1)
  [[ -n $pid ]] || return 0
  awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null
}
