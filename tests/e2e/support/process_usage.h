#pragma once
// What another process holds, read from outside: for telling whether it leaks.
//
// Wine 8 answers GetGuiResources with 0 (ERROR_CALL_NOT_IMPLEMENTED), GetProcessHandleCount
// with 0 and PROCESS_MEMORY_COUNTERS_EX::PrivateUsage with 0. So each figure falls back to what
// Wine does keep: the GDI handle table that the process's PEB points to, the system's handle
// list and the process's committed private memory. USER objects have no such record under Wine;
// the windows of the process stand in for them.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace e2e {

struct ProcessUsage {
  std::optional<long> user_objects;  // GetGuiResources; empty where the platform lacks it
  long windows = 0;                  // top-level windows of the process and all their children
  long gdi_objects = 0;
  long kernel_handles = 0;
  std::uint64_t private_bytes = 0;
  // How the GDI count and the private bytes were read, for the test's output.
  std::string sources;
};
std::ostream& operator<<(std::ostream& out, const ProcessUsage& usage);

// Throws std::runtime_error when the process cannot be read.
ProcessUsage ReadProcessUsage(DWORD process_id);

}  // namespace e2e
