#!/usr/bin/env bash
# Builds the default preset and runs the desktop host; every argument goes to the host (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh >&2
cmake --preset default >&2
cmake --build --preset default --target lumivane-host -j "${LUMIVANE_BUILD_JOBS:-$(nproc)}" >&2
exec build/default/lumivane-host "$@"
