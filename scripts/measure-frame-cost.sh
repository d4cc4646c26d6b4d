#!/usr/bin/env bash
# Measures the cost of the running program under Wine against the floor of
# presenting: a minimal program that presents layered windows of the same
# sizes at the same rate. For each run: CPU time per second of the program's
# process and of wineserver (from /proc), and the program's private memory
# (GetProcessMemoryInfo) at the start and the end.
#   scripts/measure-frame-cost.sh [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$root/build/windows/host/windows"
if [ "${1:-}" = --inside ]; then seconds="$2"; else seconds="${1:-60}"; fi

# Linux CPU ticks (user + system) of the processes of this Wine prefix whose
# command line contains $1.
ticks() {
  local total=0 pid
  for pid in $(pgrep -f "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    total=$((total + $(awk '{print $14 + $15}' "/proc/$pid/stat")))
  done
  echo "$total"
}

# One measured run: NAME EXE CLASS TITLE [lock]
measure() {
  local name="$1" exe="$2" class="$3" title="$4" mode="${5:-}"
  wine "$bin/$exe" >/dev/null 2>&1 &
  local program=$!
  wine "$bin/frame-cost.exe" "$class" "$title" "$seconds" $mode >"$WINEPREFIX/cost.txt" 2>&1 &
  local meter=$!
  sleep 6  # the meter finds the window and lets it settle
  local hz a0 s0 a1 s1
  hz=$(getconf CLK_TCK)
  a0=$(ticks "$exe") s0=$(ticks wineserver)
  wait "$meter" || true
  a1=$(ticks "$exe") s1=$(ticks wineserver)
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  local span=$((seconds - 4))  # the meter measured from 2 s after finding the window
  printf '%-22s process %5.2f %% of a core, wineserver %5.2f %%; %s\n' "$name" \
    "$(awk -v t=$((a1 - a0)) -v hz="$hz" -v s="$span" 'BEGIN{print t * 100 / hz / s}')" \
    "$(awk -v t=$((s1 - s0)) -v hz="$hz" -v s="$span" 'BEGIN{print t * 100 / hz / s}')" \
    "$(cat "$WINEPREFIX/cost.txt")"
}

if [ "${1:-}" = --inside ]; then
  measure floor present-floor.exe Brisvale.Floor Brisvale.Floor
  measure brisvale-shown Brisvale.exe Brisvale.Controller.1 Brisvale
  measure brisvale-locked Brisvale.exe Brisvale.Controller.1 Brisvale lock
  exit 0
fi

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --target Brisvale present-floor frame-cost >/dev/null
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/brisvale-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"; }
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
wineserver -w
xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside "$seconds"
