#include "top_windows.h"

#include <stdexcept>

#include "window_facts.h"

namespace e2e {
namespace {

bool Matches(HWND window, const WindowQuery& query) {
  if (query.process_id) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    if (process_id != *query.process_id) return false;
  }
  if (query.window_class && !SameClassName(ClassNameOf(window), *query.window_class)) {
    return false;
  }
  return !query.title || TextOf(window) == *query.title;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> FindTopWindows(const WindowQuery& query) {
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> matching;
  for (HWND window : all) {
    if (Matches(window, query)) matching.push_back(window);
  }
  return matching;
}

HWND WaitForTopWindow(const WindowQuery& query, std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const auto windows = FindTopWindows(query);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeout);
  if (!found) {
    throw std::runtime_error("no top-level window of class \"" + query.window_class.value_or("*") +
                             "\" titled \"" + query.title.value_or("*") + "\"");
  }
  return found;
}

}  // namespace e2e
