#include "client_log.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace e2e {
namespace {

constexpr std::string_view kReady = "READY ";

// Reads "<name><number>" at the front of `rest` and moves past it and one following blank.
template <typename Number>
bool ReadField(std::string_view& rest, std::string_view name, Number& value) {
  if (!rest.starts_with(name)) return false;
  rest.remove_prefix(name.size());
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc{}) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  if (rest.starts_with(' ')) rest.remove_prefix(1);
  return true;
}

bool ReadWord(std::string_view& rest, std::string& word) {
  const std::size_t blank = rest.find(' ');
  if (blank == 0 || blank == std::string_view::npos) return false;
  word = rest.substr(0, blank);
  rest.remove_prefix(blank + 1);
  return true;
}

std::optional<ClientEvent> ParseEventLine(std::string_view line) {
  ClientEvent event;
  if (ReadField(line, "t_ms=", event.t_ms) && ReadWord(line, event.message) &&
      ReadField(line, "wParam=", event.wparam) && ReadField(line, "lParam=", event.lparam) &&
      line.empty()) {
    return event;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> ParseReadyLine(std::string_view line) {
  std::uint64_t window = 0;
  if (ReadField(line, kReady, window) && line.empty()) return window;
  return std::nullopt;
}

}  // namespace

std::string FormatReadyLine(std::uint64_t window) {
  return std::string(kReady) + std::to_string(window) + "\n";
}

std::string FormatEventLine(const ClientEvent& event) {
  char line[160];
  std::snprintf(line, sizeof line, "t_ms=%.3f %s wParam=%llu lParam=%lld\n", event.t_ms,
                event.message.c_str(), static_cast<unsigned long long>(event.wparam),
                static_cast<long long>(event.lparam));
  return line;
}

ClientLog ParseClientLog(std::string_view text) {
  ClientLog log;
  std::size_t line_end;
  while ((line_end = text.find('\n')) != std::string_view::npos) {
    std::string_view line = text.substr(0, line_end);
    text.remove_prefix(line_end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (auto window = ParseReadyLine(line); window && !log.ready_window && log.events.empty()) {
      log.ready_window = window;
    } else if (auto event = ParseEventLine(line)) {
      log.events.push_back(std::move(*event));
    } else {
      throw std::runtime_error("unreadable fake client log line: \"" + std::string(line) + "\"");
    }
  }
  return log;
}

}  // namespace e2e
