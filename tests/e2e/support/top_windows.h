#pragma once
// Finding top-level windows on the shared desktop, as the program itself would see them.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "polling.h"

namespace e2e {

// Unset fields match anything.
struct WindowQuery {
  std::optional<std::string> window_class = {};
  std::optional<std::string> title = {};
  std::optional<DWORD> process_id = {};
};

// In the order in which EnumWindows visits them.
std::vector<HWND> FindTopWindows(const WindowQuery& query);
// Throws std::runtime_error when no window matches before the timeout.
HWND WaitForTopWindow(const WindowQuery& query, std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
