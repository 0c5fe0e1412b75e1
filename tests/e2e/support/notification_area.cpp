#include "notification_area.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "controls.h"
#include "text.h"

namespace e2e {
namespace {

// Colours may differ a little where the tray draws through another colour depth.
constexpr int kChannelTolerance = 24;
constexpr double kMatchingShare = 0.9;

std::size_t IndexOf(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

bool Near(const Rgb& a, const Rgb& b) {
  return std::abs(a.red - b.red) <= kChannelTolerance &&
         std::abs(a.green - b.green) <= kChannelTolerance &&
         std::abs(a.blue - b.blue) <= kChannelTolerance;
}

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  auto* first = reinterpret_cast<std::wstring*>(found);
  // Names are numbers packed into the pointer or strings; "#n" is how both are asked for again.
  *first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(name))
                                : std::wstring(name);
  return FALSE;
}

// Colour and opacity of a loaded icon, drawn in 32 bits.
IconPicture PictureOf(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) throw std::runtime_error("cannot read the icon");
  BITMAP colour_bitmap{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour_bitmap, &colour_bitmap);
  IconPicture picture;
  picture.width = colour_bitmap.bmWidth;
  picture.height = info.hbmColor ? colour_bitmap.bmHeight : colour_bitmap.bmHeight / 2;

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = picture.width;
  format.bmiHeader.biHeight = -picture.height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  const std::size_t count = IndexOf(0, picture.height, picture.width);
  std::vector<RGBQUAD> colour(count);
  std::vector<RGBQUAD> mask(count);
  HDC dc = GetDC(nullptr);
  if (info.hbmColor) {
    GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(picture.height), colour.data(), &format,
              DIB_RGB_COLORS);
  }
  GetDIBits(dc, info.hbmMask, 0, static_cast<UINT>(picture.height), mask.data(), &format,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  const bool has_alpha =
      std::any_of(colour.begin(), colour.end(), [](const RGBQUAD& q) { return q.rgbReserved; });
  for (std::size_t i = 0; i < count; ++i) {
    picture.pixels.push_back({colour[i].rgbRed, colour[i].rgbGreen, colour[i].rgbBlue});
    // Without an alpha channel the mask tells: black in the mask is drawn.
    picture.opaque.push_back(has_alpha ? colour[i].rgbReserved == 255 : mask[i].rgbRed == 0);
  }
  return picture;
}

// Share of the icon's opaque pixels that the screen shows at this offset.
double MatchAt(const ScreenPixels& screen, const IconPicture& icon, int left, int top) {
  int opaque = 0;
  int matching = 0;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::size_t i = IndexOf(x, y, icon.width);
      if (!icon.opaque[i]) continue;
      ++opaque;
      if (Near(screen.at(left + x, top + y), icon.pixels[i])) ++matching;
    }
  }
  return opaque == 0 ? 0.0 : static_cast<double>(matching) / opaque;
}

std::optional<Bounds> DesktopsOwnTray() {
  const char* text = std::getenv("E2E_DESKTOP_TRAY");
  if (text == nullptr || *text == '\0') return std::nullopt;
  Bounds tray;
  char end = '\0';
  if (std::sscanf(text, "%d,%d,%d,%d%c", &tray.left, &tray.top, &tray.width, &tray.height, &end) !=
      4) {
    throw std::runtime_error("E2E_DESKTOP_TRAY is not left,top,width,height: " + std::string(text));
  }
  return tray;
}

// Where the icons are drawn; none while Wine shows no taskbar.
std::optional<Bounds> TrayArea() {
  if (const auto own = DesktopsOwnTray()) return own;
  // Wine's explorer shows its taskbar only once there is something to show in it.
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!taskbar || !IsVisible(taskbar)) return std::nullopt;
  // Right of the buttons, which may show window icons of their own.
  Bounds area = ScreenBounds(taskbar);
  int buttons_end = area.left;
  for (HWND child : Children(taskbar)) {
    if (!IsVisible(child)) continue;
    const Bounds button = ScreenBounds(child);
    buttons_end = std::max(buttons_end, button.left + button.width);
  }
  area.width -= buttons_end - area.left;
  area.left = buttons_end;
  return area;
}

}  // namespace

bool OnWinesTaskbar() { return !DesktopsOwnTray(); }

int VisibleTaskbarButtons() {
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!taskbar || !IsVisible(taskbar)) return 0;
  int visible = 0;
  for (HWND child : Children(taskbar)) {
    if (SameClassName(ClassNameOf(child), "Button") && IsVisible(child)) ++visible;
  }
  return visible;
}

IconPicture SmallIconOf(const std::wstring& exe) {
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) throw std::runtime_error("cannot open " + Utf8(exe));
  std::wstring name;
  EnumResourceNamesW(module, RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&name));
  HICON icon = name.empty() ? nullptr
                            : static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), 0));
  FreeLibrary(module);
  if (!icon) throw std::runtime_error("no icon in " + Utf8(exe));
  IconPicture picture = PictureOf(icon);
  DestroyIcon(icon);
  return picture;
}

std::vector<POINT> FindInTaskbar(const IconPicture& icon) {
  const auto tray = TrayArea();
  if (!tray || tray->width < icon.width || tray->height < icon.height) return {};
  const Bounds area = *tray;
  const ScreenPixels screen = CaptureScreenArea(area);
  struct Hit {
    double share;
    int left;
    int top;
  };
  std::vector<Hit> hits;
  for (int top = 0; top + icon.height <= screen.height(); ++top) {
    for (int left = 0; left + icon.width <= screen.width(); ++left) {
      if (const double share = MatchAt(screen, icon, left, top); share >= kMatchingShare) {
        hits.push_back({share, left, top});
      }
    }
  }
  // One place per icon: a near-perfect match also matches well one pixel aside.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.share > b.share; });
  std::vector<Hit> places;
  for (const Hit& hit : hits) {
    const bool apart = std::all_of(places.begin(), places.end(), [&](const Hit& place) {
      return std::abs(place.left - hit.left) >= icon.width ||
             std::abs(place.top - hit.top) >= icon.height;
    });
    if (apart) places.push_back(hit);
  }
  std::sort(places.begin(), places.end(),
            [](const Hit& a, const Hit& b) { return a.left > b.left; });
  std::vector<POINT> centres;
  for (const Hit& place : places) {
    centres.push_back(
        {area.left + place.left + icon.width / 2, area.top + place.top + icon.height / 2});
  }
  return centres;
}

void SaveTaskbarShot(const std::wstring& bmp_path) {
  const auto tray = TrayArea();
  if (!tray) throw std::runtime_error("no tray on this desktop");
  SaveBmp(CaptureScreenArea(*tray), bmp_path);
}

}  // namespace e2e
