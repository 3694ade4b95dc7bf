#!/usr/bin/env bash
# driver_folder_repeatable.sh <make_driver_folder> <the build's driver folder>: the generator
# fits its tables on several threads; written again, every file must be the same bytes.
set -euo pipefail
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
"$1" "$again" >/dev/null
diff -r "$2" "$again" >/dev/null || { diff -rq "$2" "$again"; echo "FAIL: the driver folder differs when written again"; exit 1; }
echo "$(ls "$again" | wc -l) files written again, byte for byte the same"
