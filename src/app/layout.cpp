#include "app/layout.h"

#include "app/yandor.h"

namespace app {
namespace {

struct Layout {
  int group1_width;
  int group1_height;
  int client_width;
  int client_height;
  int button1_top;
  int button1_width;
  int label9_top;
  int group2_left;
  int group3_left;
};

// The settings are the window as its design rows (app/yandor.h) place it.
Layout SettingsLayout(const TYandor& form) {
  const forms::Bounds& group1 = form.GroupBox1.designed_bounds();
  const forms::Bounds& client = form.Form.designed_bounds();
  const forms::Bounds& button1 = form.Button1.designed_bounds();
  return {.group1_width = group1.width,
          .group1_height = group1.height,
          .client_width = client.width,
          .client_height = client.height,
          .button1_top = button1.top,
          .button1_width = button1.width,
          .label9_top = form.Label9.designed_bounds().top,
          .group2_left = form.GroupBox2.designed_bounds().left,
          .group3_left = form.GroupBox3.designed_bounds().left};
}

// The running window's outer size was designed on a frame 10 pixels wider and 29 taller than
// its client area; keeping the client area it implies makes the layout exact under any frame
// style.
constexpr int kDesignFrameWidth = 10;
constexpr int kDesignFrameHeight = 29;

constexpr Layout kRunning{.group1_width = 241,
                          .group1_height = 189,
                          .client_width = 257 - kDesignFrameWidth,
                          .client_height = 226 - kDesignFrameHeight,
                          .button1_top = 144,
                          .button1_width = 225,
                          .label9_top = 171,
                          .group2_left = kOutOfView,
                          .group3_left = 8};

// The group that leaves goes before the box and the window shrink or grow, the group that
// comes only after: under Wine every change to the size of a window costs a round trip to the
// server for each window shown inside it, and the switch at Start delayed the first key.
void Apply(TYandor& form, const Layout& layout) {
  const bool running = layout.group2_left == kOutOfView;
  forms::GroupBox& leaving = running ? form.GroupBox2 : form.GroupBox3;
  forms::GroupBox& coming = running ? form.GroupBox3 : form.GroupBox2;
  leaving.SetLeft(kOutOfView);
  form.GroupBox1.SetSize(layout.group1_width, layout.group1_height);
  form.Form.SetClientSize(layout.client_width, layout.client_height);
  form.Button1.SetTop(layout.button1_top);
  form.Button1.SetWidth(layout.button1_width);
  form.Label9.SetTop(layout.label9_top);
  coming.SetLeft(running ? layout.group3_left : layout.group2_left);
}

}  // namespace

void ApplySettingsLayout(TYandor& form) { Apply(form, SettingsLayout(form)); }
void ApplyRunningLayout(TYandor& form) { Apply(form, kRunning); }

}  // namespace app
