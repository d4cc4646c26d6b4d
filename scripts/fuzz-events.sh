#!/usr/bin/env bash
# Builds the libFuzzer target of the event sequences after start with clang 16
# (AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for a bounded
# time, seeded with the save texts of scripts/start-fuzz-seeds.sh, each
# followed by one tour of the events, with new worlds taking the same tour,
# and with short sequences that once led to a save that start refused.
# Usage: scripts/fuzz-events.sh [seconds]   (default 30)
# Exits non-zero when the fuzzer finds a crash, a leak, a save text that does
# not start and save again unchanged, or a refused event that changed the
# save text; the failing input is left in build/fuzz/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"
"$root/scripts/fuzz-build.sh" brisvale_event_fuzz

"$root/scripts/start-fuzz-seeds.sh"
# One tour in the input format of core/controller/event_sequence_fuzz.cpp:
# ticks, a drag of the hero, a held egg, a transformation, a dropped stone and
# a drawn ledge with undo and redo, a rename, a give and a claim with their
# commit and rollback, queries, renders of the three layers, a hit test and a
# resize.
tour='\x18\x08\x0f\x03\x10\x11\x05\x96\x76\x1d\x06\x96\x76\x1d\x04\x12\x13\x1d\x02\x00\x00'
tour+='\x0b\x14\x00\x18\x08\x0f\x01\x02\x00\x07\x1d\x00\x03\x86\x7c\x06\x9a\x7c\x07\x00\x00'
tour+='\x03\x72\x5e\x05\x86\x5e\x06\x86\x5e\x08\x00\x00\x09\x00\x00\x01\x00\x00\x18\x08\x0f'
tour+='\x10\x14\x00\x45\x1a\x12\x1a\x1b\x1f\x15\x00\x00\x12\x00\x00\x41\x16\x00\x00'
tour+='\x1b\x01\xff\xa8\x00\x1b\x02\xff\xa8\x01\x1b\x03\xff\xa8\x00\x1c\x02\x60\x60'
tour+='\x0f\x8e\x70\x18\x05\x03\x1d'
corpus="$build/event-corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
for save in "$build/start-corpus"/*.json; do
  { cat "$save"; printf '\0%b' "$tour"; } >"$corpus/$(basename "$save" .json)"
done
# New worlds: the first byte picks the seed, the second the size.
for start in '\x00\x00' '\x06\x01' '\x4d\x03' '\x13\x05'; do
  printf '%b' "$start$tour" >"$corpus/new-$(printf '%b' "$start" | od -An -tx1 | tr -d ' ')"
done
# A stone dropped near the top of the lowest world, which then grows to the
# largest: the stretched heights must stay where a save can hold them.
printf '%b' '\x06\x01\x01\x02\x00\x07\x1d\x00\x03\x86\x7c\x06\x9a\x7c\x0f\x0e\x0e\x1d' \
  >"$corpus/low-world-grows"
# A claimed egg given away, a stone that kills the hero and a rollback of the
# give while the succession runs.
printf '%b' '\x00\x00\x18\x08\x0f\x12\x00\x00\x41\x15\x00\x00\x1f\x01\x02\x00\x07\x1d\x00\x03\x10\x9a' \
  '\x06\x10\x11\x01\x00\x00\x18\x08\x0f\x16\x00\x00\x1d' >"$corpus/give-then-succession"
# The seeds stay as they are; what the run finds goes to a folder of its own.
found="$build/event-found"
mkdir -p "$found"

cd "$build"
./core/controller/brisvale_event_fuzz -max_total_time="$seconds" -max_len=16384 -timeout=20 \
  -dict="$build/start.dict" -print_final_stats=1 "$found" "$corpus"
