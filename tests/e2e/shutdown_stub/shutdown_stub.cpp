// Stands in for the system's shutdown program in the test prefix: it records how it was started
// and shuts nothing down. The log's path comes from E2E_SHUTDOWN_LOG; without it the stub only
// exits, as harmless as the program it replaces. It exits with the code in
// E2E_SHUTDOWN_EXIT_CODE (a whole number; 0 without it), so a test can play a system that
// refuses to shut down (1314, ERROR_PRIVILEGE_NOT_HELD).

#include <windows.h>

#include <cwchar>
#include <string>
#include <string_view>

#include "monotonic_clock.h"
#include "shutdown_log.h"
#include "text.h"

namespace {

// What follows the program name, as CommandLineToArgvW splits the first argument off: up to
// the closing quote if it starts with one, else up to the first blank; then the blanks.
std::wstring_view ArgumentsOf(std::wstring_view command_line) {
  std::size_t end = 0;
  if (command_line.starts_with(L'"')) {
    end = command_line.find(L'"', 1);
    end = end == std::wstring_view::npos ? command_line.size() : end + 1;
  } else {
    end = command_line.find_first_of(L" \t");
    if (end == std::wstring_view::npos) end = command_line.size();
  }
  const std::size_t arguments = command_line.find_first_not_of(L" \t", end);
  return arguments == std::wstring_view::npos ? std::wstring_view{}
                                              : command_line.substr(arguments);
}

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

int ExitCodeAsked() {
  wchar_t text[16];
  const DWORD length = GetEnvironmentVariableW(L"E2E_SHUTDOWN_EXIT_CODE", text, 16);
  if (length == 0 || length >= 16) return 0;
  wchar_t* end = nullptr;
  const long code = std::wcstol(text, &end, 10);
  return *end == L'\0' ? static_cast<int>(code) : 0;
}

}  // namespace

int wmain() {
  const double started = e2e::MonotonicNowMs();
  const int exit_code = ExitCodeAsked();
  wchar_t log_path[MAX_PATH + 1];
  const DWORD length = GetEnvironmentVariableW(L"E2E_SHUTDOWN_LOG", log_path, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return exit_code;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
  const std::string line = e2e::FormatShutdownCall(
      {started, show, e2e::Utf8(ModulePath()), e2e::Utf8(ArgumentsOf(GetCommandLineW()))});

  // One write on an appending handle, so calls close together never mix their lines.
  HANDLE log = CreateFileW(log_path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(log);
  return exit_code;
}
