#!/usr/bin/env bash
# Builds and runs every test, then the platform and module tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ptui-ccache}"
jobs="$(nproc)"

echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

echo "== tests under sanitizers"
cmake -S . -B build-asan -G Ninja -DPTUI_SANITIZE=ON -DPTUI_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
