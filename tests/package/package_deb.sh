#!/usr/bin/env bash
# package_deb.sh <build> <out>: makes the four Debian packages of the build into <out> and
# runs lintian on each: any error, and any warning that the package's own overrides do
# not name, fails.
set -euo pipefail
build=$1 out=$2
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is missing (not a Debian system)"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" > "$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; exit 1; }
mv "$out"/cpack/*.deb "$out/"
ls "$out"/*.deb
for package in libpym6spapi1 libpym6spapi-dev printer-driver-pym6sp pym6sp-tools; do
  ls "$out/${package}"_*.deb > /dev/null 2>&1 || { echo "FAIL: no package $package"; exit 1; }
done
[ "$(ls "$out"/*.deb | wc -l)" -eq 4 ] || { echo "FAIL: other packages than the four"; exit 1; }
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (tools/install-deps.sh installs it)"; exit 1; }
# One lintian per package, side by side. As root it must be allowed; the packages are only read.
pids=()
for deb in "$out"/*.deb; do
  lintian --allow-root --fail-on error,warning --display-info "$deb" > "$deb.lintian" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$out"/*.lintian
[ $failed -eq 0 ] || { echo "FAIL: lintian reports an error or a warning that no override names"; exit 1; }
echo "lintian finds no error and no warning beyond the overrides"
