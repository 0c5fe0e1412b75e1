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

// The program gives each notice 5 s before the next takes its place: one asked for sooner
// becomes visible up to that much later, and Wine's 2 s after that.
inline constexpr std::chrono::milliseconds kNoticeTurn = kPatience + std::chrono::seconds(5);

std::vector<Balloon> VisibleBalloons();
// The first balloon on show that is not among `before`. Wine shows a notice about two seconds
// after it was asked for, and a new notice replaces the window of the one on show.
std::optional<Balloon> WaitForNewBalloon(const std::vector<Balloon>& before,
                                         std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
