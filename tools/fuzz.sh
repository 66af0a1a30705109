#!/usr/bin/env bash
# Runs one fuzz target for a while:  tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# Builds the fuzzing build when needed (build-fuzz/: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, all of our code instrumented for the engine), fuzzes from the
# checked-in corpus tests/fuzz/corpus/TARGET/, then merges every new input that reaches
# code the corpus did not into that corpus (PTUI_FUZZ_MERGE=0 keeps the tree as it is).
# An input that crashes is kept under build-fuzz/fuzz-crashes/TARGET/ and named at the end;
# once its fault is mended it belongs in the corpus as well.
#
#   tools/fuzz.sh ini 60
#   tools/fuzz.sh layout 600 -jobs=4 -workers=4
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  echo "targets: $(ls tests/fuzz/*Fuzz.cpp | sed 's|.*/||; s|Fuzz.cpp||' | tr '\n' ' ')" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
[ -f "tests/fuzz/${target}Fuzz.cpp" ] || { echo "fuzz: no target $target" >&2; exit 2; }
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (setup.sh installs it)" >&2; exit 1; }

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ptui-ccache}"
build="${PTUI_FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DPTUI_SANITIZE=ON -DPTUI_FUZZ_COVERAGE=ON -DPTUI_BENCH=OFF >/dev/null
cmake --build "$build" -j "${PTUI_JOBS:-$(nproc)}" --target "fuzz_$target"

corpus="$PWD/tests/fuzz/corpus/$target"
work="$PWD/$build/fuzz-work/$target"
crashes="$PWD/$build/fuzz-crashes/$target"
mkdir -p "$work" "$crashes"
# The data roots of runs that crash stay behind; each run of this script gathers them in a
# folder of its own and empties only that one, so several targets can be fuzzed at once.
mkdir -p "$PWD/$build/fuzz-roots"
PTUI_FUZZ_TMPDIR="$(mktemp -d "$PWD/$build/fuzz-roots/$target.XXXXXX")"
export PTUI_FUZZ_TMPDIR
trap 'rm -rf "$PTUI_FUZZ_TMPDIR"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

echo "== fuzzing $target for $seconds s"
status=0
(cd "$PWD/$build/bin" &&
  "./fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -malloc_limit_mb=1024 -max_len=65536 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$@" "$work" "$corpus") || status=$?

if [ "${PTUI_FUZZ_MERGE:-1}" != 0 ]; then
  before="$(ls "$corpus" | wc -l)"
  (cd "$PWD/$build/bin" && "./fuzz_$target" -merge=1 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$crashes/" "$corpus" "$work" >/dev/null 2>&1) || true
  echo "== corpus of $target: $before -> $(ls "$corpus" | wc -l) inputs"
fi
found="$(ls "$crashes" 2>/dev/null | wc -l)"
if [ "$found" -gt 0 ]; then
  echo "== inputs that crash $target (replay one: $build/bin/fuzz_$target FILE):"
  ls -1 "$crashes" | sed "s|^|  $crashes/|"
fi
exit "$status"
