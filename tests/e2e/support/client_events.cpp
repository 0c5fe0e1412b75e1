#include "client_events.h"

namespace e2e {

std::vector<ClientEvent> EventsOf(const std::vector<ClientEvent>& events,
                                  std::string_view message) {
  std::vector<ClientEvent> matching;
  for (const auto& event : events) {
    if (event.message == message) matching.push_back(event);
  }
  return matching;
}

std::vector<std::uint64_t> KeyCodes(const std::vector<ClientEvent>& events) {
  std::vector<std::uint64_t> codes;
  for (const auto& event : EventsOf(events, "WM_KEYDOWN")) codes.push_back(event.wparam);
  return codes;
}

}  // namespace e2e
