#!/usr/bin/env bash
# Lets the Wine prefix WINEPREFIX (or ~/.wine) show Chinese text: maps the
# font faces that the program and the system windows ask for by name onto
# Noto Sans CJK SC, which scripts/setup.sh installs. Safe to run again. Its
# Wine server lives on for a few seconds on the display it was started on.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WINEDEBUG="${WINEDEBUG:--all}" wine regedit /S "$(winepath -w "$here/wine-fonts.reg")" >/dev/null 2>&1
