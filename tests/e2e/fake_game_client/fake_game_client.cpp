// A stand-in for a game client: one top-level window with a chosen class and title that logs
// each key-down and close message it receives, so tests can see what the program sent.
//
//   fake_game_client --log PATH [--title TITLE] [--class CLASS] [--demo] [--hang-after N]
//                    [--flip-title MS] [--crowd N]
//
// --hang-after N plays a hung client: after logging its Nth key-down it never reads a message
// again, so whatever is posted to it piles up in its queue.
// --flip-title MS switches the title between TITLE and TITLE + "*" every MS milliseconds, as a
// game that marks something in its title now and then.
// --crowd N opens N more hidden top-level windows before it reports ready, every tenth of the
// client's class ("Kalabalık 0", "Kalabalık 1", ...): a crowded desktop on which each search
// for a game window costs the program milliseconds.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "client_log.h"
#include "demo_view.h"
#include "monotonic_clock.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kNoWindow = 3;

struct Options {
  std::wstring title;
  std::wstring window_class = L"Ultima Online";
  std::wstring log_path;
  bool demo = false;
  unsigned long hang_after = 0;     // 0: never hangs
  unsigned long flip_title_ms = 0;  // 0: the title stays
  unsigned long crowd = 0;
};

constexpr UINT_PTR kFlipTitleTimer = 1;
constexpr wchar_t kCrowdClass[] = L"MorvekE2ECrowd";

// A whole positive number, nothing else.
std::optional<unsigned long> ParseCount(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text, &end, 10);
  if (end == text || *end != L'\0' || value == 0 || text[0] == L'-') return std::nullopt;
  return value;
}

std::optional<Options> ParseOptions() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  Options options;
  bool valid = arguments != nullptr;
  for (int i = 1; valid && i < count; ++i) {
    const std::wstring_view name = arguments[i];
    const bool has_value = i + 1 < count;
    if (name == L"--demo") {
      options.demo = true;
    } else if (name == L"--title" && has_value) {
      options.title = arguments[++i];
    } else if (name == L"--class" && has_value) {
      options.window_class = arguments[++i];
    } else if (name == L"--log" && has_value) {
      options.log_path = arguments[++i];
    } else if (name == L"--hang-after" && has_value) {
      const auto keys = ParseCount(arguments[++i]);
      valid = keys.has_value();
      options.hang_after = keys.value_or(0);
    } else if (name == L"--flip-title" && has_value) {
      const auto ms = ParseCount(arguments[++i]);
      valid = ms.has_value();
      options.flip_title_ms = ms.value_or(0);
    } else if (name == L"--crowd" && has_value) {
      const auto windows = ParseCount(arguments[++i]);
      valid = windows.has_value();
      options.crowd = windows.value_or(0);
    } else {
      valid = false;
    }
  }
  LocalFree(arguments);
  if (!valid || options.log_path.empty() || options.window_class.empty()) return std::nullopt;
  return options;
}

// One WriteFile per line on an appending handle: a reader never waits for a buffer to flush.
class LogFile {
 public:
  explicit LogFile(const std::wstring& path)
      : file_(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~LogFile() {
    if (is_open()) CloseHandle(file_);
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool is_open() const { return file_ != INVALID_HANDLE_VALUE; }
  void Write(const std::string& line) {
    DWORD written = 0;
    WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }

 private:
  HANDLE file_;
};

struct ClientWindow {
  LogFile* log = nullptr;
  bool demo = false;
  DemoView view;
  unsigned long hang_after = 0;
  unsigned long keys_seen = 0;
  std::wstring title;
  bool title_marked = false;
};

void LogMessage(ClientWindow& client, std::string message, WPARAM wparam, LPARAM lparam) {
  client.log->Write(e2e::FormatEventLine({e2e::MonotonicNowMs(), std::move(message),
                                          static_cast<std::uint64_t>(wparam),
                                          static_cast<std::int64_t>(lparam)}));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* client = reinterpret_cast<ClientWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The crowd's windows of the client's class carry no client.
  if (client == nullptr && message != WM_NCCREATE) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  switch (message) {
    case WM_TIMER:
      if (wparam == kFlipTitleTimer) {
        client->title_marked = !client->title_marked;
        SetWindowTextW(window, (client->title + (client->title_marked ? L"*" : L"")).c_str());
        return 0;
      }
      break;
    case WM_NCCREATE:
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
      break;
    case WM_KEYDOWN:
      LogMessage(*client, "WM_KEYDOWN", wparam, lparam);
      if (client->demo) {
        client->view.Record(wparam, lparam);
        InvalidateRect(window, nullptr, TRUE);
      }
      if (client->hang_after != 0 && ++client->keys_seen >= client->hang_after) {
        // Hung for good: the thread never comes back to its message loop.
        for (;;) Sleep(INFINITE);
      }
      return 0;
    case WM_CLOSE:
      // Logged before the window goes, so a test sees the close even though the process ends.
      LogMessage(*client, "WM_CLOSE", wparam, lparam);
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      if (client->demo) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        client->view.Paint(window, dc);
        EndPaint(window, &paint);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Small and in the top-left corner, clear of a program window centred on the screen; the demo
// window spans the top of a 1024 x 768 screen above it.
HWND CreateClientWindow(HINSTANCE instance, const Options& options, ClientWindow& client) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProcedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  window_class.lpszClassName = options.window_class.c_str();
  if (!RegisterClassExW(&window_class)) return nullptr;
  const int width = options.demo ? 1008 : 300;
  const int height = options.demo ? 215 : 120;
  return CreateWindowExW(0, options.window_class.c_str(), options.title.c_str(),
                         WS_OVERLAPPEDWINDOW | WS_VISIBLE, 8, 8, width, height, nullptr, nullptr,
                         instance, &client);
}

bool CreateCrowd(HINSTANCE instance, const Options& options) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = instance;
  window_class.lpszClassName = kCrowdClass;
  if (options.crowd != 0 && !RegisterClassExW(&window_class)) return false;
  // Hidden: a search walks every top-level window whether shown or not, and hidden ones cost
  // the desktop no drawing.
  for (unsigned long i = 0; i < options.crowd; ++i) {
    const std::wstring title = L"Kalabalık " + std::to_wstring(i);
    const wchar_t* name = i % 10 == 0 ? options.window_class.c_str() : kCrowdClass;
    if (!CreateWindowExW(WS_EX_TOOLWINDOW, name, title.c_str(), WS_POPUP, -200, -200, 1, 1, nullptr,
                         nullptr, instance, nullptr)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const auto options = ParseOptions();
  if (!options) return kBadArguments;
  LogFile log(options->log_path);
  if (!log.is_open()) return kBadArguments;

  ClientWindow client{&log, options->demo, {}, options->hang_after, 0, options->title, false};
  HWND window = CreateClientWindow(instance, *options, client);
  if (!window || !CreateCrowd(instance, *options)) return kNoWindow;
  if (options->flip_title_ms != 0)
    SetTimer(window, kFlipTitleTimer, options->flip_title_ms, nullptr);
  log.Write(e2e::FormatReadyLine(reinterpret_cast<std::uintptr_t>(window)));

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
