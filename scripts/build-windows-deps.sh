#!/usr/bin/env bash
# Cross-builds pixman, the Cairo image surface and utf8proc for mingw-w64
# from Debian's source packages. Usage: build-windows-deps.sh CACHE_DIR
set -euo pipefail

deps="$1"
prefix="$deps/mingw"
work="$deps/src"
host=x86_64-w64-mingw32
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
log="$deps/build.log"
: > "$log"
trap 'echo "build-windows-deps: failed; the end of $log:" >&2; tail -40 "$log" >&2' ERR

apt-get source --download-only pixman cairo utf8proc >>"$log" 2>&1 ||
  apt-get source --tar-only pixman cairo utf8proc >>"$log" 2>&1

cat > mingw.cross <<CROSS
[binaries]
c = '$host-gcc-posix'
cpp = '$host-g++-posix'
ar = '$host-ar'
strip = '$host-strip'
windres = '$host-windres'
pkgconfig = 'pkg-config'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS

# pixman
tar xf pixman_*.orig.tar.*
(cd pixman-*/ &&
  meson setup build --cross-file ../mingw.cross --prefix "$prefix" --buildtype=release \
    --default-library=static -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled >>"$log" 2>&1 &&
  ninja -C build install >>"$log" 2>&1)

# Cairo: the image surface only, with Debian's compositor fix.
tar xf cairo_*.orig.tar.*
tar xf cairo_*.debian.tar.*
(cd cairo-1.*/ &&
  patch -p1 -s < ../debian/patches/Fix-mask-usage-in-image-compositor.patch &&
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
  CFLAGS="-O2 -DCAIRO_HAS_UTF8_TO_UTF16=1" \
  ./configure --host=$host --prefix="$prefix" --enable-static --disable-shared \
    --disable-xlib --disable-xcb --disable-xlib-xrender --disable-win32 --disable-win32-font \
    --disable-png --disable-ft --disable-fc --disable-ps --disable-pdf --disable-svg \
    --disable-script --disable-interpreter --disable-gobject --disable-trace \
    --disable-full-testing --disable-valgrind --disable-egl --disable-glx --disable-wgl \
    --disable-quartz --disable-quartz-font --disable-quartz-image --disable-directfb \
    --disable-symbol-lookup --disable-tee --disable-xml --without-x \
    CC=$host-gcc-posix >>"$log" 2>&1 &&
  make -j"$(nproc)" -C src libcairo.la >>"$log" 2>&1 &&
  make -C src install-libLTLIBRARIES install-cairoincludeHEADERS install-nodist_cairoincludeHEADERS >>"$log" 2>&1)
test -f "$prefix/lib/libcairo.a"

# utf8proc: a single C file.
tar xf utf8proc_*.orig.tar.*
(cd utf8proc-*/ &&
  $host-gcc-posix -O2 -DUTF8PROC_STATIC -c utf8proc.c -o utf8proc.o &&
  $host-ar rcs "$prefix/lib/libutf8proc.a" utf8proc.o &&
  cp utf8proc.h "$prefix/include/")

rm -rf "$work"
echo "build-windows-deps: done in $prefix"
