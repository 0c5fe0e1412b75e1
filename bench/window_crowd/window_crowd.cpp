// A crowded desktop for timing the game-window list: COUNT hidden top-level windows, CLIENTS of
// them of the game's class, spread evenly, all titled. Sets the named event once every window
// exists, then waits to be ended.
//
//   window_crowd COUNT READY_EVENT_NAME CLIENTS

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kGameClass[] = L"Ultima Online";
constexpr wchar_t kOtherClass[] = L"MorvekBenchCrowd";
constexpr int kBadArguments = 2;
constexpr int kNoWindow = 3;

bool Register(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = instance;
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argument_count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &argument_count);
  if (!arguments || argument_count != 4) return kBadArguments;
  const long count = std::wcstol(arguments[1], nullptr, 10);
  const long clients = std::wcstol(arguments[3], nullptr, 10);
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, arguments[2]);
  LocalFree(arguments);
  if (count <= 0 || clients < 0 || clients > count || !ready) return kBadArguments;
  if (!Register(instance, kGameClass) || !Register(instance, kOtherClass)) return kNoWindow;

  // Hidden: the list walks every top-level window whether shown or not, and hidden ones cost
  // the desktop no drawing.
  for (long i = 0, made_clients = 0; i < count; ++i) {
    const std::wstring title = L"Kalabalık " + std::to_wstring(i);
    // The first window is a client, then one wherever the even spread has reached the next.
    const bool client = made_clients < clients && made_clients * count <= i * clients;
    if (client) ++made_clients;
    if (!CreateWindowExW(WS_EX_TOOLWINDOW, client ? kGameClass : kOtherClass, title.c_str(),
                         WS_POPUP, -200, -200, 1, 1, nullptr, nullptr, instance, nullptr)) {
      return kNoWindow;
    }
  }
  SetEvent(ready);
  CloseHandle(ready);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
