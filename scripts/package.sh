#!/usr/bin/env bash
# Builds the release package: dist/MorvekYandor-<version>-win64.zip with the program and its
# read-me files in Turkish and English, and a .sha256 beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build windows
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release --target MorvekYandor
version=$(sed -n 's/^project(MorvekYandor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=MorvekYandor-$version-win64

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp build/mingw-release/src/shell/MorvekYandor.exe "$staging/"
# CRLF line ends and a byte-order mark, so every Windows editor shows the Turkish letters.
for text in BENIOKU.txt README.txt; do
  { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "packaging/$text"; } >"$staging/$text"
done

mkdir -p dist
rm -f "dist/$name.zip" "dist/$name.zip.sha256"
(cd "$staging" && cmake -E tar cf "$OLDPWD/dist/$name.zip" --format=zip --mtime=2026-01-01 \
  MorvekYandor.exe BENIOKU.txt README.txt)
(cd dist && sha256sum "$name.zip" >"$name.zip.sha256")
echo "dist/$name.zip"
