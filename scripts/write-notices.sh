#!/usr/bin/env bash
# Writes the notices text of the fonts and libraries that the program carries,
# from the copyright files of the Debian packages they come from.
# usage: write-notices.sh OUTPUT
set -euo pipefail
out="$1"
{
  echo "Brisvale carries the following fonts and libraries. Their notices follow."
  echo
  for entry in \
    "Noto Sans CJK SC (interface fonts, cut to the program's characters):fonts-noto-cjk" \
    "Cairo:libcairo2" "pixman:libpixman-1-0" "utf8proc:libutf8proc2" "stb_truetype:libstb-dev" \
    "MinGW-w64 runtime:mingw-w64-common" "GCC runtime libraries:gcc-mingw-w64-base"; do
    name="${entry%%:*}"
    package="${entry##*:}"
    file="/usr/share/doc/$package/copyright"
    [ -f "$file" ] || { echo "write-notices: missing $file" >&2; exit 1; }
    echo "==== $name ===="
    cat "$file"
    echo
  done
} >"$out.tmp"
mv "$out.tmp" "$out"
