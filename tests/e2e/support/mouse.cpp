#include "mouse.h"

#include <stdexcept>

#include "polling.h"

namespace e2e {
namespace {

// Absolute coordinates run from 0 to 65535 across the primary screen.
INPUT MouseInput(DWORD flags, POINT at) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  return input;
}

void SendOne(INPUT input) {
  if (SendInput(1, &input, sizeof input) != 1) throw std::runtime_error("mouse input refused");
}

bool CursorIsAt(POINT at) {
  POINT cursor{};
  return GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
}

}  // namespace

void MoveMouseTo(POINT screen_point) {
  SendOne(MouseInput(0, screen_point));
  WaitUntil([&] { return CursorIsAt(screen_point); });
}

void PressAt(POINT screen_point, MouseButton button) {
  MoveMouseTo(screen_point);
  // Under Wine the X server reports the moves back late, and one of an earlier move could pull
  // the pointer back there; a press that carries its own place lands where it is meant to. Nothing
  // tells when no such report is left on its way, so the pause only lets them pass.
  Sleep(30);
  const bool left = button == MouseButton::kLeft;
  SendOne(MouseInput(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, screen_point));
}

void ReleaseAt(POINT screen_point, MouseButton button) {
  const bool left = button == MouseButton::kLeft;
  SendOne(MouseInput(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, screen_point));
}

void ClickAt(POINT screen_point, MouseButton button) {
  PressAt(screen_point, button);
  Sleep(30);
  ReleaseAt(screen_point, button);
}

POINT CentreOf(const Bounds& bounds) {
  return {bounds.left + bounds.width / 2, bounds.top + bounds.height / 2};
}

}  // namespace e2e
