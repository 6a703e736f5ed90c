#!/usr/bin/env bash
# Checks that the engine's folders include only downward, that engine/ and platform/ never reach the game, and
# that the request layer (Classes/net) includes no window or feature subsystem.
#
# Layer order, lowest first (a folder may include its own files and any folder before it):
#   core < io < input < scene < actions < ui < layout
# platform/ may include engine/ and itself; neither engine/ nor platform/ may include Classes/, app/, tools/
# or tests/. Both include forms are checked; an angle include that names no file of the repository is a system
# header and left to the compiler.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(core io input scene actions ui layout)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failures=0
fail() { echo "check-layers: $1"; failures=$((failures + 1)); }

# An engine folder that is not in the order above is itself a failure: it has no place in the layering.
for dir in engine/*/; do
  name="$(basename "$dir")"
  [[ -n "${rank[$name]:-}" ]] || fail "engine/$name is not a known layer (add it to the order in scripts/check-layers.sh)"
done
for file in engine/*; do
  if [[ -f "$file" ]]; then fail "$file lies outside the layer folders"; fi
done

while IFS= read -r file; do
  dir="$(dirname "$file")"
  from_layer=""
  if [[ "$file" == engine/* ]]; then
    from_layer="${file#engine/}"
    from_layer="${from_layer%%/*}"
  fi
  while IFS= read -r line; do
    number="${line%%:*}"
    if [[ "${line#*:}" =~ \"([^\"]+)\" ]]; then
      quoted=1
    elif [[ "${line#*:}" =~ \<([^\>]+)\> ]]; then
      quoted=0
    else
      continue
    fi
    target="${BASH_REMATCH[1]}"
    # Resolve as the compiler would: beside the including file (quoted form only), then from the include roots.
    if [[ "$quoted" == 1 && -f "$dir/$target" ]]; then
      resolved="$(realpath --relative-to=. "$dir/$target")"
    elif [[ -f "$target" ]]; then
      resolved="$target"
    elif [[ -f "Classes/$target" ]]; then
      resolved="Classes/$target"
    elif [[ "$quoted" == 1 ]]; then
      fail "$file:$number includes \"$target\", which is not in the repository"
      continue
    else
      continue
    fi
    case "$resolved" in
      engine/*)
        to_layer="${resolved#engine/}"
        to_layer="${to_layer%%/*}"
        if [[ -n "$from_layer" && -n "${rank[$from_layer]:-}" && -n "${rank[$to_layer]:-}" &&
              "${rank[$to_layer]}" -gt "${rank[$from_layer]}" ]]; then
          fail "$file:$number includes $resolved: engine/$from_layer may not include the higher layer engine/$to_layer"
        fi
        ;;
      platform/*)
        if [[ -n "$from_layer" ]]; then fail "$file:$number includes $resolved: the engine may not include platform/"; fi
        ;;
      *)
        fail "$file:$number includes $resolved: engine/ and platform/ may include only engine/ (and platform/ itself)"
        ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find engine platform -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) | sort)

# The request layer stands below the game's features: it reaches them only through handlers registered at start-up.
while IFS= read -r hit; do
  fail "$hit: Classes/net may not include windows or feature subsystems"
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(shell/(boxes|widgets)|drinks|club|social|guide|mail|staff)/' Classes/net/* || true)

if [[ "$failures" -gt 0 ]]; then
  echo "check-layers: $failures problem(s) with the layering"
  exit 1
fi
echo "check-layers: engine/ and platform/ are layered"
