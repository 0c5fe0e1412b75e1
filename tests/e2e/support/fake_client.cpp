#include "fake_client.h"

#include <atomic>
#include <stdexcept>

#include "paths.h"
#include "text.h"

namespace e2e {
namespace {

std::wstring NewLogPath() {
  static std::atomic<int> next_client{0};
  wchar_t directory[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, directory);
  return std::wstring(directory) + L"fake_game_client-" + std::to_wstring(GetCurrentProcessId()) +
         L"-" + std::to_wstring(next_client++) + L".log";
}

// Shared both ways: the client keeps appending while the test reads.
std::string ReadWholeFile(const std::wstring& path) {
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

}  // namespace

FakeClient::FakeClient(std::string_view title, std::string_view window_class,
                       const std::vector<std::wstring>& more_options)
    : log_path_(NewLogPath()) {
  DeleteFileW(log_path_.c_str());
  std::vector<std::wstring> arguments{L"--title",         Wide(title), L"--class",
                                      Wide(window_class), L"--log",    log_path_};
  arguments.insert(arguments.end(), more_options.begin(), more_options.end());
  process_ = std::make_unique<Process>(FakeGameClientExe(), arguments);
  std::uint64_t window = 0;
  WaitUntil([&] {
    window = ReadLog().ready_window.value_or(0);
    return window != 0 || !process_->IsRunning();
  });
  if (window == 0) {
    throw std::runtime_error("fake game client \"" + std::string(title) + "\" did not get ready");
  }
  window_ = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

FakeClient::~FakeClient() {
  Close();
  DeleteFileW(log_path_.c_str());
}

std::vector<ClientEvent> FakeClient::Events() const { return ReadLog().events; }

std::vector<ClientEvent> FakeClient::WaitForEvents(std::size_t count,
                                                   std::chrono::milliseconds timeout) const {
  std::vector<ClientEvent> events;
  WaitUntil(
      [&] {
        events = Events();
        return events.size() >= count;
      },
      timeout);
  return events;
}

bool FakeClient::Close(std::chrono::milliseconds patience) {
  if (!process_->IsRunning()) return true;
  PostMessageW(window_, WM_CLOSE, 0, 0);
  if (process_->WaitForExit(patience)) return true;
  process_->Terminate();
  return false;
}

ClientLog FakeClient::ReadLog() const { return ParseClientLog(ReadWholeFile(log_path_)); }

}  // namespace e2e
