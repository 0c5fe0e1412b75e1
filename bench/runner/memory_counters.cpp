#include "memory_counters.h"

// After windows.h, which it needs.
#include <psapi.h>

namespace bench {

std::optional<MemoryCounters> QueryMemory(DWORD process_id) {
  HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
  if (!process) return std::nullopt;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  const BOOL read = GetProcessMemoryInfo(
      process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  CloseHandle(process);
  if (!read) return std::nullopt;
  return MemoryCounters{static_cast<double>(counters.PrivateUsage),
                        static_cast<double>(counters.WorkingSetSize),
                        static_cast<double>(counters.PeakWorkingSetSize)};
}

}  // namespace bench
