#!/usr/bin/env bash
# Installs the Debian packages the build needs that are not installed yet (--with-fuzz adds clang for the fuzz preset).
set -euo pipefail

required=(cmake ninja-build g++ pkg-config libcurl4-openssl-dev zlib1g-dev libminizip-dev libsimdjson-dev
          nlohmann-json3-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
          python3 clang-format)
optional=(clang libclang-rt-14-dev)

with_fuzz=0
for arg in "$@"; do
  case "$arg" in
    --with-fuzz) with_fuzz=1 ;;
    -h|--help) echo "usage: $0 [--with-fuzz]"; exit 0 ;;
    *) echo "install-deps: unknown option: $arg" >&2; exit 2 ;;
  esac
done

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)" = "installed" ]
}

wanted=("${required[@]}")
if [ "$with_fuzz" = 1 ]; then wanted+=("${optional[@]}"); fi

missing=()
for pkg in "${wanted[@]}"; do
  installed "$pkg" || missing+=("$pkg")
done

if [ "$with_fuzz" = 0 ]; then
  for pkg in "${optional[@]}"; do
    installed "$pkg" || { echo "install-deps: $pkg is not installed (only the fuzz preset needs it; use --with-fuzz)"; }
  done
fi

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all build packages are installed, nothing to do"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run this, then try again:" >&2
  echo "sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
