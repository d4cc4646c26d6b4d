#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest. The caller (scripts/test.sh)
# provides a throwaway WINEPREFIX and an X display.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
