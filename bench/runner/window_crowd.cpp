#include "window_crowd.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "bench_paths.h"

namespace bench {
namespace {

class ReadyEvent {
 public:
  explicit ReadyEvent(const std::wstring& name)
      : event_(CreateEventW(nullptr, TRUE, FALSE, name.c_str())) {
    if (!event_) throw std::runtime_error("cannot create the crowd's ready event");
  }
  ~ReadyEvent() { CloseHandle(event_); }
  ReadyEvent(const ReadyEvent&) = delete;
  ReadyEvent& operator=(const ReadyEvent&) = delete;

  bool Wait(DWORD timeout_ms) const { return WaitForSingleObject(event_, timeout_ms) == 0; }

 private:
  HANDLE event_;
};

}  // namespace

WindowCrowd::WindowCrowd(int windows, int game_clients) {
  if (game_clients < 0) game_clients = windows / 10;
  static int crowds = 0;
  const std::wstring event_name = L"MorvekBenchCrowd-" + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(++crowds);
  const ReadyEvent ready(event_name);
  process_ = std::make_unique<e2e::Process>(
      WindowCrowdExe(), std::vector<std::wstring>{std::to_wstring(windows), event_name,
                                                  std::to_wstring(game_clients)});
  if (!ready.Wait(60000)) throw std::runtime_error("the window crowd did not get ready");
}

}  // namespace bench
