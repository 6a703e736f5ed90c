#!/usr/bin/env bash
# Plays the host's default script against its bundled server and checks the trace: the returning player
# reaches the own club, the club shows its main screen (ViewMain) over the map and the heartbeat's horn
# broadcast (ScrollLabelTTF), and the trace names the item layer with its furniture.
# Usage: scripts/check-host-trace.sh path/to/lumivane-host
set -euo pipefail
cd "$(dirname "$0")/.."

host=${1:?usage: $0 path/to/lumivane-host}
trace=$("$host" --script app/returning-player.script --fast --seconds 120 2>&1) || {
    echo "the host failed:" >&2
    echo "$trace" | tail -20 >&2
    exit 1
}
# The windows the club scene opened, up to the next scene.
club=$(echo "$trace" | awk '/scene +entered GameScene/ {inClub = 1; next} /scene +entered/ {inClub = 0} inClub && /window +opened/')
if [[ -z "$club" ]]; then
    echo "the club scene was never entered:" >&2
    echo "$trace" | grep -E "scene|window|stopped" | tail -20 >&2
    exit 1
fi
# The bundled heartbeat brings a horn broadcast, which scrolls over the club.
for window in MapRootLayer ViewMain ScrollLabelTTF; do
    if ! echo "$club" | grep -qE "window +opened $window\$"; then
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
