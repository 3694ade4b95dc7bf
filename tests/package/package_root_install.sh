#!/usr/bin/env bash
# package_root_install.sh <out> <cups filter folder> <ppd folder> <driver folder> <cache folder>
#   [C flags] [apps ON|OFF]
# Unpacks the four packages into a throw-away root and checks what a system gets from
# each: the driver with the filter where the scheduler runs filters, the PPD where its
# driver list looks and that passes cupstestppd there, the driver folder and the USB rule,
# and nothing of Qt; the library with its SONAME in the multiarch folder, its shlibs and
# ldconfig trigger; a header and pkg-config file that build a C program; the tools'
# programs with their manual pages, menu entries and icons, and the panels' private
# library; in each package its copyright file and changelog.
set -euo pipefail
out=$1 filter_dir=$2 ppd_dir=$3 driver_dir=$4 cache_dir=$5
# A sanitizer build's library needs the program built with the same sanitizers.
cflags=${6:-}
apps=${7:-OFF}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
deb() { ls "$out/$1"_*.deb; }
field() { dpkg-deb -f "$(deb "$1")" "$2"; }
library=libpym6spapi1 development=libpym6spapi-dev driver=printer-driver-pym6sp tools=pym6sp-tools
version=$(field $library Version)
for package in $library $development $driver $tools; do
  dpkg-deb -x "$(deb $package)" "$root"
  [ "$(field $package Version)" = "$version" ] || fail "$package has version $(field $package Version), not $version"
  [ -n "$(field $package Description | sed -n 2p)" ] || fail "$package has no extended description"
  doc=$root/usr/share/doc/$package
  [ "$(stat -c %a "$doc/copyright" 2>/dev/null)" = 644 ] || fail "$package has no copyright file of mode 0644"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file of $package is not machine-readable"
  top=$(gzip -dc "$doc/changelog.Debian.gz" | head -1)
  [ "$top" = "${top#"$package ($version)"}" ] && fail "the changelog of $package begins '$top', not $package ($version)"
  [[ $version == *-* ]] || fail "the version $version has no Debian revision"
  dpkg-deb -c "$(deb $package)" | grep -q ' \./var/' && fail "$package holds files below /var"
done
depends() { field "$1" Depends; }
exact="$library (= $version)"
for package in $development $driver; do
  depends $package | grep -qF "$exact" || fail "$package does not depend on $exact: $(depends $package)"
done
depends $driver | grep -qE '(^|, )cups(,|$| )' || fail "$driver does not depend on cups"
depends $driver | grep -q 'cups-filters' || fail "$driver does not depend on cups-filters"
depends $tools | grep -qF "$driver (= $version)" || fail "$tools does not depend on $driver (= $version)"
depends $tools | grep -q 'xdg-utils' || fail "$tools does not depend on xdg-utils"

# A print server installs the driver without a desktop: no Qt in the driver or the
# library, nor among what they depend on.
control=$(mktemp -d -p "$root")
for package in $library $driver; do
  if dpkg-deb -R "$(deb $package)" "$control/$package" && find "$control/$package" -type f -exec file {} + |
      grep ELF | cut -d: -f1 | xargs -r objdump -p | grep NEEDED | grep -i qt; then
    fail "$package links Qt"
  fi
done
closure=$( (depends $driver; depends $library) | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' |
  grep -v -e '^$' -e "^$library\$" | sort -u)
# shellcheck disable=SC2086
if apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $closure 2>/dev/null | grep -v '^ ' | grep -iE '^<?(libqt|qt6)'; then
  fail "$driver pulls in Qt through its dependencies"
fi

lib_dir=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
[ -x "$root$filter_dir/RasterFilter" ] || fail "no RasterFilter in $filter_dir"
ppd=$root$ppd_dir/PYM6SP.ppd
[ -f "$ppd" ] || fail "no PPD in $ppd_dir"
if command -v cupstestppd >/dev/null; then
  cupstestppd -q -R "$root" "$ppd" || { cupstestppd -R "$root" "$ppd"; fail "cupstestppd refuses the PPD"; }
fi
[ -f "$root$driver_dir/PYM6SP.plist" ] || fail "no driver folder data in $driver_dir"
grep -q "$cache_dir" "$control/$driver/DEBIAN/postinst" || fail "the postinst does not make $cache_dir"
grep -qF "rm -rf \"$(dirname "$cache_dir")" "$control/$driver/DEBIAN/postrm" || fail "the postrm does not purge the cache root"
rule=$root/usr/lib/udev/rules.d/70-pym6sp-printer.rules
[ -f "$rule" ] || fail "no udev rule for the USB printers"
grep -q '@' "$rule" && fail "the udev rule holds an unfilled placeholder"
grep -q 'GROUP="lp"' "$rule" && grep -q 'TAG+="uaccess"' "$rule" || fail "the udev rule gives the printers neither to lp nor to the seat's user"

shared=$(find "$lib_dir" -maxdepth 1 -name 'libPYM6SPApi.so.*.*' | head -1)
[ -n "$shared" ] || fail "no libPYM6SPApi.so in the multiarch folder $lib_dir"
soname=$(objdump -p "$shared" | awk '$1 == "SONAME" {print $2}')
[ -n "$soname" ] || fail "the library has no SONAME"
[ -e "$lib_dir/$soname" ] || fail "no link $soname beside the library"
grep -q "^libPYM6SPApi ${soname##*.so.} $library" "$control/$library/DEBIAN/shlibs" || fail "no shlibs entry for $soname"
grep -qx 'activate-noawait ldconfig' "$control/$library/DEBIAN/triggers" || fail "$library has no ldconfig trigger"
dpkg-deb -c "$(deb $library)" | grep -q 'libPYM6SPApi\.so$' && fail "$library holds the unversioned .so link"

header=$root/usr/include/PYM6SPApi.h
[ -f "$header" ] || fail "no public header"
pc_dir=$lib_dir/pkgconfig
[ -f "$pc_dir/PYM6SPApi.pc" ] || fail "no pkg-config file in $pc_dir"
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
LD_LIBRARY_PATH=$lib_dir "$root/program" || fail "the program's call of the library failed"

if [ "$apps" = ON ]; then
  for entry in MaintenanceTool FirmwareUpdater com.tessary.pym6sp.FileViewer; do
    desktop=$root/usr/share/applications/$entry.desktop
    [ -f "$desktop" ] || fail "no menu entry $entry.desktop"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$program" ] || fail "$entry.desktop starts $program, which the package does not hold in /usr/bin"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry.desktop names the icon '$icon', which is not in hicolor"
    main=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' |
      grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
    [ "$main" -eq 1 ] || fail "$entry.desktop has $main main categories, not one"
  done
  # The panels are PdeHost's own: not on the library path, found from the program's place.
  find "$root/usr/lib" -name libPdePlugin.so | grep -q "/pym6sp/" || fail "libPdePlugin.so is not in the private folder"
  [ -e "$lib_dir/libPdePlugin.so" ] && fail "libPdePlugin.so is on the library path"
  ldd "$root/usr/bin/PdeHost" | grep libPdePlugin | grep -q "$root" || fail "PdeHost does not find its panels: $(ldd "$root/usr/bin/PdeHost" | grep PdePlugin)"
  for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    [ -f "$root/usr/share/man/man1/$name.1.gz" ] || fail "no manual page of $name"
    env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$program" --help > /dev/null || fail "$name --help fails"
  done
fi
echo "packages $(cd "$out" && echo *.deb) install into a root as expected"
