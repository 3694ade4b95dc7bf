#!/usr/bin/env bash
# The main job: prints the sample shirt picture through RasterFilter as the print system
# would (8-bit RGB raster at 600 dpi, the white background knocked out), and leaves the
# job file, a PNG of its rendered preview and one of the picture beside it (the README's)
# in build-main/main-job/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${PYM_MAIN_JOB_BUILD:-$root/build-main}
out=$build/main-job

bash tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPYM_TESTS=OFF -DPYM_BENCH=OFF >/dev/null
cmake --build "$build" --target RasterFilter pym_driver_folder png_to_raster job_preview -j "$(nproc)"

mkdir -p "$out/caches"
platen=10x12
picture=tools/main_job/sample_shirt.png
start=$(date +%s%N)
"$build/tools/png_to_raster" "$picture" "$out/shirt.ras" "$platen"
# As the scheduler runs it: argv[0] the queue, job id, user, title, copies, options, file;
# the PPD in the environment. 16777215 is white (0x00BBGGRR): the shirt stays free of ink there.
options="com.apple.print.PrintSettings.PMTotalSidesImaged..n.=0 PageSize=$platen"
options+=" VqInk=WhiteColor VqResolution=1212dpi VqTransparent=16777215"
(
  export PPD="$root/filter/PYM6SP.ppd" PYM6SP_DRIVER_DIR="$build/driver" PYM6SP_CACHE_ROOT="$out/caches"
  exec -a PYM6SP "$build/filter/RasterFilter" 1 "$(id -un)" shirt 1 "$options" "$out/shirt.ras"
) >"$out/shirt.ovk6" 2>"$out/filter.log" || {
  echo "RasterFilter failed (status $?); see $out/filter.log" >&2
  exit 1
}
"$build/tools/job_preview" "$out/shirt.ovk6" "$out/shirt-preview.png" "$picture" "$out/shirt-beside-picture.png"
rm -f "$out/shirt.ras"
end=$(date +%s%N)
echo "picture: $root/$picture (printed on the $platen platen, white knocked out)"
ms=$(( (end - start) / 1000000 ))
printf 'printed in %d.%03d s after the build\n' $((ms / 1000)) $((ms % 1000))
