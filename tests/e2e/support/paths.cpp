#include "paths.h"

#include <windows.h>

#include <cstdlib>

#include "text.h"

namespace e2e {
namespace {

// The build hands over host paths. Wine maps the Unix root to drive Z:.
std::wstring WindowsPath(std::string_view path) {
  std::wstring windows_path = Wide(path);
  if (windows_path.starts_with(L'/')) windows_path.insert(0, L"Z:");
  for (auto& c : windows_path) {
    if (c == L'/') c = L'\\';
  }
  return windows_path;
}

}  // namespace

std::wstring ProgramExe() { return WindowsPath(E2E_PROGRAM_EXE); }

std::wstring FakeGameClientExe() {
  // Another build's client: the game is a 32-bit program beside a 64-bit one of ours.
  if (const char* other = std::getenv("E2E_FAKE_GAME_CLIENT"); other != nullptr && *other != '\0') {
    return WindowsPath(other);
  }
  return WindowsPath(E2E_FAKE_GAME_CLIENT_EXE);
}

std::wstring ShutdownStubExe() { return WindowsPath(E2E_SHUTDOWN_STUB_EXE); }

bool ProgramIsBuilt() { return !std::string_view(E2E_PROGRAM_EXE).empty(); }

std::wstring ArtifactPath(std::string_view file_name) {
  const std::wstring directory = WindowsPath(E2E_ARTIFACTS_DIR);
  CreateDirectoryW(directory.c_str(), nullptr);
  return directory + L"\\" + Wide(file_name);
}

}  // namespace e2e
