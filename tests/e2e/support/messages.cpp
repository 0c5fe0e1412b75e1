#include "messages.h"

#include <stdexcept>
#include <string>

namespace e2e {

LRESULT Send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, 5000, &result)) {
    throw std::runtime_error("window did not answer message " + std::to_string(message));
  }
  return static_cast<LRESULT>(result);
}

}  // namespace e2e
