#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only what is missing. Pass the groups
# wanted: build (host compiler, CMake, GoogleTest), windows (mingw-w64 cross compiler, Wine),
# display (Xvfb and screenshot tools), bench (what bench/run.sh needs beyond those: the plot and
# the results table).
set -euo pipefail

declare -A groups=(
  [build]="g++ clang libclang-rt-14-dev cmake ninja-build googletest libgtest-dev"
  [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 fonts-dejavu-core"
  [display]="xvfb imagemagick x11-utils xdotool"
  [bench]="gnuplot-nox python3"
)

wanted=()
for group in "$@"; do
  for package in ${groups[$group]}; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      wanted+=("$package")
  done
done
[[ ${#wanted[@]} -eq 0 ]] && exit 0

echo "Installing: ${wanted[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${wanted[@]}" >/dev/null
