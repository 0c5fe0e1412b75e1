#!/usr/bin/env bash
# Builds the release package: dist/MorvekYandor-<version>-win64.zip with the program and its
# read-me files in Turkish and English, and a .sha256 beside it.
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]
# By default from the mingw-release preset into dist/; a BUILD_DIR given must be a configured
# Windows build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw-release}
out=${2:-dist}

scripts/install-deps.sh build windows
[[ $# -ge 1 ]] || cmake --preset mingw-release >/dev/null
cmake --build "$build" --target MorvekYandor
version=$(scripts/project-version.sh)
name=MorvekYandor-$version-win64

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp "$build/src/shell/MorvekYandor.exe" "$staging/"
# CRLF line ends and a byte-order mark, so every Windows editor shows the Turkish letters.
for text in BENIOKU.txt README.txt; do
  { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "packaging/$text"; } >"$staging/$text"
done

mkdir -p "$out"
rm -f "$out/$name.zip" "$out/$name.zip.sha256"
zip_path=$(cd "$out" && pwd)/$name.zip
(cd "$staging" && cmake -E tar cf "$zip_path" --format=zip --mtime=2026-01-01 \
  MorvekYandor.exe BENIOKU.txt README.txt)
(cd "$out" && sha256sum "$name.zip" >"$name.zip.sha256")
echo "$out/$name.zip"
