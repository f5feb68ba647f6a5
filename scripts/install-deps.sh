#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing the game need.
# Safe to run again: it does nothing (and prints nothing) when all are present.
set -euo pipefail

packages=(
  # toolchain and tests
  build-essential cmake pkg-config git libgtest-dev libgmock-dev libbenchmark-dev
  # engine foundation
  zlib1g-dev libtomcrypt-dev libcurl4-openssl-dev nlohmann-json3-dev libglib2.0-dev
  # platform layer
  libsdl2-dev libgtk-3-dev libopenal-dev libalut-dev libmpg123-dev libxrandr-dev
  # rendering
  libglew-dev libfreetype-dev libjpeg62-turbo-dev libstb-dev libgl1-mesa-dri
  # game data generator
  python3 python3-pil python3-numpy lame fonts-play famfamfam-flag-png
  # headless testing
  xvfb xauth xdotool x11-xserver-utils dbus libjpeg-turbo-progs assimp-utils
  # the https stand-in server's certificate
  openssl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
