#include "settings/end_action_choice.h"

#include "app/status_line.h"
#include "app/yandor.h"

namespace settings {

void EndActionOptionClick(app::TYandor& form, const EndActionChoice& choice) {
  form.Edit3.SetEnabled(choice.takes_minutes);
  app::SetStatus(form, choice.confirmation);
}

}  // namespace settings
