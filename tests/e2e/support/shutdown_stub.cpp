#include "shutdown_stub.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "child_process.h"
#include "text.h"

namespace e2e {
namespace {

constexpr wchar_t kCheckArgument[] = L"--e2e-check";

std::wstring StubExe() {
  std::wstring path = Wide(E2E_SHUTDOWN_STUB_EXE);
  // The build hands over a host path; Wine maps the Unix root to drive Z:.
  if (path.starts_with(L'/')) path.insert(0, L"Z:");
  for (auto& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

std::string ReadShared(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string contents;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) {
    contents.append(chunk, read);
  }
  CloseHandle(file);
  return contents;
}

std::wstring NewLogPath() {
  static std::atomic<int> next{0};
  wchar_t directory[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, directory);
  return std::wstring(directory) + L"shutdown_stub-" + std::to_wstring(GetCurrentProcessId()) +
         L"-" + std::to_wstring(next++) + L".log";
}

// Copied only when it differs, so a stub left by an earlier test is kept as it is.
void PutStubInPlace() {
  const std::wstring stub = StubExe();
  const std::wstring target = ShutdownStub::SystemShutdownPath();
  const std::string wanted = ReadShared(stub);
  if (wanted.empty()) throw std::runtime_error("cannot read the stub " + Utf8(stub));
  if (ReadShared(target) == wanted) return;
  if (!CopyFileW(stub.c_str(), target.c_str(), FALSE)) {
    throw std::runtime_error("cannot put the stub at " + Utf8(target) + " (error " +
                             std::to_string(GetLastError()) + ")");
  }
}

}  // namespace

std::wstring ShutdownStub::SystemShutdownPath() {
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no system folder");
  return std::wstring(directory, length) + L"\\shutdown.exe";
}

ShutdownStub::ShutdownStub() : log_path_(NewLogPath()) {
  DeleteFileW(log_path_.c_str());
  PutStubInPlace();
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_LOG", log_path_.c_str());

  const Process check(SystemShutdownPath(), {kCheckArgument});
  const bool ended = check.WaitForExit(kPatience);
  const auto calls = AllCalls();
  if (!ended || calls.size() != 1 || calls.front().args != Utf8(kCheckArgument)) {
    throw std::runtime_error(
        "the system's shutdown program is not the stub: Wine ran its own (the session needs "
        "WINEDLLOVERRIDES with shutdown.exe=n, as scripts/wine-session.sh sets)");
  }
}

ShutdownStub::~ShutdownStub() {
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_LOG", nullptr);
  DeleteFileW(log_path_.c_str());
}

std::vector<ShutdownCall> ShutdownStub::AllCalls() const {
  return ParseShutdownLog(ReadShared(log_path_));
}

std::vector<ShutdownCall> ShutdownStub::Calls() const {
  auto calls = AllCalls();
  // The first run is the constructor's check.
  if (!calls.empty()) calls.erase(calls.begin());
  return calls;
}

std::vector<ShutdownCall> ShutdownStub::WaitForCalls(std::size_t count,
                                                     std::chrono::milliseconds timeout) const {
  std::vector<ShutdownCall> calls;
  WaitUntil(
      [&] {
        calls = Calls();
        return calls.size() >= count;
      },
      timeout);
  return calls;
}

}  // namespace e2e
