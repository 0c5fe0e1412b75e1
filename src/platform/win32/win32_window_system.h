#pragma once

#include "platform/window_system.h"

namespace platform {

class Win32WindowSystem : public WindowSystem {
 public:
  void EnumerateTopLevelWindows(std::u16string_view class_name,
                                const std::function<void(WindowHandle)>& visit) override;
  std::u16string ClassName(WindowHandle window) override;
  std::u16string Title(WindowHandle window) override;
  bool PostKeyDown(WindowHandle window, int virtual_key) override;
  bool PostClose(WindowHandle window) override;
  bool RunShutdown() override;
  void Beep() override;
  void KeepSystemAwake(bool awake) override;
  std::int64_t NowUs() override;
  std::u16string DecimalSeparator() override;
};

}  // namespace platform
