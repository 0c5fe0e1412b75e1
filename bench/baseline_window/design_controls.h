#pragma once
// The program's main window as its design gives it (src/app/yandor.h), as plain data: for each
// control its kind, container, place and size at 96 DPI, text, font and state, in design order
// (containers before what they contain).

#include <array>

namespace bench {

enum class ControlKind {
  kGroupBox,
  kLabel,
  kRightLabel,
  kDropDownList,
  kEdit,
  kOption,
  kList,
  kButton,
  kProgressBar
};

// The design's five fonts (src/app/yandor.h, app::fonts).
enum class DesignFont { kDefault, kSmall, kMedium, kMinutes, kList };

struct DesignControl {
  ControlKind kind;
  int container;  // index of the group box it sits in; -1 for the window itself
  int left;
  int top;
  int width;
  int height;
  const wchar_t* text;
  DesignFont font;
  bool enabled = true;
  int item_height = 0;  // lists only
};

// The group boxes' places in the table below: GroupBox1 holds everything, GroupBox2 the
// settings, GroupBox3 what a run shows.
inline constexpr int kFirstGroupBox = 0;
inline constexpr int kSettings = 2;
inline constexpr int kRunInfo = 21;

inline constexpr std::array<DesignControl, 31> kDesignControls = {{
    {ControlKind::kGroupBox, -1, 4, 4, 437, 277, L" Morvek Yandor ", DesignFont::kDefault},
    // The version label (app::kVersionLabel); its text's length is all that matters here.
    {ControlKind::kLabel, kFirstGroupBox, 380, 11, 46, 10, L"vers. 1.00", DesignFont::kSmall},
    {ControlKind::kGroupBox, kFirstGroupBox, 8, 19, 417, 206, L" Ayarlar ", DesignFont::kDefault},
    {ControlKind::kRightLabel, kSettings, 29, 26, 31, 13, L"Tuş :", DesignFont::kDefault},
    {ControlKind::kDropDownList, kSettings, 64, 24, 145, 21, L"", DesignFont::kDefault, true, 13},
    {ControlKind::kRightLabel, kSettings, 22, 50, 42, 13, L"Süre : ", DesignFont::kDefault},
    {ControlKind::kEdit, kSettings, 64, 48, 57, 20, L"500", DesignFont::kMedium},
    {ControlKind::kLabel, kSettings, 125, 48, 72, 10, L"(max. 1-60000)", DesignFont::kSmall},
    {ControlKind::kLabel, kSettings, 8, 73, 52, 13, L"Tekrar :", DesignFont::kDefault},
    {ControlKind::kEdit, kSettings, 64, 72, 57, 20, L"500", DesignFont::kMedium},
    {ControlKind::kLabel, kSettings, 125, 75, 84, 10, L"(max. 1-9999999)", DesignFont::kSmall},
    {ControlKind::kOption, kSettings, 8, 112, 193, 17, L"Tekrar bitince birşey yapma.",
     DesignFont::kSmall},
    {ControlKind::kOption, kSettings, 8, 128, 185, 17, L"Tekrar bitince haber ver.",
     DesignFont::kSmall},
    {ControlKind::kOption, kSettings, 8, 144, 185, 17, L"Tekrar bitince oyunu kapat.",
     DesignFont::kSmall},
    {ControlKind::kOption, kSettings, 8, 160, 185, 17, L"Tekrar bitince bilgisayarı kapat.",
     DesignFont::kSmall},
    {ControlKind::kEdit, kSettings, 27, 175, 49, 18, L"1", DesignFont::kMinutes, false},
    {ControlKind::kOption, kSettings, 8, 176, 201, 17,
     L"                  dk. sonra bilgisayarı kapat", DesignFont::kSmall},
    {ControlKind::kLabel, kSettings, 221, 24, 100, 13, L"Açık UO Listesi:", DesignFont::kDefault},
    {ControlKind::kLabel, kSettings, 330, 26, 71, 10, L"(pencere seçin)", DesignFont::kSmall},
    {ControlKind::kList, kSettings, 221, 43, 188, 134, L"", DesignFont::kList, true, 12},
    {ControlKind::kButton, kSettings, 221, 184, 188, 17, L"Listeyi Yenile (refresh)",
     DesignFont::kSmall},
    // Beyond its container's edge until a run starts: the running layout brings it in.
    {ControlKind::kGroupBox, kFirstGroupBox, 5000, 19, 225, 121, L" İşlemler ", DesignFont::kSmall},
    {ControlKind::kLabel, kRunInfo, 8, 18, 61, 10, L"Seçilen Tuş : ", DesignFont::kSmall},
    {ControlKind::kLabel, kRunInfo, 8, 34, 78, 10, L"Bekleme Süresi : ", DesignFont::kSmall},
    {ControlKind::kLabel, kRunInfo, 8, 50, 67, 10, L"Tekrar Sayısı : ", DesignFont::kSmall},
    {ControlKind::kLabel, kRunInfo, 8, 66, 34, 10, L"İşlem : ", DesignFont::kSmall},
    {ControlKind::kLabel, kRunInfo, 8, 82, 45, 10, L"Pencere : ", DesignFont::kSmall},
    {ControlKind::kProgressBar, kRunInfo, 8, 97, 161, 16, L"", DesignFont::kDefault},
    {ControlKind::kLabel, kRunInfo, 173, 95, 23, 10, L"0. sn", DesignFont::kSmall},
    {ControlKind::kButton, kFirstGroupBox, 8, 232, 417, 25, L"İşlemi Başlat", DesignFont::kMedium,
     false},
    {ControlKind::kLabel, kFirstGroupBox, 8, 259, 150, 12, L"Sistem Mesajı: Program açıldı.",
     DesignFont::kMedium},
}};

}  // namespace bench
