#!/usr/bin/env bash
# Checks the release package as a user gets it: builds it with scripts/package.sh, checks its
# checksum and its contents, unpacks it into a folder of its own and runs the program from there
# under Wine (the end-to-end tests ReleasePackage.*, against the version in the zip's name).
#   scripts/package-test.sh BUILD_DIR    # a configured Windows build with the end-to-end tests
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 1 || ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
started=$SECONDS

fail() {
  echo "package-test: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scripts/package.sh "$build" "$work/dist" >/dev/null
shopt -s nullglob
zips=("$work"/dist/*.zip)
[[ ${#zips[@]} -eq 1 ]] || fail "expected one zip, found ${#zips[@]}"
zip=${zips[0]}
name=$(basename "$zip")
[[ $name =~ ^MorvekYandor-([0-9]+\.[0-9]+\.[0-9]+)-win64\.zip$ ]] || fail "unexpected name $name"
version=${BASH_REMATCH[1]}
project_version=$(scripts/project-version.sh)
[[ $version == "$project_version" ]] || fail "zip says $version, the project $project_version"

# The checksum file names exactly this zip, and the zip matches it.
[[ -f $zip.sha256 ]] || fail "no $name.sha256"
read -r _ checked_name <"$zip.sha256"
[[ $checked_name == "$name" ]] || fail "$name.sha256 is about '$checked_name'"
(cd "$(dirname "$zip")" && sha256sum --check --quiet "$name.sha256") || fail "checksum mismatch"

listing=$(unzip -Z1 "$zip" | sort)
expected=$(printf '%s\n' BENIOKU.txt MorvekYandor.exe README.txt)
[[ $listing == "$expected" ]] || fail "the zip holds:"$'\n'"$listing"

# Where a user might unpack it: a folder with a blank and Turkish letters in its path.
folder="$work/İndirilenler/Morvek Yandor"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
cmp -s "$folder/MorvekYandor.exe" "$build/src/shell/MorvekYandor.exe" ||
  fail "the packed program is not the one just built"

# Wine sees the Unix root as drive Z:.
E2E_PACKAGE_DIR="Z:${folder//\//\\}" E2E_PACKAGE_VERSION=$version \
  scripts/e2e.sh "$build" -R '^ReleasePackage\.' | tee "$work/e2e.log"
status=${PIPESTATUS[0]}
((status == 0)) || fail "the unpacked program failed its tests"
# Skipped would mean the unpacked folder never reached the tests.
if ! grep -qE '100% tests passed, 0 tests failed out of [1-9]' "$work/e2e.log" ||
  grep -qiE 'skipped|not run' "$work/e2e.log"; then
  fail "the package tests did not all run"
fi
echo "package-test: $name ($version) passed in $((SECONDS - started)) s"
