#include "game_windows/window_list.h"

#include "app/readiness.h"
#include "app/status_line.h"
#include "app/yandor.h"
#include "game_windows/morvek_functions.h"

namespace game_windows {

// The list is filled once, after the walk, however many windows there are.
void FillAtCreation(app::TYandor& form) {
  form.ListBox1.AddRange(GameClientTitles(form.window_system));
}

void Button2Click(app::TYandor& form) {
  form.ListBox1.Clear();
  form.Label7.SetFontColor(forms::FontColor::Red);
  form.ListBox1.AddRange(GameClientTitles(form.window_system));
  app::SetStatus(form, u"Pencere listesi yenilendi.");
  form.flags.WindowChosen = 0;
  app::UpdateStartButton(form);
}

void ListBox1Click(app::TYandor& form) {
  form.flags.WindowChosen = 1;
  form.Label7.SetFontColor(forms::FontColor::Black);
  const std::u16string* title = form.ListBox1.SelectedItem();
  if (title == nullptr) {
    form.flags.WindowChosen = 0;
  } else {
    app::SetStatus(form, *title + u" isimli pencere seçildi.");
  }
  app::UpdateStartButton(form);
}

}  // namespace game_windows
