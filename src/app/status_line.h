#pragma once

#include <string>

namespace app {

class TYandor;

// The status line always shows one whole message, never a sum of them.
void SetStatus(TYandor& form, const std::u16string& message);

}  // namespace app
