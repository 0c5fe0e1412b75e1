#include "settings/key_choice.h"

#include "app/readiness.h"
#include "app/status_line.h"
#include "app/yandor.h"

namespace settings {

void ComboBox1Change(app::TYandor& form) {
  form.flags.KeyChosen = 1;
  const auto& label =
      form.ComboBox1.items().at(static_cast<std::size_t>(form.ComboBox1.item_index()));
  app::SetStatus(form, u"Sistem Mesajı: " + label + u" tuşu seçildi.");
  app::UpdateStartButton(form);
}

}  // namespace settings
