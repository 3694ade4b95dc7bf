#!/usr/bin/env bash
# make_firmware_versions.sh <make_firmware>: versions are taken only as the updater shows
# them (one, two and four hex digits); any other form is refused with a reason and exit
# status 2, and no file is written.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
out="$folder/update.qwf"
"$1" "$out" --main 1.02.0003 --lcd 1.00.0005:4096
# The main version word at byte 416, big-endian.
word=$(od -An -tx1 -j416 -N4 "$out" | tr -d ' \n')
[ "$word" = "01020003" ] || { echo "FAIL: 1.02.0003 was written as $word"; exit 1; }
rm -f "$out"
for refused in "--main 1.2.3" "--main 01.02.0003" "--main 1.02.003" "--main 1020003" "--lcd 1.00.0005:4k" "--head G.00.0000"; do
  set +e
  # shellcheck disable=SC2086
  message=$("$1" "$out" $refused 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" = 2 ] || { echo "FAIL: $refused: exit status $status, not 2"; exit 1; }
  [[ "$message" == *"${refused#* }"* ]] || { echo "FAIL: $refused: the message does not name it: $message"; exit 1; }
  [ ! -e "$out" ] || { echo "FAIL: $refused: a file was written"; exit 1; }
done
echo "versions read as shown, other forms refused"
