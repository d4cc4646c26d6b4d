#!/usr/bin/env bash
# Starts Brisvale.exe under Wine in a virtual X server with a throwaway Wine
# prefix, waits for its scene window, lets it run a few seconds and writes a
# PNG of the screen to FILE.
#   scripts/screenshot.sh FILE [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The part that runs inside the virtual X server.
if [ "${1:-}" = --inside ]; then
  out="$2" seconds="$3"
  wine "$root/build/windows/host/windows/Brisvale.exe" &
  program=$!
  waited=0
  until xwininfo -root -tree | grep -q '"Brisvale.Gorsel"'; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -ge 300 ]; then echo "screenshot: no scene window" >&2; kill "$program"; exit 1; fi
  done
  sleep "$seconds"
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
  kill "$program" 2>/dev/null || true
  exit 0
fi

[ $# -ge 1 ] || { echo "usage: scripts/screenshot.sh FILE [SECONDS]" >&2; exit 2; }
out="$(realpath -m "$1")"
seconds="${2:-5}"
cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --target Brisvale >/dev/null

. "$root/scripts/wine-prefix.sh"
xvfb-run -a -s "-screen 0 1920x1080x24" "$root/scripts/screenshot.sh" --inside "$out" "$seconds"
echo "screenshot: wrote $out"
