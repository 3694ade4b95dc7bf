#!/usr/bin/env bash
# bash tools/try-apps.sh: try the applications without a printer, without root and without
# installing anything. Builds what is missing into build/dev, starts the printer simulator
# and a print system of its own with one queue on the simulator, prints the line that
# starts each program against that queue, and stops both on Ctrl+C.
#   PYM_BUILD_DIR      the build folder (default build/dev)
#   PYM_TRY_ADDRESS    the simulator's loopback address (default: the simulator's own)
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PYM_BUILD_DIR:-$source_dir/build/dev}
build=$(mkdir -p "$build" && cd "$build" && pwd)
queue=PYM6SP_Try
cupsd=/usr/sbin/cupsd

say() { printf '%s\n' "$*"; }
fail() { say "try-apps: $*" >&2; exit 1; }

[ -x "$cupsd" ] || fail "no $cupsd: install the packages of tools/install-deps.sh (cups-daemon)"

# Program: target and path below the build folder.
programs=(
  "printer_simulator tools/printer_simulator"
  "make_firmware tools/make_firmware"
  "RasterFilter filter/RasterFilter"
  "pym_driver_folder driver.stamp"
  "pym_check_patterns check_patterns.stamp"
  "MaintenanceTool maintenance/MaintenanceTool"
  "FirmwareUpdater firmware/FirmwareUpdater"
  "PdeHost pde/PdeHost"
  "PYM6SPFileViewer viewer/PYM6SPFileViewer"
  "UsefulLauncher lib/pym6sp/bin/UsefulLauncher"
)
missing=()
for entry in "${programs[@]}"; do
  read -r target path <<<"$entry"
  [ -e "$build/$path" ] || missing+=("$target")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYM_BENCH=ON "${launcher[@]}"
  fi
  say "try-apps: building ${missing[*]}"
  cmake --build "$build" --target "${missing[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pym-try.XXXXXX")
simulator_pid=
cupsd_pid=
relay_pid=
stop() {
  trap - EXIT INT TERM
  for pid in $cupsd_pid $simulator_pid $relay_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'say; say "try-apps: stopped"; exit 0' INT TERM

# The simulator with its defaults; its first line names its address and ports.
simulator_args=()
[ -n "${PYM_TRY_ADDRESS:-}" ] && simulator_args=(--address "$PYM_TRY_ADDRESS")
mkfifo "$work/simulator.out"
"$build/tools/printer_simulator" "${simulator_args[@]}" >"$work/simulator.out" 2>&1 &
simulator_pid=$!
exec {simulator_fd}<"$work/simulator.out"
read -r -t 20 -u "$simulator_fd" started || fail "the printer simulator did not start"
case $started in
  "printer simulator on "*) ;;
  *) fail "the printer simulator did not start: $started" ;;
esac
# Its further lines (one per raw job) follow on our output.
cat <&"$simulator_fd" &
relay_pid=$!
exec {simulator_fd}<&-
address=$(sed -n 's/^printer simulator on \([^:]*\):.*/\1/p' <<<"$started")
raw_port=$(sed -n 's/.*raw job port \([0-9]*\).*/\1/p' <<<"$started")
snmp_host=$(sed -n 's/.*SNMP host text \([^ ]*\).*/\1/p' <<<"$started")

# A print system of our own on a local socket, as the tests run it.
cups=$work/cups
mkdir -p "$cups"/{etc/ppd,spool,cache,state,log,bin/backend,bin/filter,cache-root,tmp}
chmod 0755 "$work" "$cups"
chmod 1777 "$cups/tmp"
for sub in daemon notifier; do
  [ -e "/usr/lib/cups/$sub" ] && ln -s "/usr/lib/cups/$sub" "$cups/bin/$sub"
done
for filter in /usr/lib/cups/filter/*; do
  [ -e "$filter" ] && ln -s "$filter" "$cups/bin/filter/"
done
ln -sf "$build/filter/RasterFilter" "$cups/bin/filter/RasterFilter"
for backend in socket ipp lpd; do
  [ -e "/usr/lib/cups/backend/$backend" ] && ln -s "/usr/lib/cups/backend/$backend" "$cups/bin/backend/"
done
socket=$cups/cups.sock
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $socket
LogLevel info
Browsing No
WebInterface No
SetEnv PYM6SP_DRIVER_DIR $build/driver/
SetEnv PYM6SP_CACHE_ROOT $cups/cache-root/
<Location />
Order allow,deny
Allow all
</Location>
<Policy default>
<Limit All>
Order allow,deny
Allow all
</Limit>
</Policy>
EOF
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
ServerBin $cups/bin
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
EOF
cp "$source_dir/filter/PYM6SP.ppd" "$cups/etc/ppd/$queue.ppd"
model=$(sed -n 's/^\*ModelName: *"\(.*\)"/\1/p' "$source_dir/filter/PYM6SP.ppd")
cat >"$cups/etc/printers.conf" <<EOF
<Printer $queue>
DeviceURI socket://$address:$raw_port
MakeModel $model
State Idle
Accepting Yes
</Printer>
EOF
chmod 0600 "$cups/etc/printers.conf"
"$cupsd" -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/stdout" 2>&1 &
cupsd_pid=$!
for _ in $(seq 200); do
  [ -S "$socket" ] && CUPS_SERVER=$socket lpstat -p "$queue" >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || fail "the print system did not start; see $cups/log/error_log"
  sleep 0.05
done
CUPS_SERVER=$socket lpstat -p "$queue" >/dev/null 2>&1 || fail "the print system did not start; see $cups/log/error_log"

# What the programs try out: a firmware file newer than the simulator's, a raster page.
"$build/tools/make_firmware" "$work/update.qwf" --main 1.02.0003 --lcd 1.00.0005:4096 >/dev/null
page=$source_dir/tools/main_job/sample_shirt.png

cache_root=$work/cache-root
mkdir -p "$cache_root/com.tessary.pym6sp"
chmod 0777 "$cache_root/com.tessary.pym6sp"
environment="CUPS_SERVER=$(printf %q "$socket") PYM6SP_CACHE_ROOT=$(printf %q "$cache_root/")"
environment+=" PYM6SP_DRIVER_DIR=$(printf %q "$build/driver/")"
# One line: the environment, then the program and its arguments, each quoted for a shell.
line() {
  local words
  words=$(printf '%q ' "$@")
  say "env $environment ${words% }"
}

say "The printer simulator runs on $address (raw jobs on port $raw_port, SNMP host text $snmp_host);"
say "the queue $queue of a print system of our own sends it what is printed."
say "Start each program with its line (from another shell; Ctrl+C here stops everything):"
say
say "# MaintenanceTool: choose $queue and a procedure, then Next"
line "$build/maintenance/MaintenanceTool"
say "# FirmwareUpdater: choose $work/update.qwf, then $queue"
line "$build/firmware/FirmwareUpdater"
say "# PdeHost: the driver's panels for $queue; Save, or Print the sample picture; Help"
environment+=" PATH=$(printf %q "$build/lib/pym6sp/bin"):\$PATH"  # where Help finds UsefulLauncher
line "$build/pde/PdeHost" "$queue" "$page"
say "# PYM6SPFileViewer: its window names the cache folder; Open... a job file"
line "$build/viewer/PYM6SPFileViewer"
say "# UsefulLauncher: opens the help page"
line "$build/lib/pym6sp/bin/UsefulLauncher"
say
wait "$cupsd_pid" || true
fail "the print system ended; see $cups/log/error_log"
