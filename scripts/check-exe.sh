#!/usr/bin/env bash
# Checks the hardening of the built program: 64-bit GUI executable, ASLR with high entropy, DEP,
# relocations, the embedded manifest, and imports from Windows' own DLLs only.
set -euo pipefail
exe=${1:?usage: check-exe.sh MorvekYandor.exe}
objdump=x86_64-w64-mingw32-objdump
allowed="kernel32.dll user32.dll gdi32.dll comctl32.dll shell32.dll uxtheme.dll msvcrt.dll"

headers=$($objdump -p "$exe" | grep -v -E '^\s+reloc ')
failures=0
expect() {
  if grep -q -E "$2" <<<"$headers"; then
    echo "ok   $1"
  else
    echo "FAIL $1"
    failures=$((failures + 1))
  fi
}
expect "PE32+" 'Magic[[:space:]]+020b'
expect "GUI subsystem" 'Subsystem[[:space:]]+00000002'
expect "DYNAMIC_BASE (ASLR)" '^[[:space:]]+DYNAMIC_BASE'
expect "HIGH_ENTROPY_VA" '^[[:space:]]+HIGH_ENTROPY_VA'
expect "NX_COMPAT (DEP)" '^[[:space:]]+NX_COMPAT'
expect "relocation section" 'Base Relocation Directory \[\.reloc\]'

if grep -a -q 'Microsoft.Windows.Common-Controls' "$exe" && grep -a -q 'asInvoker' "$exe"; then
  echo "ok   embedded manifest"
else
  echo "FAIL embedded manifest"
  failures=$((failures + 1))
fi

while read -r dll; do
  lower=${dll,,}
  if [[ " $allowed " == *" $lower "* ]]; then
    echo "ok   imports $dll"
  else
    echo "FAIL imports $dll, which is not one of Windows' own"
    failures=$((failures + 1))
  fi
done < <(grep -E 'DLL Name:' <<<"$headers" | awk '{print $3}')

size=$(stat -c %s "$exe")
echo "size $((size / 1024)) KiB"
[[ $failures -eq 0 ]]
