#!/usr/bin/env bash
# The full soak under Wine, longer than the test command's bounded pass: 10 000 Starts and Stops,
# then 10 minutes at the shortest wait with Start and Stop every few seconds; the program's
# windows, GDI objects, handles and private memory must be as they were.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build windows display
cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release
E2E_START_STOPS=${E2E_START_STOPS:-10000} E2E_SOAK_SECONDS=${E2E_SOAK_SECONDS:-600} \
  scripts/e2e.sh build/mingw-release -R '^Soak\.'
