#pragma once
// No exception may cross into the window system. Every entry from the message loop (the window
// procedure, the keyboard handling before dispatch, the repeat tick) runs through here: a handler
// that failed leaves the window as it was and the message to the default handling.

namespace shell {

template <typename Entry, typename Fallback>
auto Guarded(Entry&& entry, Fallback&& fallback) -> decltype(entry()) {
  try {
    return entry();
  } catch (...) {
    return fallback();
  }
}

}  // namespace shell
