#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building, testing and playing Linkyard need.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3 clang-format-19
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev libpq-dev
  libboost-dev libgeoip-dev geoip-database curl postgresql redis-server libhiredis-dev libcpp-httplib-dev wrk
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev
  libnotify-dev
  xvfb dbus-daemon dunst
  gnuplot-nox
  mono-mcs mono-runtime
  iso-codes
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
