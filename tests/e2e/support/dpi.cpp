#include "dpi.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>

namespace e2e {

int ExpectedDpi() {
  const char* text = std::getenv("E2E_DPI");
  if (text == nullptr || *text == '\0') return USER_DEFAULT_SCREEN_DPI;
  char* end = nullptr;
  const long dpi = std::strtol(text, &end, 10);
  if (*end != '\0' || dpi < USER_DEFAULT_SCREEN_DPI / 2 || dpi > USER_DEFAULT_SCREEN_DPI * 8) {
    throw std::runtime_error("E2E_DPI is not a screen DPI: " + std::string(text));
  }
  return static_cast<int>(dpi);
}

int ScreenDpi() { return static_cast<int>(GetDpiForSystem()); }

int AtExpectedDpi(int design_pixels) {
  const int dpi = ExpectedDpi();
  return (design_pixels * dpi + USER_DEFAULT_SCREEN_DPI / 2) / USER_DEFAULT_SCREEN_DPI;
}

Bounds AtExpectedDpi(const Bounds& design) {
  return {AtExpectedDpi(design.left), AtExpectedDpi(design.top), AtExpectedDpi(design.width),
          AtExpectedDpi(design.height)};
}

Size AtExpectedDpi(const Size& design) {
  return {AtExpectedDpi(design.width), AtExpectedDpi(design.height)};
}

std::string PictureName(std::string_view stem, std::string_view extension) {
  std::string name(stem);
  const int dpi = ExpectedDpi();
  if (dpi != USER_DEFAULT_SCREEN_DPI) name += "-" + std::to_string(dpi) + "dpi";
  const char* prefix = std::getenv("E2E_PREFIX");
  if (prefix != nullptr && std::string_view(prefix) == "untouched") name += "-untouched";
  const char* desktop = std::getenv("E2E_DESKTOP");
  if (desktop != nullptr && std::string_view(desktop) == "own") name += "-own-desktop";
  return name + std::string(extension);
}

}  // namespace e2e
