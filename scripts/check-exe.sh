#!/usr/bin/env bash
# Checks the hardening of a built program: a GUI executable of the kind asked for (PE32 for the
# 32-bit build, PE32+ with high-entropy ASLR for the 64-bit one), ASLR, DEP, relocations, the
# embedded manifest, and imports from Windows' own DLLs only.
#   scripts/check-exe.sh MorvekYandor.exe 64|32
set -euo pipefail
exe=${1:?usage: check-exe.sh MorvekYandor.exe 64|32}
bits=${2:?usage: check-exe.sh MorvekYandor.exe 64|32}
# Either objdump reads both kinds; this one comes with the 64-bit build's packages.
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
case $bits in
  64)
    expect "PE32+ for x86-64" 'file format pei-x86-64'
    expect "PE32+" 'Magic[[:space:]]+020b'
    expect "HIGH_ENTROPY_VA" '^[[:space:]]+HIGH_ENTROPY_VA'
    ;;
  32)
    # High-entropy ASLR exists for 64-bit programs only.
    expect "PE32 for x86" 'file format pei-i386'
    expect "PE32" 'Magic[[:space:]]+010b'
    ;;
  *)
    echo "check-exe.sh: the kind is 64 or 32, not '$bits'" >&2
    exit 2
    ;;
esac
expect "GUI subsystem" 'Subsystem[[:space:]]+00000002'
expect "DYNAMIC_BASE (ASLR)" '^[[:space:]]+DYNAMIC_BASE'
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
