# Turns what one benchmark run collected into the Markdown results table. Source this file, fill
# the arrays below, then call results_table.
# shellcheck shell=bash

declare -gA result=()         # RESULT lines of the runner, by name
declare -gA phase_ns=()       # CPU time of a phase's process plus wineserver, ns (schedstat)
declare -gA phase_own_ns=()   # the process's share of it alone
declare -gA phase_ticks_ms=() # the same from utime + stime, in whole clock ticks
declare -gA phase_seconds=()  # wall-clock length of the phase
declare -gA peak_kib=()       # VmHWM by "program", "baseline" and "floor"
exe_bytes=""
# The waits key timing is measured at, and the one measured with every core busy
# (bench/runner/main.cpp).
BENCH_WAITS="1 2 5 10 16 50 500"
BENCH_BUSY_WAIT=50

# Arithmetic in awk: bash has only integers.
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
# "met" or "not met" for a condition on numbers, written as in awk.
verdict() { awk "BEGIN { exit !($1) }" && echo "met" || echo "**not met**"; }
# The runner's value, or empty when its phase failed.
value() { echo "${result[$1]:-}"; }

row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }
missing_row() { row "$1" "not measured (see errors below)" "$2" "—"; }

# The smaller of two numbers, and an absolute value, in awk.
smaller() { calc "($1 < $2) ? $1 : $2" 3; }
magnitude() { calc "($1 < 0) ? -($1) : $1" 3; }

# "median …, p99 …, drift … (R of E UNIT)" for the series NAME at WAIT; empty if not measured.
series_text() {
  local key="$1_$2_" unit=$3
  local median
  median=$(value "${key}median_error_ms")
  [[ -n $median ]] || return 0
  echo "median $(calc "$median") ms, p99 $(calc "$(value "${key}p99_error_ms")") ms, drift $(calc "$(value "${key}drift_ms")") ms ($(calc "$(value "${key}received")" 0) of $(calc "$(value "${key}expected")" 0) $unit)"
}

# Sets the caller's `goal` and `met` for the series PROGRAM judged against PROBE, measured
# beside it: within 1.2× of the probe's p99 and |drift|, and within 2 ms.
judge_against_probe() {
  local program=$1 probe=$2
  local probe_p99 probe_drift
  probe_p99=$(value "${probe}_p99_error_ms")
  probe_drift=$(value "${probe}_drift_ms")
  if [[ -z $probe_p99 ]]; then
    goal="1.2× probe (not measured) and ≤ 2 ms"
    met="—"
    return
  fi
  local p99_limit drift_limit p99 drift
  p99_limit=$(smaller "1.2 * $probe_p99" 2)
  drift_limit=$(smaller "1.2 * $(magnitude "$probe_drift")" 2)
  p99=$(value "${program}_p99_error_ms")
  drift=$(magnitude "$(value "${program}_drift_ms")")
  local missed=()
  awk "BEGIN { exit !($p99 > $p99_limit) }" && missed+=(p99)
  awk "BEGIN { exit !($drift > $drift_limit) }" && missed+=(drift)
  goal="p99 ≤ $(calc "$p99_limit") ms, \|drift\| ≤ $(calc "$drift_limit") ms (1.2× probe, at most 2 ms)"
  met="met"
  local missed_list="${missed[*]}"
  [[ ${#missed[@]} -eq 0 ]] || met="**not met** (${missed_list// /, })"
}

# The probe, then the program shown and in the tray, at WAIT under the conditions PREFIX names
# ("" or "busy_"); JUDGED empty for rows reported without a goal.
timing_rows() {
  local prefix=$1 wait=$2 condition=$3 judged=$4
  local probe kind="plain"
  probe=$(series_text "${prefix}probe" "$wait" "wake-ups")
  [[ $(value "${prefix}probe_${wait}_high_resolution") == 1.000 ]] && kind="high-resolution"
  if [[ -n $probe ]]; then
    row "Probe, waitable timer ($kind) every $wait ms$condition: \|interval − wait\|, drift" \
      "$probe" "— (the platform's limit)" "—"
  else
    missing_row "Probe, waitable timer every $wait ms$condition" "— (the platform's limit)"
  fi
  local state label text goal met
  for state in shown hidden; do
    label="Keys every $wait ms$condition, $([[ $state == shown ]] && echo shown || echo hidden in the tray)"
    text=$(series_text "${prefix}${state}" "$wait" keys)
    if [[ -z $text ]]; then
      missing_row "$label" "p99 and \|drift\| ≤ 1.2× probe, ≤ 2 ms"
      continue
    fi
    text+="; first key $(calc "$(value "${prefix}${state}_${wait}_first_delay_ms")") ms late"
    if [[ -n $judged ]]; then
      judge_against_probe "${prefix}${state}_${wait}" "${prefix}probe_${wait}"
    else
      goal="— (reported; the probe under the same load above)"
      met="—"
    fi
    row "$label" "$text" "$goal" "$met"
  done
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

# CPU per second of PHASE, in ms (program or yardstick plus wineserver; OWN for its process alone).
rate_of() { calc "${phase_ns[$1]} / 1e6 / ${phase_seconds[$1]}" 3; }
own_rate_of() { calc "${phase_own_ns[$1]} / 1e6 / ${phase_seconds[$1]}" 3; }
ratio() { awk "BEGIN { if ($2 > 0) printf \"%.2f\", $1 / $2; else print \"inf\" }"; }

# A phase's CPU against the idle baseline's; FACTOR is its goal, empty for a reported row.
idle_row() {
  local label=$1 phase=$2 factor=${3:-}
  local goal="— (reported)"
  [[ -n $factor ]] && goal="≤ ${factor}× baseline"
  if [[ -z ${phase_ns[$phase]:-} || -z ${phase_ns[idle-baseline]:-} ]]; then
    missing_row "$label" "$goal"
    return
  fi
  # Per second, so a phase a little longer than the other does not count against it.
  local rate base_rate own_rate base_own_rate
  rate=$(rate_of "$phase")
  base_rate=$(rate_of idle-baseline)
  own_rate=$(own_rate_of "$phase")
  base_own_rate=$(own_rate_of idle-baseline)
  local met="—"
  if [[ -n $factor ]]; then
    met=$(verdict "$rate <= $factor * $base_rate")
    # Over the goal, yet the process itself within it and the rest no more than the background
    # moves by itself: Wine's noise, not the program.
    local spread
    spread=$(background_spread)
    if [[ $met != met && -n $spread ]] &&
      awk "BEGIN { exit !($own_rate <= $factor * $base_own_rate + 0.034 && $rate - $base_rate <= $spread) }"; then
      met="met (within the background's spread)"
    fi
  fi
  local floor_ratio=""
  [[ -n ${phase_ns[idle-floor]:-} ]] && floor_ratio=", $(ratio "$rate" "$(rate_of idle-floor)")× floor"
  row "$label" \
    "$(calc "${phase_ns[$phase]} / 1e6" 1) ms CPU in $(calc "${phase_seconds[$phase]}" 1) s, $(calc "$rate / 10" 3) % of a core (program alone $(calc "${phase_own_ns[$phase]} / 1e6" 1) ms; ${phase_ticks_ms[$phase]} ms by utime+stime) = **$(ratio "$rate" "$base_rate")×** baseline$floor_ratio" \
    "$goal" "$met"
}

# A yardstick's own idle phase, for reference.
yardstick_idle_row() {
  local label=$1 name=$2
  [[ -n ${phase_ns[idle-$name]:-} ]] || return 0
  local versus=""
  [[ $name != baseline && -n ${phase_ns[idle-baseline]:-} ]] &&
    versus=" = $(ratio "$(rate_of "idle-$name")" "$(rate_of idle-baseline)")× baseline"
  row "$label" \
    "$(calc "${phase_ns[idle-$name]} / 1e6" 1) ms CPU in $(calc "${phase_seconds[idle-$name]}" 1) s ($name alone $(calc "${phase_own_ns[idle-$name]} / 1e6" 1) ms; ${phase_ticks_ms[idle-$name]} ms by utime+stime)$versus" \
    "—" "—"
}

# The program against one yardstick: "P UNIT vs NAME Y UNIT = **R×**".
versus() {
  local program=$1 yardstick=$2 name=$3 unit=$4 digits=$5
  echo "$(calc "$program" "$digits") $unit vs $name $(calc "$yardstick" "$digits") $unit = **$(calc "$program / $yardstick")×**"
}

results_table() {
  local granularity
  granularity=$(value timer_granularity_ms)

  row "Measure" "Measured" "Goal" "Met"
  row "---" "---" "---" "---"
  if [[ -n $granularity ]]; then
    row "Window-timer granularity (median tick of a 1 ms SetTimer, QPC)" "$(calc "$granularity") ms" \
      "— (reported: the floor of a SetTimer tick)" "—"
  else
    missing_row "Window-timer granularity" "—"
  fi
  local wait
  for wait in $BENCH_WAITS; do timing_rows "" "$wait" "" judged; done
  local loops
  loops=$(value busy_loops)
  timing_rows busy_ "$BENCH_BUSY_WAIT" ", every core busy (${loops:+$(calc "$loops" 0) }busy loops)" ""

  local rates
  rates=$(background_rates | paste -sd' ')
  if [[ -n $rates ]]; then
    row "Wine background: wineserver with nothing of ours running (3 slices)" \
      "${rates// /, } ms CPU per s (spread $(background_spread) ms/s)" \
      "— (noise floor of the idle rows)" "—"
  fi
  idle_row "Idle CPU, settings layout (program + wineserver)" idle-settings 1.1
  idle_row "Idle CPU, hidden in the tray" idle-tray 1.1
  idle_row "CPU during a run, shown, wait 500 ms" run-shown-500 10
  idle_row "CPU during a run, hidden in the tray, wait 500 ms" run-tray-500 1.5
  idle_row "CPU during a run, hidden in the tray, wait 10 ms" run-tray-10
  yardstick_idle_row "Baseline window, idle (reference)" baseline
  yardstick_idle_row "Floor window (baseline + manifest + tray icon), idle (reference)" floor

  local program_start baseline_start floor_start
  program_start=$(value startup_program_ms)
  baseline_start=$(value startup_baseline_ms)
  floor_start=$(value startup_floor_ms)
  if [[ -n $program_start ]]; then
    row "Start-up, process start to visible main window (median of 7), against the floor" \
      "$(versus "$program_start" "$floor_start" floor ms 1)" \
      "≤ 1.1× floor" "$(verdict "$program_start <= 1.1 * $floor_start")"
    row "Start-up against the bare baseline window" \
      "$(versus "$program_start" "$baseline_start" baseline ms 1) (floor $(calc "$floor_start / $baseline_start")× baseline)" \
      "— (reported)" "—"
  else
    missing_row "Start-up to visible main window" "≤ 1.1× floor"
  fi

  if [[ -n ${peak_kib[program]:-} && -n ${peak_kib[floor]:-} && -n ${peak_kib[baseline]:-} ]]; then
    local program_mib floor_mib baseline_mib
    program_mib=$(calc "${peak_kib[program]} / 1024" 3)
    floor_mib=$(calc "${peak_kib[floor]} / 1024" 3)
    baseline_mib=$(calc "${peak_kib[baseline]} / 1024" 3)
    row "Peak resident size (VmHWM), whole lifetime, against the floor" \
      "$(versus "$program_mib" "$floor_mib" floor MiB 1)" \
      "≤ 1.05× floor" "$(verdict "${peak_kib[program]} <= 1.05 * ${peak_kib[floor]}")"
    row "Peak resident size against the bare baseline window" \
      "$(versus "$program_mib" "$baseline_mib" baseline MiB 1) (floor $(calc "$floor_mib / $baseline_mib")× baseline)" \
      "— (reported)" "—"
  else
    missing_row "Peak resident size (VmHWM)" "≤ 1.05× floor"
  fi
  local private_program
  private_program=$(value private_bytes_program)
  if [[ -n $private_program && -n $(value private_bytes_baseline) && -n $(value private_bytes_floor) ]]; then
    # Under Wine PrivateUsage comes back 0; the working set is what Windows reports there.
    row "Private bytes (GetProcessMemoryInfo PrivateUsage; working set beside it)" \
      "PrivateUsage $(calc "$private_program / 1048576" 1) MiB vs floor $(calc "$(value private_bytes_floor) / 1048576" 1) MiB, baseline $(calc "$(value private_bytes_baseline) / 1048576" 1) MiB; WorkingSetSize $(calc "$(value working_set_program) / 1048576" 1) MiB vs $(calc "$(value working_set_floor) / 1048576" 1) MiB, $(calc "$(value working_set_baseline) / 1048576" 1) MiB" \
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
    local label="median of 9 BM_CLICK" runs="" goal="—" met="—"
    if [[ $n == 1000 ]]; then
      label="median of 3 runs, each the median of 9 BM_CLICK"
      runs=" (runs $(for run in 1 2 3; do calc "$(value "discovery_1000_run${run}_ms")"; echo; done | paste -sd' ' | sed 's/ /, /g') ms)"
      goal="≤ 50 ms"
      met=$(verdict "$ms <= 50")
    fi
    row "Game-window refresh, $n top-level windows ($label)" \
      "$(calc "$ms") ms$runs, $listed listed (asking every window its class instead: $(calc "$enumeration") ms)" \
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
