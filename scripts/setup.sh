#!/usr/bin/env bash
# Installs everything the builds and tests need, and builds the Windows
# dependencies (pixman, Cairo image surface, utf8proc) from Debian's source
# packages into a cache outside the repository. Safe to run again: a set-up
# machine finishes in seconds.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deps="${BRISVALE_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/brisvale-deps}"

packages=(
  cmake ninja-build g++ make pkg-config python3
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth x11-utils x11-apps netpbm icoutils
  libcairo2-dev libutf8proc-dev libstb-dev nettle-dev
  fonts-noto-cjk fonttools
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  meson dpkg-dev xz-utils patch
  clang-16 libclang-rt-16-dev
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# One query for all: a package is there when dpkg has it fully installed.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev}${Package} ' "${packages[@]}" 2>/dev/null |
  grep -o 'ii [^ ]*' | cut -c4- | tr '\n' ' ' || true) "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# apt-get source needs deb-src entries beside the deb ones.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
    return
  fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      as_root tee /etc/apt/sources.list.d/brisvale-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      as_root tee /etc/apt/sources.list.d/brisvale-deb-src.list >/dev/null
  fi
  as_root apt-get update -qq
}

stamp="$deps/mingw/.built-v1"
if [ ! -f "$stamp" ]; then
  ensure_deb_src
  "$here/build-windows-deps.sh" "$deps"
  touch "$stamp"
fi
echo "setup: ready (Windows dependencies in $deps/mingw)"
