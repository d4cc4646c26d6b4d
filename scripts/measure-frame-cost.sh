#!/usr/bin/env bash
# Measures the running host under Wine against the floor of presenting: a
# minimal program that presents layered windows of the sizes the host showed,
# at the rate it ran. Each program reports its own CPU time per second and private memory
# (GetProcessMemoryInfo) at the start and the end; this script adds the CPU
# time of the process and of wineserver as Linux counts it.
#   scripts/measure-frame-cost.sh [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$root/build/windows/bench"
if [ "${1:-}" = --inside ]; then seconds="$2"; else seconds="${1:-60}"; fi

# Linux CPU ticks (user + system) of this Wine prefix's processes whose
# command line contains $1.
ticks() {
  local total=0 pid
  for pid in $(pgrep -f "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    total=$((total + $(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN{printf "%.2f", t * 100 / hz / s}'; }

# One run: NAME EXE ARGS...; the program settles for 2 s, then measures.
measure() {
  local name="$1" exe="$2"
  shift 2
  wine "$bin/$exe" "$seconds" "$@" >"$WINEPREFIX/cost.txt" 2>/dev/null &
  local program=$!
  sleep 4
  local a0 s0 a1 s1 span=$((seconds - 3))
  a0=$(ticks "$exe") s0=$(ticks wineserver)
  sleep "$span"
  a1=$(ticks "$exe") s1=$(ticks wineserver)
  wait "$program" || true
  printf '%-16s linux: process %s %%, wineserver %s %% of a core; program: %s\n' "$name" \
    "$(percent $((a1 - a0)) "$span")" "$(percent $((s1 - s0)) "$span")" "$(cat "$WINEPREFIX/cost.txt")"
}

if [ "${1:-}" = --inside ]; then
  measure host-shown host-cost.exe
  # The host's "shown:" line gives the floor its strip height, rate and windows.
  shown=$(grep '^shown:' "$WINEPREFIX/cost.txt" || true)
  height=$(sed -n 's/.* x \([0-9]*\) at .*/\1/p' <<<"$shown")
  fps=$(sed -n 's/.* at \([0-9.]*\) fps.*/\1/p' <<<"$shown" | awk '{f = int($1 + 0.5); printf "%d", f < 1 ? 1 : f}')
  windows=()
  awk -F'hero window ' '{split($2, a, " "); exit !(a[1] + 0 >= 50)}' <<<"$shown" && windows+=(hero)
  awk -F'profile card ' '{split($2, a, " "); exit !(a[1] + 0 >= 50)}' <<<"$shown" && windows+=(card)
  measure floor present-floor.exe "${height:-144}" "${fps:-20}" "${windows[@]}"
  measure host-hidden host-cost.exe hidden
  measure host-paused host-cost.exe paused
  exit 0
fi

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --target present-floor host-cost >/dev/null
. "$root/scripts/wine-prefix.sh"
xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside "$seconds"
