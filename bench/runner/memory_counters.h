#pragma once
// What Windows itself says about a process's memory (GetProcessMemoryInfo), beside the Linux
// figures the script reads.

#include <windows.h>

#include <optional>

namespace bench {

struct MemoryCounters {
  double private_bytes = 0;     // PrivateUsage
  double working_set = 0;       // WorkingSetSize
  double peak_working_set = 0;  // PeakWorkingSetSize
};

// Empty when the process cannot be opened or queried.
std::optional<MemoryCounters> QueryMemory(DWORD process_id);

}  // namespace bench
