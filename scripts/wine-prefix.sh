# Sourced by the scripts that run the program under Wine: makes a throwaway
# Wine prefix for this run that shows Chinese text, exports the Wine settings
# and removes the prefix (ending its wineserver) when the script exits.
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/brisvale-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup_wine_prefix() { wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"; }
trap cleanup_wine_prefix EXIT
wineboot -i >/dev/null 2>&1
"$(dirname "${BASH_SOURCE[0]}")/wine-fonts.sh"
# Let this server end: one still running keeps the display it started on (here
# none), and the programs run later in a virtual X server would join it.
wineserver -w
