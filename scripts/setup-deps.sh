#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config gfortran
      tcl8.6-dev libopenblas-dev libopenblas0-openmp liblapack-dev libarpack2-dev libsuperlu-dev libsuitesparse-dev libmetis-dev zlib1g-dev libdeflate-dev
      libgtest-dev libbenchmark-dev libxml2-utils
      libosmesa6 libosmesa6-dev libgl-dev libx11-dev libfreetype-dev fonts-dejavu-core xvfb)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
