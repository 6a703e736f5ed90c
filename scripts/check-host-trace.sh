#!/usr/bin/env bash
# Plays the host's default script against its bundled server in a fresh writable folder of its own and checks
# the trace: a first install is offered the packs, the returning player reaches the own club, the club shows
# its main screen (ViewMain) over the map, the tip guide of a first visit (Guide) and the heartbeat's horn
# broadcast (ScrollLabelTTF), and the trace names the item layer with its furniture and holds no line of kind
# "error". Then a script that gives up must stop the host with status 1, and a finished one with
# --exit-after-script with 0.
# Usage: scripts/check-host-trace.sh path/to/lumivane-host
set -euo pipefail
cd "$(dirname "$0")/.."

host=${1:?usage: $0 path/to/lumivane-host}
data=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-host-check-XXXXXX")
trap 'rm -rf "$data"' EXIT
echo "stale" >"$data/UserDefault.xml"
touch "$data/.lumivane-host"  # an earlier run's folder, which --fresh may empty

trace=$("$host" --script app/returning-player.script --fast --seconds 120 --data "$data" --fresh 2>&1) || {
    echo "the host failed:" >&2
    echo "$trace" | tail -20 >&2
    exit 1
}
# A missing picture, sheet, frame, file or layout is a line of kind "error".
if errors=$(echo "$trace" | grep -E '^\[ *[0-9.]+\] error '); then
    echo "the trace holds errors:" >&2
    echo "$errors" | sort | uniq -c | head -20 >&2
    exit 1
fi
if [[ -e "$data/UserDefault.xml" ]] && grep -q stale "$data/UserDefault.xml"; then
    echo "--fresh left the writable folder as it was" >&2
    exit 1
fi
if ! echo "$trace" | grep -qE "script +line [0-9]+: tap-if LoadingForUpdate on_btn_Update$"; then
    echo "a fresh writable folder was offered no packs:" >&2
    echo "$trace" | grep -E "script|window|stopped" | tail -20 >&2
    exit 1
fi
# The windows the club scene opened, up to the next scene.
club=$(echo "$trace" | awk '/scene +entered GameScene/ {inClub = 1; next} /scene +entered/ {inClub = 0} inClub && /window +opened/')
if [[ -z "$club" ]]; then
    echo "the club scene was never entered:" >&2
    echo "$trace" | grep -E "scene|window|stopped" | tail -20 >&2
    exit 1
fi
# The bundled heartbeat brings a horn broadcast, which scrolls over the club.
for window in MapRootLayer ViewMain Guide ScrollLabelTTF; do
    if ! echo "$club" | grep -qE "window +opened $window( |\$)"; then
        echo "the club did not open $window; its windows were:" >&2
        echo "$club" >&2
        exit 1
    fi
done
if ! echo "$trace" | grep -qE "club +ItemObjectLayer: [1-9][0-9]* furniture; "; then
    echo "the trace names no item layer with furniture:" >&2
    echo "$trace" | grep -E "scene|window|club|stopped" | tail -20 >&2
    exit 1
fi

# The exit status follows the script: 1 when a step gives up, 0 when --exit-after-script sees it finish.
printf 'wait-shown LoginMainWin\ntap LoginMainWin on_btn_NoSuchButton\n' >"$data/stuck.script"
status=0
"$host" --script "$data/stuck.script" --fast --data "$data" >"$data/stuck.trace" 2>&1 || status=$?
if [[ $status != 1 ]]; then
    echo "a script that gave up ended the host with status $status, not 1:" >&2
    tail -5 "$data/stuck.trace" >&2
    exit 1
fi
printf 'wait-shown LoginMainWin\n' >"$data/short.script"
status=0
"$host" --script "$data/short.script" --fast --data "$data" --exit-after-script >"$data/short.trace" 2>&1 || status=$?
if [[ $status != 0 ]] || ! grep -q "stopped: the script has finished" "$data/short.trace"; then
    echo "a finished script with --exit-after-script ended the host with status $status:" >&2
    tail -5 "$data/short.trace" >&2
    exit 1
fi
