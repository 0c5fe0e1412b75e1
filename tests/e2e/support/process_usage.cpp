#include "process_usage.h"

#include <winternl.h>
// After windows.h and winternl.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "controls.h"
#include "top_windows.h"

namespace e2e {
namespace {

constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
constexpr ULONG kSystemHandleInformation = 16;

// Where the PEB of a process of this one's kind keeps the address of its GDI handle table (the
// 32-bit PEB is laid out in 4-byte pointers), and the table's layout, the same in both kinds
// (GDI_HANDLE_ENTRY, 0x10000 of them); an entry in use has a non-zero type.
constexpr std::size_t kPebGdiSharedHandleTable = sizeof(void*) == 8 ? 0xF8 : 0x94;
constexpr std::size_t kGdiHandleCount = 0x10000;
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user_pointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

// One entry of SYSTEM_HANDLE_INFORMATION.
struct SystemHandle {
  ULONG owner_process_id;
  BYTE object_type;
  BYTE flags;
  USHORT value;
  PVOID object;
  ACCESS_MASK access;
};
struct SystemHandles {
  ULONG count;
  SystemHandle handles[1];
};

template <typename Function>
Function* NtdllFunction(const char* name) {
  return reinterpret_cast<Function*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

class ProcessHandle {
 public:
  explicit ProcessHandle(DWORD id)
      : handle_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {
    if (!handle_) throw std::runtime_error("cannot open process " + std::to_string(id));
  }
  ~ProcessHandle() { CloseHandle(handle_); }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

long GdiTableEntries(HANDLE process) {
  using QueryProcess = NTSTATUS NTAPI(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  auto* query = NtdllFunction<QueryProcess>("NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0) {
    throw std::runtime_error("cannot find the process's PEB");
  }
  std::uintptr_t table = 0;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process,
                         static_cast<const char*>(static_cast<void*>(basic.PebBaseAddress)) +
                             kPebGdiSharedHandleTable,
                         &table, sizeof table, &read) ||
      table == 0) {
    throw std::runtime_error("the process has no GDI handle table");
  }
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), &read)) {
    throw std::runtime_error("cannot read the process's GDI handle table");
  }
  long in_use = 0;
  for (const auto& entry : entries) {
    if (entry.type != 0) ++in_use;
  }
  return in_use;
}

long KernelHandles(DWORD process_id) {
  using QuerySystem = NTSTATUS NTAPI(ULONG, PVOID, ULONG, PULONG);
  auto* query = NtdllFunction<QuerySystem>("NtQuerySystemInformation");
  if (!query) throw std::runtime_error("no NtQuerySystemInformation");
  std::vector<char> buffer(1 << 20);
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status =
        query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (status == kInfoLengthMismatch) {
      buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
      continue;
    }
    if (status != 0) throw std::runtime_error("cannot list the system's handles");
    break;
  }
  const auto* list = reinterpret_cast<const SystemHandles*>(buffer.data());
  long owned = 0;
  for (ULONG i = 0; i < list->count; ++i) {
    if (list->handles[i].owner_process_id == process_id) ++owned;
  }
  return owned;
}

// Committed memory that belongs to the process alone: what "private bytes" counts.
std::uint64_t CommittedPrivateMemory(HANDLE process) {
  std::uint64_t total = 0;
  MEMORY_BASIC_INFORMATION region{};
  const char* address = nullptr;
  while (VirtualQueryEx(process, address, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (next <= address) break;
    address = next;
  }
  return total;
}

long WindowsOf(DWORD process_id) {
  long count = 0;
  for (HWND window : FindTopWindows({.process_id = process_id})) {
    count += 1 + static_cast<long>(Descendants(window).size());
  }
  return count;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ProcessUsage& usage) {
  out << "{USER objects ";
  if (usage.user_objects) {
    out << *usage.user_objects;
  } else {
    out << "n/a";
  }
  return out << ", windows " << usage.windows << ", GDI objects " << usage.gdi_objects
             << ", kernel handles " << usage.kernel_handles << ", private bytes "
             << usage.private_bytes << " (" << usage.sources << ")}";
}

ProcessUsage ReadProcessUsage(DWORD process_id) {
  const ProcessHandle process(process_id);
  ProcessUsage usage;
  if (const DWORD user = GetGuiResources(process.get(), GR_USEROBJECTS); user != 0) {
    usage.user_objects = static_cast<long>(user);
  }
  usage.windows = WindowsOf(process_id);

  if (const DWORD gdi = GetGuiResources(process.get(), GR_GDIOBJECTS); gdi != 0) {
    usage.gdi_objects = static_cast<long>(gdi);
    usage.sources = "GDI by GetGuiResources";
  } else {
    usage.gdi_objects = GdiTableEntries(process.get());
    usage.sources = "GDI by the PEB's handle table";
  }
  usage.kernel_handles = KernelHandles(process_id);

  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (K32GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory) &&
      memory.PrivateUsage != 0) {
    usage.private_bytes = memory.PrivateUsage;
    usage.sources += ", private bytes by PrivateUsage";
  } else {
    usage.private_bytes = CommittedPrivateMemory(process.get());
    usage.sources += ", private bytes by VirtualQueryEx";
  }
  return usage;
}

}  // namespace e2e
