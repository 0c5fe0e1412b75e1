#pragma once
// The fake game client's log: what the client writes and what a test reads back.
//
//   READY 196710
//   t_ms=12345.678 WM_KEYDOWN wParam=37 lParam=0
//   t_ms=12399.120 WM_CLOSE wParam=0 lParam=0
//
// The first line carries the window handle once the window exists; every other line is one
// received message, stamped with MonotonicNowMs().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct ClientEvent {
  double t_ms = 0;
  std::string message;
  std::uint64_t wparam = 0;
  std::int64_t lparam = 0;
};

struct ClientLog {
  std::optional<std::uint64_t> ready_window;
  std::vector<ClientEvent> events;
};

std::string FormatReadyLine(std::uint64_t window);
std::string FormatEventLine(const ClientEvent& event);

// A last line without its line break is still being written and is left for the next read.
// Throws std::runtime_error on a line in neither format, so a format drift cannot go unseen.
ClientLog ParseClientLog(std::string_view text);

}  // namespace e2e
