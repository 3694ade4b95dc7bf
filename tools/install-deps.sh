#!/usr/bin/env bash
# Installs the Debian 12 packages the build and tests need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libplist-dev libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev nlohmann-json3-dev
  libcups2-dev libcupsimage2-dev libsnmp-dev libusb-1.0-0-dev
  cups-daemon cups-client cups cups-filters
  liblcms2-dev
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  dbus xdg-utils fonts-dejavu-core
  file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
