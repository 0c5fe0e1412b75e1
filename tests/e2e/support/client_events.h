#pragma once
// Picking out of a fake client's log the messages a test is about.

#include <cstdint>
#include <string_view>
#include <vector>

#include "client_log.h"

namespace e2e {

// The events of this message ("WM_KEYDOWN", "WM_CLOSE"), in their order.
std::vector<ClientEvent> EventsOf(const std::vector<ClientEvent>& events, std::string_view message);
// The virtual-key codes of the key-downs, in their order.
std::vector<std::uint64_t> KeyCodes(const std::vector<ClientEvent>& events);

}  // namespace e2e
