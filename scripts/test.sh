#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: native, native
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the Windows build
# under Wine. Exits non-zero on any failed build or test.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh"

step() { printf '\n== %s\n' "$*"; }

for preset in native sanitize; do
  step "build and test: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

step "fuzz: save reader"
"$root/scripts/fuzz-save-reader.sh" 30

step "fuzz: start"
"$root/scripts/fuzz-start.sh" 30

step "fuzz: events"
"$root/scripts/fuzz-events.sh" 30

step "build and test: windows (under Wine)"
cmake --preset windows >/dev/null
cmake --build --preset windows
# Make the prefix first: test discovery in a half-made prefix can fail.
. "$root/scripts/wine-prefix.sh"
xvfb-run -a ctest --preset windows

step "save texts: native and Windows builds agree"
runs="$(mktemp -d "${TMPDIR:-/tmp}/brisvale-runs.XXXXXX")"
mkdir "$runs/native" "$runs/windows"
"$root/build/native/tools/brisvale-save-runs" "$runs/native"
# Relative paths: the Windows program sees the folder through Wine's drive Z.
(cd "$runs/windows" && "$root/scripts/wine-run.sh" "$root/build/windows/tools/brisvale-save-runs.exe" .)
diff -r "$runs/native" "$runs/windows"
ls "$runs/native" | wc -l | xargs printf '%s files identical (save texts and the math probe)\n'
rm -rf "$runs"
