#include "shutdown_log.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace e2e {
namespace {

// The value after "name=" in a field, or throws.
std::string_view Field(std::string_view field, std::string_view name, std::string_view line) {
  if (!field.starts_with(name) || field.size() <= name.size() || field[name.size()] != '=') {
    throw std::runtime_error("shutdown log: expected " + std::string(name) + " in \"" +
                             std::string(line) + "\"");
  }
  return field.substr(name.size() + 1);
}

template <typename Number>
Number ToNumber(std::string_view text, std::string_view line) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error("shutdown log: not a number in \"" + std::string(line) + "\"");
  }
  return value;
}

ShutdownCall ParseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // The arguments come last and may hold anything but a line break, tabs included.
  while (fields.size() < 3) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      throw std::runtime_error("shutdown log: too few fields in \"" + std::string(line) + "\"");
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return {ToNumber<double>(Field(fields[0], "t_ms", line), line),
          ToNumber<int>(Field(fields[1], "show", line), line),
          std::string(Field(fields[2], "program", line)),
          std::string(Field(fields[3], "args", line))};
}

}  // namespace

std::string FormatShutdownCall(const ShutdownCall& call) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", call.t_ms);
  return "t_ms=" + std::string(stamp) + "\tshow=" + std::to_string(call.show) +
         "\tprogram=" + call.program + "\targs=" + call.args + "\n";
}

std::vector<ShutdownCall> ParseShutdownLog(std::string_view text) {
  std::vector<ShutdownCall> calls;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    calls.push_back(ParseLine(line));
  }
  return calls;
}

}  // namespace e2e
