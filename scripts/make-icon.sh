#!/usr/bin/env bash
# Draws the program icon from the game's art and packs it into
# host/windows/brisvale.ico (the PNGs at every size; 256 stored compressed).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset native >/dev/null
cmake --build --preset native --target brisvale-icon
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/native/tools/brisvale-icon "$work"
pngs=()
for size in 16 20 24 32 40 48 64 96 128; do pngs+=("$work/icon-$size.png"); done
icotool -c -o host/windows/brisvale.ico "${pngs[@]}" --raw="$work/icon-256.png"
echo "make-icon: wrote host/windows/brisvale.ico"
