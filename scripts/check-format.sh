#!/usr/bin/env bash
# Checks that the C++ files keep the house style (.clang-format): by default the files changed in the
# working tree against HEAD (staged, unstaged and new), those changed since BASE, or with --all every
# tracked one (a ctest runs that).
# Usage: scripts/check-format.sh [--all | BASE]      (--fix rewrites them in place)
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
all=0
base=""
for arg in "$@"; do
  case "$arg" in
    --fix) fix=1 ;;
    --all) all=1 ;;
    -h|--help) sed -n '2,5p' "$0"; exit 0 ;;
    *) base="$arg" ;;
  esac
done
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed"; exit 2; }

if [[ "$all" == 1 ]]; then
  changed=$(git ls-files -- '*.h' '*.cpp' '*.cc')
elif [[ -n "$base" ]]; then
  changed=$(git diff --name-only --diff-filter=AM "$base" -- '*.h' '*.cpp' '*.cc')
else
  changed=$( (git diff --name-only --diff-filter=AM HEAD -- '*.h' '*.cpp' '*.cc';
              git ls-files --others --exclude-standard -- '*.h' '*.cpp' '*.cc') | sort -u)
fi

[[ -n "$changed" ]] || { echo "check-format: no C++ file to check"; exit 0; }
jobs=$(nproc 2>/dev/null || echo 4)
if [[ "$fix" == 1 ]]; then
  echo "$changed" | xargs -r -P "$jobs" -n 40 clang-format -i --style=file
  echo "check-format: rewrote $(echo "$changed" | wc -l) files in the house style"
  exit 0
fi
# Each batch prints only the names of its files that differ, one short line each, so batches do not mix.
bad=$(echo "$changed" | xargs -r -P "$jobs" -n 40 sh -c \
        'for f; do [ -f "$f" ] && ! clang-format --style=file --dry-run --Werror "$f" >/dev/null 2>&1 && echo "$f"; done; true' _ |
      sort)
if [[ -n "$bad" ]]; then
  for file in $bad; do
    echo "check-format: $file does not keep the house style (scripts/check-format.sh --fix ${base:+$base })"
  done
  exit 1
fi
echo "check-format: the $([[ "$all" == 1 ]] && echo tracked || echo changed) files keep the house style"
