#!/usr/bin/env bash
# Measures the program under Wine in a private Xvfb against window programs and a timer probe of
# ours: key timing, idle CPU, start-up, memory, size and game-window discovery. Writes
# bench/results/latest.md and bench/results/key-timing.png and prints the table.
#   bench/run.sh
# BENCH_IDLE_SECONDS shortens the idle phases (default 30) when trying changes out.
set -uo pipefail

bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$bench")
build="$repo/build/bench"
data="$build/bench-data"
results="$bench/results"
idle_seconds=${BENCH_IDLE_SECONDS:-30}
started=$(date +%s)
# Other work on the machine shows in every number here; the table names the load it ran under.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

fail() {
  echo "bench: $*" >&2
  exit 1
}

"$repo/scripts/install-deps.sh" build windows display || fail "cannot install the build tools"
if ! command -v gnuplot >/dev/null; then
  echo "Installing: gnuplot-nox"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo_cmd[@]}" apt-get update -qq ||
    ! "${sudo_cmd[@]}" apt-get install -y -qq gnuplot-nox >/dev/null; then
    fail "cannot install gnuplot"
  fi
fi

mkdir -p "$data" "$results"
echo "bench: building in $build"
{
  cmake -S "$repo" -B "$build" -G Ninja --toolchain "$repo/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release && cmake --build "$build" --target bench_runner
} >"$data/build.log" 2>&1 || {
  tail -30 "$data/build.log" >&2
  fail "build failed (log in $data/build.log)"
}

# shellcheck source=../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
# shellcheck source=lib/proc_usage.sh
source "$bench/lib/proc_usage.sh"
# shellcheck source=lib/results_table.sh
source "$bench/lib/results_table.sh"

trap wine_session_stop EXIT
wine_prefix_ready "$build/wine-prefix" || fail "cannot prepare the Wine prefix"
xvfb_start || fail "cannot start Xvfb"
wine_session_start || fail "cannot start wineserver"

declare -A phase_begin=() phase_begin_time=()
errors=()
rm -f "$data"/keys-*.dat

# One line of the runner's output (formats in bench/runner/report.h). Marks are sampled at once:
# the runner keeps the state for half a second after an end mark, no longer.
handle_line() {
  local kind phase edge process
  read -r kind phase edge process <<<"$1"
  case $kind in
    MARK)
      if [[ $edge == at ]]; then
        peak_kib[${phase#memory-}]=$(peak_resident_kib "$process")
        return
      fi
      local sample
      sample=$(cpu_sample "$process")
      if [[ -z $sample ]]; then
        errors+=("$phase: no process matching $process to sample")
      elif [[ $edge == begin ]]; then
        phase_begin[$phase]=$sample
        phase_begin_time[$phase]=$EPOCHREALTIME
      elif [[ -n ${phase_begin[$phase]:-} ]]; then
        local ticks0 ns0 own0 ticks1 ns1 own1
        read -r ticks0 ns0 own0 <<<"${phase_begin[$phase]}"
        read -r ticks1 ns1 own1 <<<"$sample"
        phase_ns[$phase]=$((ns1 - ns0))
        phase_own_ns[$phase]=$((own1 - own0))
        phase_ticks_ms[$phase]=$(((ticks1 - ticks0) * BENCH_CLOCK_TICK_MS))
        phase_seconds[$phase]=$(calc "$EPOCHREALTIME - ${phase_begin_time[$phase]}" 3)
      fi
      ;;
    RESULT) result[$phase]=$edge ;;
    KEY)
      # series wait index seconds interval-error drift
      local point
      read -r _ _ _ point <<<"$1"
      echo "$point" >>"$data/keys-$phase-$edge.dat"
      ;;
    PHASE) echo "bench: measuring $phase" ;;
    ERROR) errors+=("${1#ERROR }") ;;
  esac
}

# The Windows side ends its children through a job object; the trap ends the rest with the
# wineserver. The time-out covers a runner that hangs.
: >"$data/runner.log"
while IFS= read -r line; do
  line=${line%$'\r'}
  echo "$line" >>"$data/runner.log"
  handle_line "$line"
done < <(timeout -k 10 720 wine "$build/bench/bench_runner.exe" --idle-seconds "$idle_seconds" \
  2>"$data/runner.stderr")
wait $! || errors+=("runner exited with status $? (stderr in $data/runner.stderr)")

exe_bytes=$(stat -c %s "$build/src/shell/MorvekYandor.exe" 2>/dev/null || true)

gnuplot -e "data='$data'; out='$results/key-timing.png'; waits='$BENCH_WAITS'; busy_wait='$BENCH_BUSY_WAIT'" \
  "$bench/key_timing.gp" 2>"$data/gnuplot.log" || errors+=("gnuplot failed: $(<"$data/gnuplot.log")")

{
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, Wine $(wine --version 2>/dev/null |
    sed 's/^wine-//'), commit $(git -C "$repo" rev-parse --short HEAD 2>/dev/null)$(
    git -C "$repo" diff --quiet HEAD -- . ':!bench/results' 2>/dev/null || echo ' with local changes'), idle phases ${idle_seconds} s,"
  echo "load average $load_before before and $(cut -d' ' -f1-3 /proc/loadavg) after the run."
  echo
  results_table
  if [[ ${#errors[@]} -gt 0 ]]; then
    echo
    echo "Errors:"
    printf -- '- %s\n' "${errors[@]}"
  fi
} >"$results/latest.md"

cat "$results/latest.md"
echo
echo "bench: done in $(($(date +%s) - started)) s; $results/latest.md, $results/key-timing.png"
[[ ${#errors[@]} -eq 0 ]]
