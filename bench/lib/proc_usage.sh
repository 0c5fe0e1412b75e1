# CPU time and memory of Wine processes, read on the Linux side from /proc. Source this file.
# Every Windows process under Wine is a Linux process; its wineserver does much of its work.
# shellcheck shell=bash

# shellcheck disable=SC2034  # read by run.sh
BENCH_CLOCK_TICK_MS=$((1000 / $(getconf CLK_TCK)))

# Linux PIDs of this prefix's processes whose command line matches PATTERN. Other Wine sessions
# on the machine run the same programs; their WINEPREFIX tells them apart.
prefix_pids() {
  local pid
  for pid in $(pgrep -f -- "$1"); do
    # The process may be gone already; that is no error.
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done
  return 0
}

# utime + stime of all threads, in clock ticks (what /proc/PID/stat counts).
cpu_ticks() {
  # The command name may hold spaces; the fields after its closing parenthesis do not.
  sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}

# "NS SLICES DELAY" of the live threads from schedstat: time on the CPU in nanoseconds, finer than
# the clock tick; how often they were put on a CPU, which is how often they woke up; and how long
# they waited, runnable, for a CPU, in nanoseconds: what a busy machine makes them wait.
cpu_ns_and_slices() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null |
    awk '{ ns += $1; delay += $2; slices += $3 } END { printf "%.0f %.0f %.0f\n", ns, slices, delay }'
}

# "TICKS NS OWN_NS OWN_SLICES OWN_DELAY": ticks and ns summed over the processes matching PATTERN
# plus this prefix's wineserver, then the ns, wake-ups and waits for a CPU of the matching
# processes alone; empty if no process matches. PATTERN "-" samples the wineserver alone.
cpu_sample() {
  local pids=""
  if [[ $1 != - ]]; then
    pids=$(prefix_pids "$1")
    [[ -n $pids ]] || return 0
  fi
  local ticks=0 ns=0 own_ns=0 own_slices=0 own_delay=0 pid t n s d
  for pid in $pids; do
    read -r n s d <<<"$(cpu_ns_and_slices "$pid")"
    own_ns=$((own_ns + ${n:-0}))
    own_slices=$((own_slices + ${s:-0}))
    own_delay=$((own_delay + ${d:-0}))
  done
  for pid in $pids $(prefix_pids 'wineserver'); do
    t=$(cpu_ticks "$pid")
    read -r n s d <<<"$(cpu_ns_and_slices "$pid")"
    ticks=$((ticks + ${t:-0}))
    ns=$((ns + ${n:-0}))
  done
  echo "$ticks $ns $own_ns $own_slices $own_delay"
}

# "PEAK_KIB PRIVATE_KIB" of the one process matching PATTERN: its peak resident size (VmHWM), and
# the memory only it has written (Private_Dirty: heap, stacks, the pages of its modules it
# changed), which Wine's GetProcessMemoryInfo does not report. Empty if no process matches.
memory_sample() {
  local pid
  pid=$(prefix_pids "$1" | head -1)
  [[ -n $pid ]] || return 0
  local peak private
  peak=$(awk '/^VmHWM:/ { print $2 }' 2>/dev/null "/proc/$pid/status")
  private=$(awk '/^Private_Dirty:/ { print $2 }' 2>/dev/null "/proc/$pid/smaps_rollup")
  [[ -n $peak && -n $private ]] && echo "$peak $private"
  return 0
}
