#!/usr/bin/env bash
# Takes the read-me's pictures again: the end-to-end tests ReadmeScreenshots.* check what each
# picture is to show and take it under Wine, and the settings layout test takes one in a new
# prefix as wineboot makes it; this copies them into docs/ as small PNG files.
#   scripts/screenshots.sh [BUILD_DIR]    # default: the mingw-release preset's build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw-release}

scripts/install-deps.sh build windows display
[[ $# -ge 1 ]] || cmake --preset mingw-release >/dev/null
cmake --build "$build"
scripts/e2e.sh "$build" -R '^ReadmeScreenshots\.'
E2E_PREFIX=untouched scripts/e2e.sh "$build" -R '^MainWindow\.SettingsLayout'

mkdir -p docs
for shot in settings running notice; do
  # No metadata, so an unchanged picture leaves an unchanged file.
  convert "$build/e2e-artifacts/readme-$shot.png" -strip -define png:compression-level=9 \
    "docs/screenshot-$shot.png"
  echo "docs/screenshot-$shot.png"
done
convert "$build/e2e-artifacts/settings-layout-untouched.png" -strip -define png:compression-level=9 \
  docs/screenshot-settings-new-prefix.png
echo docs/screenshot-settings-new-prefix.png
