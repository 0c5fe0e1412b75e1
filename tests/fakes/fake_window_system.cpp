#include "fakes/fake_window_system.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace fakes {
namespace {

// As Windows compares class names (ASCII letters only: the game's class has no others).
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) -> char16_t {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

platform::WindowHandle FakeWindowSystem::Open(std::u16string class_name, std::u16string title) {
  const platform::WindowHandle handle = next_handle_++;
  windows_.insert(windows_.begin(), {handle, std::move(class_name), std::move(title)});
  return handle;
}

void FakeWindowSystem::Close(platform::WindowHandle window) {
  std::erase_if(windows_, [&](const FakeWindow& w) { return w.handle == window; });
}

FakeWindow& FakeWindowSystem::Window(platform::WindowHandle window) {
  FakeWindow* found = Find(window);
  if (found == nullptr) throw std::out_of_range("no such fake window");
  return *found;
}

void FakeWindowSystem::EnumerateTopLevelWindows(
    std::u16string_view class_name, const std::function<void(platform::WindowHandle)>& visit) {
  // A copy, so a visit may open or close windows.
  const std::vector<FakeWindow> snapshot = windows_;
  for (const FakeWindow& window : snapshot) {
    if (SameIgnoringCase(window.class_name, class_name)) visit(window.handle);
  }
}

std::u16string FakeWindowSystem::ClassName(platform::WindowHandle window) {
  const FakeWindow* found = Find(window);
  return found != nullptr ? found->class_name : std::u16string();
}

std::u16string FakeWindowSystem::Title(platform::WindowHandle window) {
  now_us += next_title_read_takes_us;
  next_title_read_takes_us = 0;
  const FakeWindow* found = Find(window);
  return found != nullptr ? found->title : std::u16string();
}

platform::PostOutcome FakeWindowSystem::PostKeyDown(platform::WindowHandle window,
                                                    int virtual_key) {
  if (std::exchange(next_key_throws, false)) throw std::bad_alloc();
  return Post(window, Posted::KeyDown, virtual_key);
}

platform::PostOutcome FakeWindowSystem::PostClose(platform::WindowHandle window) {
  return Post(window, Posted::Close, 0);
}

FakeWindow* FakeWindowSystem::Find(platform::WindowHandle window) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const FakeWindow& w) { return w.handle == window; });
  return it != windows_.end() ? &*it : nullptr;
}

platform::PostOutcome FakeWindowSystem::Post(platform::WindowHandle window, Posted message,
                                             int virtual_key) {
  const FakeWindow* found = Find(window);
  if (found == nullptr) return platform::PostOutcome::WindowGone;
  if (found->posts != platform::PostOutcome::Queued) return found->posts;
  posted.push_back({window, message, virtual_key});
  posted_at_us.push_back(now_us);
  if (events != nullptr) events->emplace_back(message == Posted::Close ? "close" : "key");
  return platform::PostOutcome::Queued;
}

}  // namespace fakes
