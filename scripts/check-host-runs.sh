#!/usr/bin/env bash
# Plays the host program as a user runs it and checks how each run ends: --fresh on a folder holding
# someone's files is refused (status 2) and leaves every file; a script cut off by --seconds ends with
# status 1 and names its step; a second host on a folder in use stops at once with status 2, naming the
# folder and the first host's process, while the first plays on to its end; a script with a byte-order mark
# and CR LF line ends plays.
# Usage: scripts/check-host-runs.sh path/to/lumivane-host
set -euo pipefail
cd "$(dirname "$0")/.."

host=${1:?usage: $0 path/to/lumivane-host}
work=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-host-runs-XXXXXX")
first=""
trap '[[ -n $first ]] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    [[ -f ${2:-} ]] && tail -8 "$2" >&2
    exit 1
}

# Runs the host with the arguments; sets status and leaves its output in $work/out.
run() {
    status=0
    "$host" "$@" >"$work/out" 2>&1 || status=$?
}

# Someone's folder: --fresh refuses it and changes nothing.
mkdir -p "$work/project/src"
echo "mine" >"$work/project/README.md"
echo "int main() {}" >"$work/project/src/main.cpp"
before=$(cd "$work/project" && find . -printf '%p %s\n' | sort)
run --fast --seconds 1 --data "$work/project" --fresh
[[ $status == 2 ]] || fail "--fresh on someone's folder ended with status $status, not 2" "$work/out"
grep -q -- "--fresh will not empty $work/project" "$work/out" || fail "the refusal does not name the folder" "$work/out"
[[ $(cd "$work/project" && find . -printf '%p %s\n' | sort) == "$before" ]] || fail "--fresh changed someone's folder"

# A script cut off by the time limit.
printf 'wait-shown LoginMainWin\nwait-shown NoSuchWindow\n' >"$work/cut.script"
run --fast --seconds 5 --data "$work/cut" --script "$work/cut.script"
[[ $status == 1 ]] || fail "a script cut off by --seconds ended with status $status, not 1" "$work/out"
grep -q "the script did not finish: it was at line 2: wait-shown NoSuchWindow" "$work/out" ||
    fail "the trace does not say where the script was" "$work/out"

# A second host on a folder in use. The first plays in real time, so it is still there when the second comes.
printf '\xef\xbb\xbfwait-shown LoginMainWin\r\nwait 3\r\n' >"$work/bom.script"
"$host" --data "$work/shared" --fresh --script "$work/bom.script" --exit-after-script >"$work/first" 2>&1 &
first=$!
for _ in $(seq 100); do
    grep -q "writable folder" "$work/first" && break
    sleep 0.1
done
grep -q "writable folder" "$work/first" || fail "the first host did not start" "$work/first"
run --fast --seconds 30 --data "$work/shared" --fresh
[[ $status == 2 ]] || fail "a second host on a folder in use ended with status $status, not 2" "$work/out"
grep -q "the folder $work/shared is in use by another host (process $first)" "$work/out" ||
    fail "the second host does not name the folder and the first host's process" "$work/out"
status=0
wait "$first" || status=$?
first=""
[[ $status == 0 ]] || fail "the first host ended with status $status, not 0" "$work/first"
grep -q "script   finished: every step played (2)" "$work/first" ||
    fail "the script with a byte-order mark and CR LF did not play to its end" "$work/first"
