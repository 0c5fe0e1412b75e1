#include "report.h"

#include <windows.h>

#include <cstdio>
#include <exception>

namespace bench {
namespace {

int errors = 0;

}  // namespace

void EmitLine(std::string_view line) {
  // Straight to the handle: no C runtime buffer to forget to flush and no "\r\n" translation.
  const std::string text = std::string(line) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

void Mark(std::string_view phase, std::string_view edge, std::string_view process) {
  EmitLine("MARK " + std::string(phase) + " " + std::string(edge) + " " + std::string(process));
}

void Result(std::string_view name, double value) {
  EmitLine("RESULT " + std::string(name) + " " + Number(value));
}

void Error(std::string_view phase, std::string_view what) {
  std::string line = "ERROR " + std::string(phase) + " " + std::string(what);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  EmitLine(line);
  ++errors;
}

int ErrorCount() { return errors; }

void Attempt(std::string_view what, const std::function<void()>& measure) {
  try {
    measure();
  } catch (const std::exception& error) {
    Error(what, error.what());
  }
}

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace bench
