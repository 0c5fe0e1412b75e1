#include "app/layout.h"

#include "app/yandor.h"

namespace app {
namespace {

struct Layout {
  int group1_width;
  int group1_height;
  int window_outer_width;
  int window_outer_height;
  int button1_top;
  int button1_width;
  int label9_top;
  int group2_left;
  int group3_left;
};

constexpr Layout kSettings{.group1_width = 437,
                           .group1_height = 277,
                           .window_outer_width = 456,
                           .window_outer_height = 313,
                           .button1_top = 232,
                           .button1_width = 417,
                           .label9_top = 259,
                           .group2_left = 8,
                           .group3_left = kOutOfView};
constexpr Layout kRunning{.group1_width = 241,
                          .group1_height = 189,
                          .window_outer_width = 257,
                          .window_outer_height = 226,
                          .button1_top = 144,
                          .button1_width = 225,
                          .label9_top = 171,
                          .group2_left = kOutOfView,
                          .group3_left = 8};

// The outer sizes were designed on a frame 10 pixels wider and 29 taller than the client area;
// keeping the client area they imply makes the layout exact under any frame style.
constexpr int kDesignFrameWidth = 10;
constexpr int kDesignFrameHeight = 29;

// The group that leaves goes before the box and the window shrink or grow, the group that
// comes only after: under Wine every change to the size of a window costs a round trip to the
// server for each window shown inside it, and the switch at Start delayed the first key.
void Apply(TYandor& form, const Layout& layout) {
  const bool running = layout.group2_left == kOutOfView;
  forms::GroupBox& leaving = running ? form.GroupBox2 : form.GroupBox3;
  forms::GroupBox& coming = running ? form.GroupBox3 : form.GroupBox2;
  leaving.SetLeft(kOutOfView);
  form.GroupBox1.SetSize(layout.group1_width, layout.group1_height);
  form.Form.SetClientSize(layout.window_outer_width - kDesignFrameWidth,
                          layout.window_outer_height - kDesignFrameHeight);
  form.Button1.SetTop(layout.button1_top);
  form.Button1.SetWidth(layout.button1_width);
  form.Label9.SetTop(layout.label9_top);
  coming.SetLeft(running ? layout.group3_left : layout.group2_left);
}

}  // namespace

void ApplySettingsLayout(TYandor& form) { Apply(form, kSettings); }
void ApplyRunningLayout(TYandor& form) { Apply(form, kRunning); }

}  // namespace app
