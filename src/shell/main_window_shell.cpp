// What the form asks of its window: to follow the form's size and title, to show itself in one
// way or another, to close, and to measure text as the controls draw it.

#include "forms/pixel_layout.h"
#include "platform/win32/wide_text.h"
#include "shell/main_window.h"
#include "shell/window_placement.h"

namespace shell {

void MainWindow::PropertyChanged(forms::Control& control, forms::Property property) {
  if (property == forms::Property::Bounds) FitToForm();
  if (property == forms::Property::Text) SetWindowTextW(window_, platform::Wide(control.text()));
}

// The frame around the form's client size at the current DPI.
void MainWindow::FitToForm() {
  const forms::Bounds client = forms::ScaledBounds(form_->Form, children_.dpi());
  FitFrameToClient(window_, client.width, client.height, children_.dpi());
  children_.PlaceChildrenOf(form_->Form);
}

void MainWindow::Restore() { ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW); }

void MainWindow::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

void MainWindow::HideInTray() { ShowWindow(window_, SW_HIDE); }

void MainWindow::ShowOnTaskbar() { ShowWindow(window_, SW_SHOWMINNOACTIVE); }

void MainWindow::BringForward() { SetForegroundWindow(window_); }

void MainWindow::FlashOnce() { FlashWindow(window_, TRUE); }

void MainWindow::Terminate() { PostMessageW(window_, WM_CLOSE, 0, 0); }

int MainWindow::DesignTextWidth(const forms::Font& font, std::u16string_view text) {
  return children_.DesignTextWidth(font, text);
}

// A posted message comes before the window's paint and the timers' messages, so the work runs
// as the next thing the loop does, after its look at the key due.
void MainWindow::RunRightAfter(std::function<void()> work) {
  if (right_after_.empty()) PostMessageW(window_, kRunRightAfterMessage, 0, 0);
  right_after_.push_back(std::move(work));
}

std::optional<LRESULT> MainWindow::OnRunRightAfter() {
  std::vector<std::function<void()>> work;
  work.swap(right_after_);
  for (const std::function<void()>& step : work) step();
  return 0;
}

}  // namespace shell
