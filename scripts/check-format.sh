#!/usr/bin/env bash
# Checks that the C++ files a change touches keep the house style (.clang-format): by default the files
# changed in the working tree against HEAD (staged, unstaged and new), or those changed since BASE.
# Usage: scripts/check-format.sh [BASE]      (--fix rewrites them in place)
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
base=""
for arg in "$@"; do
  case "$arg" in
    --fix) fix=1 ;;
    -h|--help) sed -n '2,4p' "$0"; exit 0 ;;
    *) base="$arg" ;;
  esac
done
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed"; exit 2; }

if [[ -n "$base" ]]; then
  changed=$(git diff --name-only --diff-filter=AM "$base" -- '*.h' '*.cpp' '*.cc')
else
  changed=$( (git diff --name-only --diff-filter=AM HEAD -- '*.h' '*.cpp' '*.cc';
              git ls-files --others --exclude-standard -- '*.h' '*.cpp' '*.cc') | sort -u)
fi

bad=0
for file in $changed; do
  [[ -f "$file" ]] || continue
  if [[ "$fix" == 1 ]]; then
    clang-format -i --style=file "$file"
  elif ! clang-format --style=file --dry-run --Werror "$file" 2>/dev/null; then
    echo "check-format: $file does not keep the house style (scripts/check-format.sh --fix ${base:+$base })"
    bad=$((bad + 1))
  fi
done
[[ "$bad" == 0 ]] || exit 1
echo "check-format: the changed files keep the house style"
