#!/usr/bin/env bash
# package_machine_install.sh <out> <build> <source>: installs the package on this machine,
# finds the driver with lpinfo -m, makes a file-output queue from it with lpadmin -m and
# prints a raster page to a job file in the cache folder. Removes the queue and the
# package afterwards, and stops the scheduler if it started it. Needs root.
set -euo pipefail
out=$1 build=$2 source=$3
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "installing the package on the machine needs root"
for tool in dpkg lpadmin lpinfo lp lpstat /usr/sbin/cupsd; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh installs it)"
done
package=$(dpkg-deb -f "$out"/*.deb Package)
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
  skip "$package is installed already; this test does not replace it"
fi
# The machine's own scheduler, not a test's private one.
unset CUPS_SERVER
queue=PYM6SP_InstallTest_FileOutput
work=$(mktemp -d)
scheduler=""
job_file=""
cleanup() {
  set +e
  lpadmin -x "$queue" 2>/dev/null
  [ -n "$job_file" ] && rm -f "$job_file"
  dpkg -P "$package" >/dev/null 2>&1
  if [ -n "$scheduler" ]; then kill "$scheduler"; wait "$scheduler" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  /usr/sbin/cupsd -f > "$work/cupsd.log" 2>&1 &
  scheduler=$!
  for _ in $(seq 200); do running && break; kill -0 "$scheduler" 2>/dev/null || break; sleep 0.1; done
  running || fail "the machine's scheduler does not start: $(cat "$work/cupsd.log")"
fi

dpkg -i "$out"/*.deb > "$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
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
job_file=/Library/Caches/com.tessary.pym6sp/$id.ovk6
# The filter makes the job file read-only for all (0444) once it is complete.
for _ in $(seq 600); do
  [ "$(stat -c %a "$job_file" 2>/dev/null)" = 444 ] && break
  sleep 0.1
done
[ "$(stat -c %a "$job_file" 2>/dev/null)" = 444 ] ||
  fail "no complete job file $job_file; job state: $(lpstat -l -o "$queue" 2>&1)"
"$build/tools/job_preview" "$job_file" "$work/preview.png" > /dev/null || fail "$job_file is not a job file"
echo "installed $package, printed job $id through $model into $job_file"
