#!/usr/bin/env bash
# Builds the sanitize preset (ASan + UBSan, warnings as errors) and runs every test, the layering check
# (scripts/check-layers.sh) among them; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# LeakSanitizer cannot run everywhere (it needs ptrace); probe it once instead of failing every test.
leaks=1
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
printf 'int main() { return 0; }\n' > "$probe_dir/probe.cpp"
if g++ -fsanitize=address "$probe_dir/probe.cpp" -o "$probe_dir/probe" 2>/dev/null; then
  if ! ASAN_OPTIONS=detect_leaks=1 "$probe_dir/probe" >/dev/null 2>&1; then
    leaks=0
    echo "test.sh: LeakSanitizer does not work here; running without leak detection"
  fi
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=${leaks}${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

jobs="${LUMIVANE_BUILD_JOBS:-$(nproc)}"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j 8 --output-on-failure --no-tests=error
