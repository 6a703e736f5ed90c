#!/usr/bin/env bash
# Builds the libFuzzer targets (library instrumented too) and runs each for SECONDS on a corpus seeded from
# Resources/, then reports each target's coverage; fails when a target finds a fault or does not run.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: $0 SECONDS   (each target runs that long)"; }
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  ''|*[!0-9]*) usage >&2; exit 2 ;;
esac
seconds="$1"

scripts/install-deps.sh --with-fuzz

jobs="${LUMIVANE_BUILD_JOBS:-$(nproc)}"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

build=build/fuzz
work="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$work" "$artifacts"

# LeakSanitizer cannot run everywhere (it needs ptrace); probe it once instead of failing every target.
leaks=1
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
printf 'int main() { return 0; }\n' > "$probe_dir/probe.c"
if clang -fsanitize=address "$probe_dir/probe.c" -o "$probe_dir/probe" 2>/dev/null &&
   ! ASAN_OPTIONS=detect_leaks=1 "$probe_dir/probe" >/dev/null 2>&1; then
  leaks=0
  echo "fuzz.sh: LeakSanitizer does not work here; running without leak detection"
fi

# Seeds: the target's checked-in corpus and the game's own files of the kind it reads (small ones only,
# so every run starts quickly).
small_files() { find "$@" -type f -size -64k 2>/dev/null | sort; }
seed() {
  local target="$1" dir="$work/$1" file i=0
  mkdir -p "$dir"
  if [ -d "tests/fuzz/corpus/$target" ]; then cp -f "tests/fuzz/corpus/$target"/* "$dir"/ 2>/dev/null || true; fi
  case "$target" in
    tmx_map)
      while IFS= read -r file; do cp -f "$file" "$dir/res-$(basename "$file")"; done < <(small_files Resources -name '*.tmx')
      ;;
    json_dict_codec)
      while IFS= read -r file; do
        cp -f "$file" "$dir/res-$i.json"; i=$((i + 1))
      done < <(small_files Resources tools/data -name '*.json')
      ;;
    unzip_archive)
      # First byte 1 or 2: "name\ncontent" entries (split by "\n--\n") that the target packs itself.
      while IFS= read -r file; do
        { printf '\001%s\n' "${file#Resources/}"; head -c 2048 "$file"; printf '\n--\nfolder/\n'; } > "$dir/res-$i"
        i=$((i + 1))
      done < <(small_files Resources -name '*.plist' | head -n 8)
      ;;
    color_ttf_markup)
      printf '\120<o>255,0,0</o>red<reset> white <b>skipped</b>' > "$dir/seed-colours"
      printf '\010a very long line that wraps at every character <o>1,2,3' > "$dir/seed-wrap"
      printf '\200< not a tag <o>9,9,9</o>\r\nnext' > "$dir/seed-open"
      while IFS= read -r file; do
        { printf '\100'; head -c 1024 "$file"; } > "$dir/res-$i"; i=$((i + 1))
      done < <(small_files Resources -name '*.md')
      ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=${leaks}${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
failed=0
report=()
for binary in "$build"/fuzz_*; do
  [ -x "$binary" ] || continue
  name="$(basename "$binary")"
  target="${name#fuzz_}"
  seed "$target"
  log="$build/$name.log"
  echo "fuzz.sh: $name for ${seconds}s"
  if "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$target-" "$work/$target" > "$log" 2>&1; then
    status=ok
  else
    status="FAILED (see $log)"
    failed=1
    tail -n 40 "$log" >&2
  fi
  last="$(grep -E 'cov: [0-9]+' "$log" | tail -n 1 || true)"
  cov="$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<< "$last")"
  ft="$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<< "$last")"
  runs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)"
  report+=("$(printf '%-24s edges %-6s features %-7s inputs run %-9s %s' "$name" "${cov:-?}" "${ft:-?}" "${runs:-?}" "$status")")
  [ -n "$cov" ] || { failed=1; echo "fuzz.sh: $name reported no coverage" >&2; }
done

[ "${#report[@]}" -gt 0 ] || { echo "fuzz.sh: no fuzz targets were built" >&2; exit 1; }
echo "fuzz.sh: coverage (edges of the library and the target together)"
printf '  %s\n' "${report[@]}"
exit "$failed"
