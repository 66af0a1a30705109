#!/usr/bin/env bash
# Checks that every C and C++ source of the tree is formatted as .clang-format says, and
# lists the files clang-format would change. Changes nothing; `clang-format -i FILE` does.
set -euo pipefail
cd "$(dirname "$0")/.."

FORMAT="${CLANG_FORMAT:-clang-format}"
command -v "$FORMAT" >/dev/null || { echo "format-check: $FORMAT not found (setup.sh installs it)" >&2; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
    '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inl' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  mapfile -t files < <(find apps bench platform sim src tests tools -type f \
    \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) | sort)
fi

# clang-format names each file it would change in its diagnostics ("path:line:col: error:");
# each batch filters its own diagnostics, so batches running side by side never mix lines.
export FORMAT
changed="$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 16 -P "$(nproc)" sh -c '"$FORMAT" --style=file --dry-run --Werror "$@" 2>&1 >/dev/null |
    sed -n "s/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: code should be clang-formatted.*/\1/p" | sort -u' _ |
  sort -u)"

if [ -n "$changed" ]; then
  count="$(printf '%s\n' "$changed" | wc -l)"
  echo "format-check: $count of ${#files[@]} files are not formatted as .clang-format says:"
  printf '%s\n' "$changed" | sed 's/^/  /'
  echo "format-check: run clang-format -i on them ($("$FORMAT" --version))"
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
