#pragma once

#include "platform/window_system.h"

namespace platform {

class Win32WindowSystem : public WindowSystem {
 public:
  void EnumerateTopLevelWindows(std::u16string_view class_name,
                                const std::function<void(WindowHandle)>& visit) override;
  std::u16string ClassName(WindowHandle window) override;
  std::u16string Title(WindowHandle window) override;
  Win32WindowSystem() = default;
  Win32WindowSystem(const Win32WindowSystem&) = delete;
  Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;
  ~Win32WindowSystem() override;

  PostOutcome PostKeyDown(WindowHandle window, int virtual_key) override;
  PostOutcome PostClose(WindowHandle window) override;
  bool RunShutdown() override;
  std::optional<std::uint32_t> ShutdownExitCode() override;
  void Beep() override;
  void KeepSystemAwake(bool awake) override;
  std::int64_t NowUs() override;
  std::u16string DecimalSeparator() override;

 private:
  void ForgetShutdown();

  // The shutdown program started last, until its exit code has been read.
  void* shutdown_process_ = nullptr;
};

}  // namespace platform
