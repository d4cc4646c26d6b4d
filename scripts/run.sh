#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it. Until the Windows host
# can start, this runs the headless world tool and keeps its summary.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh"
cmake --preset native >/dev/null
cmake --build --preset native --target brisvale-world

out="$root/build/native/brisvale-world.txt"
"$root/build/native/tools/brisvale-world" --seed 1 --width 1920 --height 1040 --seconds 60 "$@" |
  tee "$out"
echo "brisvale-world: summary written to $out"
