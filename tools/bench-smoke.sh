#!/usr/bin/env bash
# Runs each benchmark program once, as briefly as the benchmark library allows, to show that
# it still runs: it must exit cleanly, report no error and give at least one figure. Times
# are not looked at; the ratio goals are checked by running the programs themselves.
#
#   tools/bench-smoke.sh [-j JOBS] [-t SECONDS] PROGRAM|FOLDER...
#
# A folder stands for every bench_* program in it. Programs run side by side (JOBS, the
# number of processors unless told); each gets SECONDS (300 unless told) before it counts as
# hung. Fails naming every program that aborted, reported an error or gave no figure.
# PTUI_BENCH_SMOKE=1 is set for the programs, so a benchmark whose goal needs big sizes can
# run only its smallest one here.
set -euo pipefail

jobs="$(nproc)"
limit=300
while getopts "j:t:" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    t) limit="$OPTARG" ;;
    *) echo "usage: $0 [-j JOBS] [-t SECONDS] PROGRAM|FOLDER..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

programs=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    for p in "$arg"/bench_*; do
      [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
    done
  else
    programs+=("$arg")
  fi
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "bench-smoke: no benchmark programs in: $*" >&2
  exit 2
fi

# The shortest measuring time the installed library takes: a number of seconds up to 1.7,
# a number of iterations ("1x") from 1.8 on.
min_time="${PTUI_BENCH_MIN_TIME:-}"
if [ -z "$min_time" ]; then
  min_time=0.000001
  version="$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || true)"
  if [ -n "$version" ] && dpkg --compare-versions "$version" ge 1.8; then min_time=1x; fi
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One program: its console output and JSON report in the work folder, then one verdict line
# in <name>.verdict ("ok" or what went wrong).
run_one() {
  local program="$1" name out verdict status count
  name="$(basename "$program")"
  out="$work/$name"
  status=0
  PTUI_BENCH_SMOKE=1 timeout --kill-after=10 "$limit" "$program" \
    --benchmark_min_time="$min_time" --benchmark_out="$out.json" --benchmark_out_format=json \
    >"$out.log" 2>&1 </dev/null || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    verdict="hung (stopped after $limit s)"
  elif [ "$status" -gt 128 ]; then
    verdict="aborted (signal $((status - 128)))"
  elif [ "$status" -ne 0 ]; then
    verdict="exited with status $status"
  elif [ ! -s "$out.json" ]; then
    verdict="gave no figure (no report written)"
  elif grep -q '"error_occurred": *true' "$out.json"; then
    verdict="reported an error: $(grep -o '"error_message": *"[^"]*"' "$out.json" | head -1 |
      sed 's/"error_message": *//')"
  else
    count="$(grep -c '"run_type":' "$out.json" || true)"
    if [ "$count" -eq 0 ]; then verdict="gave no figure (no benchmark ran)"; else verdict=ok; fi
  fi
  echo "$verdict" >"$out.verdict"
}
export -f run_one
export work limit min_time

# The shell's own note of a program killed by a signal stays out: the verdict tells it.
printf '%s\0' "${programs[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'run_one "$1" 2>/dev/null' _

failed=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  verdict="$(cat "$work/$name.verdict" 2>/dev/null || echo "did not run")"
  if [ "$verdict" != ok ]; then
    failed=$((failed + 1))
    echo "bench-smoke: $name $verdict"
    tail -n 5 "$work/$name.log" 2>/dev/null | sed 's/^/    /'
  fi
done
if [ "$failed" -gt 0 ]; then
  echo "bench-smoke: $failed of ${#programs[@]} benchmark programs failed"
  exit 1
fi
echo "bench-smoke: all ${#programs[@]} benchmark programs ran"
