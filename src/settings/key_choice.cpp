#include "settings/key_choice.h"

#include "app/readiness.h"
#include "app/status_line.h"
#include "app/yandor.h"
#include "common/int_text.h"

namespace settings {

void ComboBox1Change(app::TYandor& form) {
  form.flags.KeyChosen = 1;
  app::SetStatus(form, ChosenKeyLabel(form) + u" tuşu seçildi.");
  app::UpdateStartButton(form);
}

const std::u16string& ChosenKeyLabel(const app::TYandor& form) {
  return form.ComboBox1.items().at(static_cast<std::size_t>(form.ComboBox1.item_index()));
}

int ChosenKeyCode(const app::TYandor& form) {
  const auto& code = form.ComboBox2.at(static_cast<std::size_t>(form.ComboBox1.item_index()));
  return common::ParseInt(code).value_or(0);
}

}  // namespace settings
