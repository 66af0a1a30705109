#!/usr/bin/env bash
# Sets up a fresh Debian machine and builds: Debian packages (only when one is missing),
# the development signing certificate, then the configured build in build/. clang and its
# fuzzing runtime build the sanitizer and fuzzing builds; clang-format checks the style.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libjsoncpp-dev zlib1g-dev libminizip-dev libtinyxml2-dev
  libcairo2-dev libpixman-1-dev libpango1.0-dev libgdk-pixbuf-2.0-dev librsvg2-dev librsvg2-common
  libgif-dev libjpeg-dev
  libssl-dev openssl fonts-dejavu-core fonts-noto-color-emoji fontconfig
  libgcab-dev
  clang libclang-rt-14-dev clang-format)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ptui-ccache}"
mkdir -p "$CCACHE_DIR"
# Paths inside the clone are hashed relative to it and the working folder is left out, so a
# clone in another folder (each CI run is one) hits what an earlier clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
# The benchmarks share a precompiled header; the cache takes compiles that use one only so.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

# The development root and signing certificate live outside the clone.
if [ -x tools/dev-cert.sh ]; then
  tools/dev-cert.sh
fi

BUILD_DIR="${PTUI_BUILD_DIR:-build}"
# The benchmarks are built and run in the release build (./test.sh's build-release), where
# their figures mean something; the everyday build leaves them out.
cmake -S . -B "$BUILD_DIR" -G Ninja -DPTUI_BENCH=OFF ${PTUI_CMAKE_ARGS:-} >/dev/null
# PTUI_BUILD_TARGET narrows the build (./run.sh builds only the demo and what it loads).
cmake --build "$BUILD_DIR" -j "$(nproc)" ${PTUI_BUILD_TARGET:+--target "$PTUI_BUILD_TARGET"}
