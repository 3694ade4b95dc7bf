#!/usr/bin/env bash
# try_apps.sh <build folder>: tools/try-apps.sh starts the simulator and a print system with
# its queue, each printed line starts its program (offscreen, for a moment), a raw job on
# the queue reaches the simulator, and stopping the script leaves no process behind.
set -uo pipefail
build=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
script_pid=
fail() {
  echo "FAIL: $*"
  echo "--- try-apps output"; cat "$scratch/out"
  [ -n "$script_pid" ] && kill -TERM "$script_pid" 2>/dev/null
  exit 1
}
trap 'rm -rf "$scratch"' EXIT

# The processes whose parent is <pid> (read from /proc: no procps on a bare system).
children_of() {
  local status
  for status in /proc/[0-9]*/status; do
    [ "$(sed -n 's/^PPid:[[:space:]]*//p' "$status" 2>/dev/null)" = "$1" ] && basename "$(dirname "$status")"
  done | tr '\n' ' '
}

# Within <seconds>, a line of the output matching <pattern>.
await() {
  local deadline=$((SECONDS + $2))
  until grep -q -- "$1" "$scratch/out"; do
    [ $SECONDS -lt $deadline ] || return 1
    kill -0 "$script_pid" 2>/dev/null || return 1
    sleep 0.1
  done
}

# The help page opens without a desktop.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"

# A loopback address of this run's own.
address=127.$((RANDOM % 200 + 20)).$((RANDOM % 250 + 1)).$((RANDOM % 250 + 2))
: >"$scratch/out"
PYM_BUILD_DIR=$build PYM_TRY_ADDRESS=$address bash "$source_dir/tools/try-apps.sh" >"$scratch/out" 2>&1 &
script_pid=$!
await '^# UsefulLauncher' 60 || fail "the script did not print its lines"
await "bin/UsefulLauncher$" 5 || fail "no line for UsefulLauncher"
grep -q "runs on $address " "$scratch/out" || fail "the simulator is not on $address"
children=$(children_of "$script_pid")
[ -n "$children" ] || fail "the script started nothing"

# Each program's line, offscreen: still running after a moment (it started against the
# queue), or, the launcher, ended well.
mapfile -t lines < <(grep '^env ' "$scratch/out")
[ ${#lines[@]} -eq 5 ] || fail "${#lines[@]} program lines instead of 5"
pids=()
for line in "${lines[@]}"; do
  PATH=$scratch/bin:$PATH QT_QPA_PLATFORM=offscreen timeout 4 bash -c "$line" >"$scratch/run.${#pids[@]}" 2>&1 &
  pids+=($!)
done
for i in "${!lines[@]}"; do
  wait "${pids[$i]}"
  status=$?
  case ${lines[$i]} in
    *UsefulLauncher*) expected=0 ;;
    *) expected=124 ;;
  esac
  [ $status -eq $expected ] || {
    cat "$scratch/run.$i"
    fail "${lines[$i]##*/} ended with $status"
  }
done

# The queue reaches the simulator's raw job port.
socket=$(sed -n 's/^env CUPS_SERVER=\([^ ]*\) .*/\1/p' <<<"${lines[0]}")
printf 'raw bytes\n' >"$scratch/job"
CUPS_SERVER=$socket lp -d PYM6SP_Try -o raw "$scratch/job" >/dev/null || fail "lp refused the job"
await '^raw job 1:' 60 || fail "the job did not reach the simulator"

work=$(sed -n 's/^# FirmwareUpdater: choose \(.*\)\/update.qwf.*/\1/p' "$scratch/out")
kill -TERM "$script_pid"
wait "$script_pid"
status=$?
[ $status -eq 0 ] || fail "stopping ended with $status"
for pid in $children; do
  ! kill -0 "$pid" 2>/dev/null || fail "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) left behind"
done
[ -n "$work" ] && [ ! -e "$work" ] || fail "its folder $work is left behind"
echo "try-apps: started, each program ran, stopped cleanly"
