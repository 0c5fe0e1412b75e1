#include "game_windows/window_list.h"

#include "app/readiness.h"
#include "app/status_line.h"
#include "app/yandor.h"
#include "common/text_direction.h"
#include "game_windows/morvek_functions.h"

namespace game_windows {
namespace {

// The list is filled once, after the walk, however many windows there are; each row keeps the
// window it stands for.
void FillList(app::TYandor& form) {
  std::vector<std::u16string> titles;
  form.listed_windows.clear();
  for (GameClient& client : GameClients(form.window_system)) {
    form.listed_windows.push_back(client.window);
    titles.push_back(std::move(client.title));
  }
  form.ListBox1.AddRange(titles);
}

}  // namespace

const std::u16string& ChosenTitle(const app::TYandor& form) {
  return *form.ListBox1.SelectedItem();
}

void FillAtCreation(app::TYandor& form) { FillList(form); }

void Button2Click(app::TYandor& form) {
  form.ListBox1.Clear();
  form.Label7.SetFontColor(forms::FontColor::Red);
  FillList(form);
  form.chosen_window = 0;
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
    form.chosen_window =
        form.listed_windows.at(static_cast<std::size_t>(form.ListBox1.item_index()));
    app::SetStatus(form, common::DirectionIsolated(*title) + u" isimli pencere seçildi.");
  }
  app::UpdateStartButton(form);
}

}  // namespace game_windows
