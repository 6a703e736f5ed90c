#!/usr/bin/env bash
# Builds the default preset and runs the desktop host; every argument goes to the host (try --help).
# Without a --script the host plays the default one (app/returning-player.script). The game's files go to
# ~/.lumivane (or $XDG_DATA_HOME/lumivane), shared by every clone and run: --data DIR --fresh starts afresh.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh >&2
cmake --preset default >&2
cmake --build --preset default --target lumivane-host -j "${LUMIVANE_BUILD_JOBS:-$(nproc)}" >&2
args=("$@")
has_script=0
for a in "$@"; do [[ "$a" == "--script" ]] && has_script=1; done
if [[ $has_script == 0 ]]; then args=(--script app/returning-player.script "${args[@]}"); fi
exec build/default/lumivane-host "${args[@]}"
