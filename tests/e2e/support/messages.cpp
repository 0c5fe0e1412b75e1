#include "messages.h"

#include <string>

#include "polling.h"

namespace e2e {

LRESULT Send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG,
                           static_cast<UINT>(kPatience.count()), &result)) {
    const DWORD error = GetLastError();
    const std::string what =
        " (message " + std::to_string(message) + ", error " + std::to_string(error) + ")";
    if (!IsWindow(window)) throw WindowGone("window went before it answered" + what);
    throw std::runtime_error("window did not answer" + what);
  }
  return static_cast<LRESULT>(result);
}

}  // namespace e2e
