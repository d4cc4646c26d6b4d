#!/usr/bin/env bash
# Builds the libFuzzer target of start with clang 16 (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time, seeded with the
# save texts and dictionary of scripts/start-fuzz-seeds.sh.
# Usage: scripts/fuzz-start.sh [seconds]   (default 30)
# Exits non-zero when the fuzzer finds a crash, a leak, a refused start that
# changed the running game or a game that would not save; the failing input
# is left in build/fuzz/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"
"$root/scripts/fuzz-build.sh" brisvale_start_fuzz

"$root/scripts/start-fuzz-seeds.sh"
# The seeds stay as they are; what the run finds goes to a folder of its own.
found="$build/start-found"
mkdir -p "$found"

cd "$build"
./core/controller/brisvale_start_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=20 \
  -dict="$build/start.dict" -print_final_stats=1 "$found" "$build/start-corpus"
