#!/usr/bin/env bash
# command_lines.sh <version> <program>...: every program answers --help with its usage on
# standard output and --version with its version, both with status 0 and without a
# display, and refuses an option it does not know with its usage on standard error and
# status 2, creating no file (make_firmware once wrote a firmware file named "--help").
set -uo pipefail
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export ASAN_OPTIONS=detect_leaks=0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "$@"; do
  name=$(basename "$program")
  for option in --help -h --version --no-such-option; do
    (cd "$work" && "$program" "$option" > "$work/out" 2> "$work/err" < /dev/null)
    status=$?
    case $option in
      --help | -h)
        [ $status -eq 0 ] || fail "$name $option: status $status: $(head -3 "$work/err")"
        grep -qi "^usage: $name" "$work/out" || fail "$name $option: no usage line on standard output"
        ;;
      --version)
        [ $status -eq 0 ] || fail "$name $option: status $status"
        grep -qx "$name $version" "$work/out" || fail "$name $option: wrote '$(head -1 "$work/out")', not '$name $version'"
        ;;
      --no-such-option)
        [ $status -eq 2 ] || fail "$name $option: status $status, not 2"
        grep -q "sage: $name" "$work/err" || fail "$name $option: no usage on standard error"
        [ -s "$work/out" ] && fail "$name $option: wrote to standard output"
        ;;
    esac
    leftover=$(ls -A "$work" | grep -vx -e out -e err)
    [ -z "$leftover" ] || { fail "$name $option: left the file(s) $leftover"; (cd "$work" && rm -rf -- $leftover); }
  done
done
[ $failures -eq 0 ] || exit 1
echo "$# programs answer --help, --version and an unknown option"
