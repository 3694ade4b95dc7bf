#!/usr/bin/env bash
# package_machine_install.sh <out> <build> <source> <cache folder>: installs the four
# packages on this machine, finds the driver with lpinfo -m, makes a file-output queue
# from it with lpadmin -m and prints a raster page to a job file in the cache folder that
# the driver's postinst made. Then removes the queue and purges the packages with the job
# still in the cache folder: no file may be left that was not there before. Stops the
# scheduler if it started it. Needs root.
set -euo pipefail
out=$1 build=$2 source=$3 cache=$4
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "installing the packages on the machine needs root"
for tool in dpkg lpadmin lpinfo lp lpstat /usr/sbin/cupsd; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh installs it)"
done
packages=()
for deb in "$out"/*.deb; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
for package in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    skip "$package is installed already; this test does not replace it"
  fi
done
[ -e "$(dirname "$cache")" ] && skip "$(dirname "$cache") exists already; this test does not purge it"
# The machine's own scheduler, not a test's private one.
unset CUPS_SERVER
queue=PYM6SP_InstallTest_FileOutput
work=$(mktemp -d)
scheduler=""
installed=""
cleanup() {
  set +e
  lpadmin -x "$queue" 2>/dev/null
  [ -n "$installed" ] && dpkg -P "${packages[@]}" >/dev/null 2>&1
  if [ -n "$scheduler" ]; then kill "$scheduler"; wait "$scheduler" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
# What the packages may touch, by name; dpkg's own records and the logs excepted.
listing() {
  find /usr /etc /opt /var -xdev \( -path /var/lib/dpkg -o -path /var/log -o -path /var/cache -o \
    -path /var/spool/cups -o -path /var/lib/apt -o -path /var/tmp -o -path /var/lib/cups \) -prune -o -print |
    grep -v -e '^/etc/cups/' -e '^/etc/printcap' | sort
}

# dpkg with another package manager of the machine holding its lock: waits up to a minute.
dpkg_waiting() {
  local log=$1
  shift
  for _ in $(seq 120); do
    dpkg "$@" > "$log" 2>&1 && return 0
    grep -q 'lock' "$log" || return 1
    sleep 0.5
  done
  return 1
}

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  /usr/sbin/cupsd -f > "$work/cupsd.log" 2>&1 &
  scheduler=$!
  for _ in $(seq 200); do running && break; kill -0 "$scheduler" 2>/dev/null || break; sleep 0.1; done
  running || fail "the machine's scheduler does not start: $(cat "$work/cupsd.log")"
fi

listing > "$work/before"
installed=yes
dpkg_waiting "$work/dpkg.log" -i "$out"/*.deb || fail "dpkg -i: $(cat "$work/dpkg.log")"
[ "$(stat -c %a "$cache" 2>/dev/null)" = 777 ] || fail "the postinst made no cache folder $cache open to all"
model=$(lpinfo -m | awk '/PYM6SP\.ppd/ {print $1; exit}')
[ -n "$model" ] || fail "lpinfo -m does not list the driver"
lpinfo -m --device-id 'MFG:Tessary;MDL:ZR-PYM6SP;CMD:PYM4;CLS:PRINTER;' | grep -q "^$model " ||
  fail "lpinfo -m --device-id does not find the driver for the printer's device ID"
lpadmin -p "$queue" -E -v file:/dev/null -m "$model" 2>&1 | grep -v deprecated || true
lpstat -p "$queue" > /dev/null 2>&1 || fail "lpadmin -m $model made no queue"

"$build/tools/png_to_raster" "$source/tools/main_job/sample_shirt.png" "$work/page.ras" 7x8
request=$(lp -d "$queue" -o PageSize=7x8 -o VqInk=ColorOnly "$work/page.ras")
id=${request#*"$queue"-}
id=${id%% *}
[[ "$id" =~ ^[0-9]+$ ]] || fail "lp gave no job id: $request"
job_file=$cache/$id.ovk6
# The filter makes the job file read-only for all (0444) once it is complete.
for _ in $(seq 600); do
  [ "$(stat -c %a "$job_file" 2>/dev/null)" = 444 ] && break
  sleep 0.1
done
[ "$(stat -c %a "$job_file" 2>/dev/null)" = 444 ] ||
  fail "no complete job file $job_file; job state: $(lpstat -l -o "$queue" 2>&1)"
"$build/tools/job_preview" "$job_file" "$work/preview.png" > /dev/null || fail "$job_file is not a job file"

lpadmin -x "$queue"
dpkg_waiting "$work/purge.log" --purge "${packages[@]}" || fail "dpkg --purge: $(cat "$work/purge.log")"
installed=""
listing > "$work/after"
left=$(comm -13 "$work/before" "$work/after")
[ -z "$left" ] || fail "purging left behind: $left"
echo "installed ${packages[*]}, printed job $id through $model into $job_file; purging left nothing"
