#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, when any is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config ninja-build libsqlite3-dev libgtest-dev libgmock-dev
  libbenchmark-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcairo2-dev libjpeg-dev zlib1g-dev
  fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
