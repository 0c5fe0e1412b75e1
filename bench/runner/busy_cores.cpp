#include "busy_cores.h"

#include <windows.h>

#include <chrono>
#include <thread>

#include "bench_paths.h"

namespace bench {

BusyCores::BusyCores() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  for (DWORD core = 0; core < system.dwNumberOfProcessors; ++core) {
    loops_.push_back(std::make_unique<e2e::Process>(BusyLoopExe(), std::vector<std::wstring>{}));
  }
  // Each Wine process takes a moment to start spinning.
  std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace bench
