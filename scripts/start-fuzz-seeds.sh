#!/usr/bin/env bash
# Writes the seeds for fuzzing start beside the save reader's in build/fuzz:
# start-corpus/ (long-run save texts and a full world that start accepts) and
# start.dict (every key name and enumeration text of the save text).
# Usage: scripts/start-fuzz-seeds.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake --preset native >/dev/null
cmake --build --preset native --target brisvale-save-runs >/dev/null
corpus="$root/build/fuzz/start-corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
"$root/build/native/tools/brisvale-save-runs" --dictionary "$root/build/fuzz/start.dict" "$corpus"
rm "$corpus/math-probe.txt"
