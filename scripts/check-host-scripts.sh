#!/usr/bin/env bash
# Plays every app/*.script with the host alone at one screen size, as a user runs it (a fresh writable
# folder each, --exit-after-script, --new-account where the script's header asks for it), and checks that
# each ends with status 0 and that its trace holds no line of kind "error" (a missing picture, sheet, frame,
# file or layout among them). A script whose header says "# Not at: SIZE ..." is not played at those sizes.
# Usage: scripts/check-host-scripts.sh path/to/lumivane-host WIDTHxHEIGHT
set -uo pipefail
cd "$(dirname "$0")/.."

host=${1:?usage: $0 path/to/lumivane-host WIDTHxHEIGHT}
size=${2:?usage: $0 path/to/lumivane-host WIDTHxHEIGHT}

work=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-host-scripts-XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
for script in app/*.script; do
    name=$(basename "$script" .script)
    # A script's header may name the sizes it cannot reach ("# Not at: 1024x768 ..."), with its reason.
    if grep -qE "^# Not at:.*\b$size\b" "$script"; then
        continue
    fi
    options=(--fast --exit-after-script --fresh --data "$work/$name" --script "$script" --size "$size")
    grep -q -- "--new-account" "$script" && options+=(--new-account)
    status=0
    "$host" "${options[@]}" >"$work/$name.trace" 2>&1 || status=$?
    errors=$(grep -E '^\[ *[0-9.]+\] error ' "$work/$name.trace" || true)
    if [[ $status != 0 || -n $errors ]]; then
        failed=1
        echo "$name at $size: status $status" >&2
        [[ -n $errors ]] && echo "$errors" | sort | uniq -c | head -10 >&2
        grep -E "gave up|stopped" "$work/$name.trace" | tail -3 >&2
    fi
done
exit $failed
