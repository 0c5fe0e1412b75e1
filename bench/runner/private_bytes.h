#pragma once
// What Windows counts as a process's own memory: PrivateUsage of GetProcessMemoryInfo.

#include <windows.h>

#include <optional>

namespace bench {

// Empty when the process cannot be opened or queried.
std::optional<double> PrivateBytes(DWORD process_id);

}  // namespace bench
