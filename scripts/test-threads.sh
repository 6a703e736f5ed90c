#!/usr/bin/env bash
# Builds the test binary under ThreadSanitizer (the tsan preset) and runs the tests that use threads; any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Suites whose code runs on worker threads: the HTTP client and the request layer, the party socket, uploads,
# the event pumps, downloads and unzipping (configuration, photos, resource packs), the platform channel and
# native callbacks, the scripted channel platform and the Java side around it, the channel login scenes it
# answers, the scheduler's main-thread queue, the test servers, the party client and its room, the host's road
# (all of these at once). A new suite named after one of these (for example "PackDownloadTest" or "UnzipTest")
# is picked up without editing this list.
threaded='^([A-Za-z0-9_]+/)?([A-Za-z0-9_]*(HttpClient|ODSocket|Upload|EventPump|Download|Unzip|Thread)|PhotoDown|NativeCallbacks|PlatformChannel|ChannelPlatform|JavaSide|ChannelLogin|RequestLayer|Scheduler|SoundAndJavaBridge|GameServer|Party(Tran|SceneLayer|Logic)|RoadTest)[A-Za-z0-9_]*\.'

jobs="${LUMIVANE_BUILD_JOBS:-$(nproc)}"
cmake --preset tsan
# Only the test binary: the host, tools and benchmarks add nothing to this pass.
cmake --build --preset tsan -j "$jobs" --target lumivane_tests
# The tsan test preset sets TSAN_OPTIONS: stop at the first report, and the suppressions in tests/tsan.supp.
ctest --preset tsan -j 8 --output-on-failure --no-tests=error -R "$threaded"
