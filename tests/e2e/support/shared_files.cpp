#include "shared_files.h"

#include <windows.h>

#include <atomic>

namespace e2e {

std::wstring NewTempLogPath(std::wstring_view prefix) {
  static std::atomic<int> next{0};
  wchar_t directory[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, directory);
  return std::wstring(directory) + std::wstring(prefix) + L"-" +
         std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(next++) + L".log";
}

std::string ReadSharedFile(const std::wstring& path) {
  // Shared both ways: the writer keeps appending while the test reads.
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

}  // namespace e2e
