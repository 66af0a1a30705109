#!/usr/bin/env bash
# Builds and runs every test (the fuzz targets' corpus replays among them), then the
# platform and module tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# built with clang when it is installed (so both compilers build the tree with warnings as
# errors, and the fuzz targets link the fuzzing engine), then builds the release build the
# benchmarks are measured in and runs each benchmark program once (they must run and give
# their figures; their times are not looked at), then checks the formatting.
set -euo pipefail
cd "$(dirname "$0")"

# CPU seconds (user + system) of every finished child process so far, in $cpu. The builtin
# writes to a file because a pipe or a command substitution would run it in a fresh subshell,
# which has no children yet.
cpu_file="$(mktemp)"
trap 'rm -f "$cpu_file"' EXIT
read_cpu() {
  times >"$cpu_file"
  cpu=$(tail -1 "$cpu_file" | awk '{
    s = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] }
    printf "%d", s
  }')
}
start=$SECONDS
phase_start=$SECONDS
read_cpu
phase_cpu=$cpu
phase() {
  read_cpu
  echo "== $1 done in $((SECONDS - phase_start)) s, $((cpu - phase_cpu)) s of CPU"
  phase_start=$SECONDS
  phase_cpu=$cpu
}

./setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ptui-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
jobs="$(nproc)"
phase "setup and build"

echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
phase "tests"

echo "== tests under sanitizers"
compilers=()
if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  want="$(command -v clang++)"
else
  want="$(command -v c++ || true)"
fi
# A build folder configured with another compiler is configured afresh.
if [ -f build-asan/CMakeCache.txt ]; then
  have="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build-asan/CMakeCache.txt)"
  if [ -n "$want" ] && [ "$(readlink -f "$have")" != "$(readlink -f "$want")" ]; then
    rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles
  fi
fi
cmake -S . -B build-asan -G Ninja -DPTUI_SANITIZE=ON -DPTUI_BENCH=OFF "${compilers[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
phase "sanitizer build"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
phase "tests under sanitizers"

echo "== release build"
# Only the benchmarks and what they need: the tests already ran in the other two builds.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPTUI_TESTS=OFF >/dev/null
cmake --build build-release -j "$jobs" --target benchmarks
phase "release build"

echo "== benchmark smoke pass"
tools/bench-smoke.sh -j "$jobs" build-release/bin
phase "benchmark smoke pass"

echo "== format"
tools/format-check.sh
phase "format check"
read_cpu
echo "== all done in $((SECONDS - start)) s, $cpu s of CPU"
