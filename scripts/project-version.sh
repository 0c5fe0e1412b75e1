#!/usr/bin/env bash
# Prints the program's version, as the top-level CMakeLists.txt declares it: the one place it is
# written.
set -euo pipefail
sed -n 's/^project(MorvekYandor VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
