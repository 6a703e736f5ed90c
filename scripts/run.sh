#!/usr/bin/env bash
# Builds the default preset and runs the desktop host; every argument goes to the host (try --help).
# Without a --script the host plays the default one (app/returning-player.script). The game's files go to
# ~/.lumivane (or $XDG_DATA_HOME/lumivane), shared by every clone and run: --data DIR --fresh starts afresh.
# A relative --data means the folder this was called from; a relative --script too, when the file is there
# (else the checkout's, as app/club-menus.script).
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."

# The build runs on LUMIVANE_BUILD_JOBS cores (default: all of them).
scripts/install-deps.sh >&2
cmake --preset default >&2
cmake --build --preset default --target lumivane-host -j "${LUMIVANE_BUILD_JOBS:-$(nproc)}" >&2
args=()
has_script=0
after=""
for a in "$@"; do
    if [[ "$a" != /* ]]; then
        if [[ $after == --data ]] || [[ $after == --script && -e "$caller/$a" ]]; then a="$caller/$a"; fi
    fi
    after=$a
    [[ "$a" == --script ]] && has_script=1
    args+=("$a")
done
if [[ $has_script == 0 ]]; then args=(--script app/returning-player.script "${args[@]}"); fi
exec build/default/lumivane-host "${args[@]}"
