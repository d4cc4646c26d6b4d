#!/usr/bin/env bash
# Sets up the machine, builds Brisvale.exe and starts it under Wine: on your
# display when there is one, else in a virtual X server (stop it with Ctrl+C).
# The game keeps its save in the Wine prefix (WINEPREFIX, or ~/.wine), which
# is set up to show Chinese text.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh"
cmake --preset windows >/dev/null
cmake --build --preset windows --target Brisvale

export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml="
"$root/scripts/wine-fonts.sh"
exe="$root/build/windows/host/windows/Brisvale.exe"
if [ -n "${DISPLAY:-}" ]; then
  exec wine "$exe" "$@"
fi
echo "run: no display; running in a virtual X server (scripts/screenshot.sh FILE takes a picture)"
# The font set-up's Wine server knows no display: the program must not join it.
wineserver -w
exec xvfb-run -a -s "-screen 0 1920x1080x24" wine "$exe" "$@"
