#pragma once
// Balloon notices of the tray, seen from outside. The shell shows them as tooltip windows of
// its own; their text can be read, their title only seen.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "polling.h"
#include "window_facts.h"

namespace e2e {

struct Balloon {
  HWND window = nullptr;
  std::string text;
  Bounds bounds;
};

std::vector<Balloon> VisibleBalloons();
// The first balloon on show that is not among `before`. Wine shows a notice about two seconds
// after it was asked for, and a new notice replaces the window of the one on show.
std::optional<Balloon> WaitForNewBalloon(const std::vector<Balloon>& before,
                                         std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
