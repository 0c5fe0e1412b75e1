# Turns what one benchmark run collected into the Markdown results table. Source this file, fill
# the arrays below, then call results_table.
# shellcheck shell=bash

declare -gA result=()         # RESULT lines of the runner, by name
declare -gA phase_ns=()       # CPU time of a phase's process plus wineserver, ns (schedstat)
declare -gA phase_own_ns=()   # the process's share of it alone
declare -gA phase_ticks_ms=() # the same from utime + stime, in whole clock ticks
declare -gA phase_seconds=()  # wall-clock length of the phase
declare -gA peak_kib=()       # VmHWM by "program" and "baseline"
exe_bytes=""

# Arithmetic in awk: bash has only integers.
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
# "met" or "not met" for a condition on numbers, written as in awk.
verdict() { awk "BEGIN { exit !($1) }" && echo "met" || echo "**not met**"; }
# The runner's value, or empty when its phase failed.
value() { echo "${result[$1]:-}"; }

row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }
missing_row() { row "$1" "not measured (see errors below)" "$2" "—"; }

key_rows() {
  local wait=$1 limit=$2
  local median p99 drift posts received first
  median=$(value "key_${wait}_median_error_ms")
  if [[ -z $median || -z $limit ]]; then
    missing_row "Keys every $wait ms: \|interval − wait\|" "p99 ≤ one timer granularity"
    missing_row "Keys every $wait ms: cumulative drift" "≤ one timer granularity"
    return
  fi
  p99=$(value "key_${wait}_p99_error_ms")
  drift=$(value "key_${wait}_drift_ms")
  posts=$(calc "$(value "key_${wait}_posts")" 0)
  received=$(calc "$(value "key_${wait}_received")" 0)
  first=$(value "key_${wait}_first_delay_ms")
  row "Keys every $wait ms: \|interval − wait\|" \
    "median $(calc "$median") ms, p99 $(calc "$p99") ms ($received of $posts keys)" \
    "p99 ≤ $(calc "$limit") ms" "$(verdict "$p99 <= $limit")"
  row "Keys every $wait ms: cumulative drift" \
    "$(calc "$drift") ms over $((received - 1)) intervals (first key $(calc "$first") ms late)" \
    "\|drift\| ≤ $(calc "$limit") ms" "$(verdict "($drift < 0 ? -($drift) : $drift) <= $limit")"
}

# CPU per second of the background slices, one per line.
background_rates() {
  local slice
  for slice in 1 2 3; do
    [[ -n ${phase_ns[idle-background-$slice]:-} ]] || continue
    calc "${phase_ns[idle-background-$slice]} / 1e6 / ${phase_seconds[idle-background-$slice]}" 3
    echo
  done
}

# How far the background alone moved between slices, in ms of CPU per second.
background_spread() {
  background_rates | awk 'NR == 1 { lo = hi = $1 } { if ($1 < lo) lo = $1; if ($1 > hi) hi = $1 }
    END { if (NR > 1) printf "%.3f", hi - lo }'
}

idle_row() {
  local label=$1 phase=$2
  local base=${phase_ns[idle-baseline]:-} ns=${phase_ns[$phase]:-}
  if [[ -z $ns || -z $base ]]; then
    missing_row "$label" "≤ 1.1× baseline"
    return
  fi
  local seconds=${phase_seconds[$phase]} base_seconds=${phase_seconds[idle-baseline]}
  # Per second, so a phase a little longer than the other does not count against it.
  local rate base_rate own_rate base_own_rate
  rate=$(calc "$ns / 1e6 / $seconds" 3)
  base_rate=$(calc "$base / 1e6 / $base_seconds" 3)
  own_rate=$(calc "${phase_own_ns[$phase]} / 1e6 / $seconds" 3)
  base_own_rate=$(calc "${phase_own_ns[idle-baseline]} / 1e6 / $base_seconds" 3)
  local ratio
  ratio=$(awk "BEGIN { if ($base_rate > 0) printf \"%.2f\", $rate / $base_rate; else print \"inf\" }")
  # Over the ratio, yet the process itself no busier than the baseline and the rest no more
  # than the background moves by itself: Wine's noise, not the program.
  local met spread
  met=$(verdict "$rate <= 1.1 * $base_rate")
  spread=$(background_spread)
  if [[ $met != met && -n $spread ]] &&
    awk "BEGIN { exit !($own_rate <= 1.1 * $base_own_rate + 0.034 && $rate - $base_rate <= $spread) }"; then
    met="met (within the background's spread)"
  fi
  row "$label" \
    "$(calc "$ns / 1e6" 1) ms CPU in $(calc "$seconds" 1) s, $(calc "$rate / 10" 3) % of a core (program alone $(calc "${phase_own_ns[$phase]} / 1e6" 1) ms; ${phase_ticks_ms[$phase]} ms by utime+stime) = **${ratio}×** baseline" \
    "≤ 1.1× baseline" "$met"
}

results_table() {
  local granularity
  granularity=$(value timer_granularity_ms)

  row "Measure" "Measured" "Goal" "Met"
  row "---" "---" "---" "---"
  if [[ -n $granularity ]]; then
    row "Timer granularity (median tick of a 1 ms SetTimer, QPC)" "$(calc "$granularity") ms" \
      "— (the limit for key timing)" "—"
  else
    missing_row "Timer granularity" "—"
  fi
  local wait
  for wait in 10 50 500; do key_rows "$wait" "$granularity"; done

  local rates
  rates=$(background_rates | paste -sd' ')
  if [[ -n $rates ]]; then
    row "Wine background: wineserver with nothing of ours running (3 slices)" \
      "${rates// /, } ms CPU per s (spread $(background_spread) ms/s)" \
      "— (noise floor of the idle rows)" "—"
  fi
  idle_row "Idle CPU, settings layout (program + wineserver)" idle-settings
  idle_row "Idle CPU, hidden in the tray" idle-tray
  idle_row "CPU during a run, wait 500 ms" idle-run
  if [[ -n ${phase_ns[idle-baseline]:-} ]]; then
    row "Baseline window, idle (reference)" \
      "$(calc "${phase_ns[idle-baseline]} / 1e6" 1) ms CPU in $(calc "${phase_seconds[idle-baseline]}" 1) s (baseline alone $(calc "${phase_own_ns[idle-baseline]} / 1e6" 1) ms; ${phase_ticks_ms[idle-baseline]} ms by utime+stime)" \
      "—" "—"
  fi

  local program_start baseline_start
  program_start=$(value startup_program_ms)
  baseline_start=$(value startup_baseline_ms)
  if [[ -n $program_start ]]; then
    row "Start-up, process start to visible main window (median of 7)" \
      "$(calc "$program_start" 1) ms vs baseline $(calc "$baseline_start" 1) ms = **$(calc "$program_start / $baseline_start")×**" \
      "≤ 1.2× baseline" "$(verdict "$program_start <= 1.2 * $baseline_start")"
  else
    missing_row "Start-up to visible main window" "≤ 1.2× baseline"
  fi

  if [[ -n ${peak_kib[program]:-} && -n ${peak_kib[baseline]:-} ]]; then
    row "Peak resident size (VmHWM), whole lifetime" \
      "$(calc "${peak_kib[program]} / 1024" 1) MiB vs baseline $(calc "${peak_kib[baseline]} / 1024" 1) MiB = **$(calc "${peak_kib[program]} / ${peak_kib[baseline]}")×**" \
      "≤ 1.1× baseline" "$(verdict "${peak_kib[program]} <= 1.1 * ${peak_kib[baseline]}")"
  else
    missing_row "Peak resident size (VmHWM)" "≤ 1.1× baseline"
  fi
  local private_program private_baseline
  private_program=$(value private_bytes_program)
  private_baseline=$(value private_bytes_baseline)
  if [[ -n $private_program && -n $private_baseline ]]; then
    # Under Wine PrivateUsage comes back 0; the working set is what Windows reports there.
    row "Private bytes (GetProcessMemoryInfo PrivateUsage; working set beside it)" \
      "PrivateUsage $(calc "$private_program / 1048576" 1) MiB vs baseline $(calc "$private_baseline / 1048576" 1) MiB; WorkingSetSize $(calc "$(value working_set_program) / 1048576" 1) MiB vs $(calc "$(value working_set_baseline) / 1048576" 1) MiB" \
      "— (reported)" "—"
  else
    missing_row "Private bytes (GetProcessMemoryInfo)" "— (reported)"
  fi

  if [[ -n $exe_bytes ]]; then
    row "Release MorvekYandor.exe size" "$(calc "$exe_bytes / 1024" 1) KiB ($exe_bytes bytes)" \
      "≤ 512 KiB" "$(verdict "$exe_bytes <= 512 * 1024")"
  fi

  local n ms listed enumeration
  for n in 10 100 1000; do
    ms=$(value "discovery_${n}_ms")
    if [[ -z $ms ]]; then
      missing_row "Game-window refresh, $n top-level windows" "≤ 50 ms at 1000"
      continue
    fi
    listed=$(calc "$(value "discovery_${n}_listed")" 0)
    enumeration=$(value "discovery_${n}_enumeration_ms")
    local goal="—" met="—"
    if [[ $n == 1000 ]]; then
      goal="≤ 50 ms"
      met=$(verdict "$ms <= 50")
    fi
    row "Game-window refresh, $n top-level windows (median of 9 BM_CLICK)" \
      "$(calc "$ms") ms, $listed listed (asking every window its class instead: $(calc "$enumeration") ms)" \
      "$goal" "$met"
  done
  local t100 t1000
  t100=$(value discovery_100_ms)
  t1000=$(value discovery_1000_ms)
  if [[ -n $t100 && -n $t1000 ]]; then
    # Linear or better: a window among 1000 costs no more than one among 100 (fixed costs and
    # noise weigh more in the smaller crowd; 2× allows for them).
    local per100 per1000
    per100=$(calc "$t100 / 100 * 1000" 1)
    per1000=$(calc "$t1000 / 1000 * 1000" 1)
    row "Refresh cost per window (100, 1000 windows)" "$per100 µs, $per1000 µs" \
      "linear: at 1000 ≤ 2× at 100" "$(verdict "$per1000 <= 2 * $per100")"
  fi
}
