#!/usr/bin/env bash
# package_deb.sh <build> <out>: makes the Debian package of the build into <out>.
set -euo pipefail
build=$1 out=$2
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is missing (not a Debian system)"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" > "$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; exit 1; }
mv "$out"/cpack/*.deb "$out/"
ls "$out"/*.deb
