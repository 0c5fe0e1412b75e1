#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include <vector>

#include "platform/win32/monotonic_clock.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_of_class.h"

namespace platform {
namespace {

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

PostOutcome Post(WindowHandle window, UINT message, WPARAM wparam) {
  if (PostMessageW(ToHwnd(window), message, wparam, 0) != FALSE) return PostOutcome::Queued;
  switch (GetLastError()) {
    // User Interface Privilege Isolation: a program of higher integrity takes no message of ours.
    case ERROR_ACCESS_DENIED:
      return PostOutcome::Refused;
    // The queue holds 10 000 messages: only a program that stopped reading it fills it.
    case ERROR_NOT_ENOUGH_QUOTA:
      return PostOutcome::NotAnswering;
    default:
      return PostOutcome::WindowGone;
  }
}

}  // namespace

void Win32WindowSystem::EnumerateTopLevelWindows(std::u16string_view class_name,
                                                 const std::function<void(WindowHandle)>& visit) {
  for (HWND window : TopLevelWindowsOfClass(std::wstring(class_name.begin(), class_name.end()))) {
    visit(reinterpret_cast<WindowHandle>(window));
  }
}

std::u16string Win32WindowSystem::ClassName(WindowHandle window) {
  return FromWide(ClassNameOf(ToHwnd(window)));
}

std::u16string Win32WindowSystem::Title(WindowHandle window) {
  // InternalGetWindowText reads the stored title without sending a message, so a hung game
  // client cannot block us; the buffer grows until the whole title fits.
  std::vector<wchar_t> buffer(256);
  for (;;) {
    const int length =
        InternalGetWindowText(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size() - 1) {
      return FromWide(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

Win32WindowSystem::~Win32WindowSystem() { ForgetShutdown(); }

PostOutcome Win32WindowSystem::PostKeyDown(WindowHandle window, int virtual_key) {
  return Post(window, WM_KEYDOWN, static_cast<WPARAM>(virtual_key));
}

PostOutcome Win32WindowSystem::PostClose(WindowHandle window) { return Post(window, WM_CLOSE, 0); }

bool Win32WindowSystem::RunShutdown() {
  // By absolute path from the system folder: no search path can put another program there. A
  // 32-bit build on 64-bit Windows is given System32 here too, and the system redirects the start
  // to SysWOW64, which holds a shutdown.exe of its own.
  wchar_t system_dir[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system_dir, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  std::wstring program = std::wstring(system_dir, length) + L"\\shutdown.exe";
  std::wstring command_line = L"\"" + program + L"\" -s -t 00";

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                      CREATE_NO_WINDOW, nullptr, system_dir, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  ForgetShutdown();
  shutdown_process_ = process.hProcess;
  return true;
}

std::optional<std::uint32_t> Win32WindowSystem::ShutdownExitCode() {
  if (shutdown_process_ == nullptr) return std::nullopt;
  if (WaitForSingleObject(shutdown_process_, 0) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  const bool read = GetExitCodeProcess(shutdown_process_, &code) != FALSE;
  ForgetShutdown();
  // An exit code that cannot be read is no sign that the shutdown is under way.
  return read ? code : ERROR_GEN_FAILURE;
}

void Win32WindowSystem::ForgetShutdown() {
  if (shutdown_process_ != nullptr) CloseHandle(shutdown_process_);
  shutdown_process_ = nullptr;
}

void Win32WindowSystem::Beep() { MessageBeep(MB_OK); }

void Win32WindowSystem::KeepSystemAwake(bool awake) {
  SetThreadExecutionState(ES_CONTINUOUS | (awake ? ES_SYSTEM_REQUIRED : 0));
}

std::int64_t Win32WindowSystem::NowUs() { return MonotonicMicroseconds(); }

std::u16string Win32WindowSystem::DecimalSeparator() {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH];
  const int length =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return u".";
  return FromWide(separator, static_cast<std::size_t>(length - 1));
}

}  // namespace platform
