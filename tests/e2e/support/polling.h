#pragma once
// Polling for what another process does in its own time.

#include <chrono>
#include <functional>

namespace e2e {

using namespace std::chrono_literals;

// Long enough for a machine loaded on every core under Wine, where starting a process or
// showing a window took several seconds; a passing test never waits it out.
inline constexpr std::chrono::milliseconds kPatience = 10s;

// True as soon as `condition` holds, false if it still fails at the deadline.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
