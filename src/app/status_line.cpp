#include "app/status_line.h"

#include "app/yandor.h"

namespace app {

void SetStatus(TYandor& form, const std::u16string& message) { form.Label9.SetText(message); }

}  // namespace app
