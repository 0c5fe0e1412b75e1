#include "settings/end_action_choice.h"

#include <string_view>

#include "app/status_line.h"
#include "app/yandor.h"

namespace settings {
namespace {

void Confirm(app::TYandor& form, bool minutes_field_enabled, std::u16string_view status) {
  form.Edit3.SetEnabled(minutes_field_enabled);
  app::SetStatus(form, status);
}

}  // namespace

void RadioButton1Click(app::TYandor& form) {
  Confirm(form, false, u"Tekrar bitince bir işlem yapılmayacak.");
}
void RadioButton2Click(app::TYandor& form) {
  Confirm(form, false, u"Tekrar bitince haber verilecek.");
}
void RadioButton3Click(app::TYandor& form) {
  Confirm(form, false, u"Tekrar bitince bilgisayar kapanacak.");
}
void RadioButton4Click(app::TYandor& form) {
  Confirm(form, false, u"Tekrar bitince oyun kapanacak.");
}
void RadioButton5Click(app::TYandor& form) {
  Confirm(form, true, u"Verilen süre sonrasında bilgisyar kapanacak.");
}

}  // namespace settings
