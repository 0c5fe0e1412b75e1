#include "app/readiness.h"

#include "app/yandor.h"

namespace app {

void UpdateStartButton(TYandor& form) {
  form.Button1.SetEnabled(form.flags.KeyChosen == 1 && form.flags.WindowChosen == 1);
}

}  // namespace app
