#!/usr/bin/env bash
# package_root_install.sh <out> <cups filter folder> <ppd folder> [C flags] [apps ON|OFF]: unpacks the package
# into a throw-away root and checks what a system gets from it: the filter where the
# scheduler runs filters, the PPD where its driver list looks and that passes
# cupstestppd there, the library with its SONAME, a header and pkg-config file that
# build a program, the driver folder and the cache folder open to all, the USB rule, and
# the applications' menu entries naming programs the package holds.
set -euo pipefail
out=$1 filter_dir=$2 ppd_dir=$3
# A sanitizer build's library needs the program built with the same sanitizers.
cflags=${4:-}
apps=${5:-OFF}
deb=$(ls "$out"/*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

dpkg-deb -x "$deb" "$root"
dpkg-deb -f "$deb" Depends | grep -q libcups2 || fail "the package does not depend on libcups2"
dpkg-deb -f "$deb" Depends | grep -q cups-filters || fail "the package does not depend on cups-filters"

[ -x "$root$filter_dir/RasterFilter" ] || fail "no RasterFilter in $filter_dir"
ppd=$root$ppd_dir/PYM6SP.ppd
[ -f "$ppd" ] || fail "no PPD in $ppd_dir"
if command -v cupstestppd >/dev/null; then
  cupstestppd -q -R "$root" "$ppd" || { cupstestppd -R "$root" "$ppd"; fail "cupstestppd refuses the PPD"; }
fi

library=$(find "$root/usr/lib" -name 'libPYM6SPApi.so.*.*' | head -1)
[ -n "$library" ] || fail "no libPYM6SPApi.so"
soname=$(objdump -p "$library" | awk '$1 == "SONAME" {print $2}')
[ -n "$soname" ] || fail "the library has no SONAME"
[ -e "$(dirname "$library")/$soname" ] || fail "no link $soname beside the library"

header=$root/usr/include/PYM6SPApi.h
[ -f "$header" ] || fail "no public header"
pc_dir=$(dirname "$(find "$root/usr/lib" -name PYM6SPApi.pc | head -1)")
[ -f "$pc_dir/PYM6SPApi.pc" ] || fail "no pkg-config file"
# A program of an outside application: the header alone, the library through pkg-config.
cat > "$root/program.c" <<'PROGRAM'
#include <PYM6SPApi.h>
#include <string.h>
int main(void) {
  PYM6SP_OPTION option;
  memset(&option, 0, sizeof option);
  return PYM6SPCheckOption(1, option) == -1102 ? 0 : 1; /* copies 0 */
}
PROGRAM
flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs PYM6SPApi) || fail "pkg-config cannot read PYM6SPApi.pc"
# shellcheck disable=SC2086
cc -std=c11 -Wall -Werror $cflags -o "$root/program" "$root/program.c" $flags || fail "the header and library do not build a C program"
LD_LIBRARY_PATH=$(dirname "$library") "$root/program" || fail "the program's call of the library failed"

[ -f "$root/Library/Printers/Tessary/ZR/PYM6SP.plist" ] || fail "no driver folder data"
cache=$root/Library/Caches/com.tessary.pym6sp
[ -d "$cache" ] || fail "no cache folder"
mode=$(dpkg-deb -c "$deb" | awk '$6 == "./Library/Caches/com.tessary.pym6sp/" {print $1}')
[ "$mode" = "drwxrwxrwx" ] || fail "the cache folder has mode $mode, not 0777 without the sticky bit"
rule=$root/usr/lib/udev/rules.d/70-pym6sp-printer.rules
[ -f "$rule" ] || fail "no udev rule for the USB printers"
grep -q '@' "$rule" && fail "the udev rule holds an unfilled placeholder"
grep -q 'GROUP="lp"' "$rule" && grep -q 'TAG+="uaccess"' "$rule" || fail "the udev rule gives the printers neither to lp nor to the seat's user"

if [ "$apps" = ON ]; then
  for entry in MaintenanceTool FirmwareUpdater com.tessary.pym6sp.FileViewer; do
    desktop=$root/usr/share/applications/$entry.desktop
    [ -f "$desktop" ] || fail "no menu entry $entry.desktop"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$program" ] || fail "$entry.desktop starts $program, which the package does not hold in /usr/bin"
  done
fi
echo "package $(basename "$deb") installs into a root as expected"
