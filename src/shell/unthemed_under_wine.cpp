#include "shell/unthemed_under_wine.h"

#include <uxtheme.h>

namespace shell {
namespace {

// Wine's ntdll exports its version; Windows' has no such function.
bool RunningUnderWine() {
  static const bool under_wine =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return under_wine;
}

}  // namespace

void KeepDesignFontUnderWine(HWND button) {
  // A class name that no theme has leaves the control without one; given Windows' usual empty
  // names instead, Wine keeps drawing it themed.
  if (RunningUnderWine()) SetWindowTheme(button, L" ", L" ");
}

}  // namespace shell
