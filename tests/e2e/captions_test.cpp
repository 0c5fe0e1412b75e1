// Every caption and label of the settings layout as it shows on the screen: whole, in the
// design's family (or the family standing in for it where it is not installed) at the design's
// size. Run in a prepared Wine prefix and in one as wineboot leaves it, where Verdana is missing
// and Wine's theme is on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caption_ink.h"
#include "controls.h"
#include "design_fonts.h"
#include "dpi.h"
#include "fake_client.h"
#include "paths.h"
#include "program.h"
#include "run_controls.h"
#include "screen_pixels.h"
#include "screenshot.h"
#include "window_facts.h"

namespace e2e {
namespace {

enum class TextKind { Label, Option, PushButton, GroupBox };

struct TextControl {
  const char* window_class;
  const char* text;
  DesignFont font;
  TextKind kind;
};

const TextControl kTextControls[] = {
    {"Button", " Morvek Yandor ", kDefaultFont, TextKind::GroupBox},
    {"Static", "vers. 1.00", kSmallFont, TextKind::Label},
    {"Button", " Ayarlar ", kDefaultFont, TextKind::GroupBox},
    {"Static", "Tuş :", kDefaultFont, TextKind::Label},
    {"Static", "Süre : ", kDefaultFont, TextKind::Label},
    {"Static", "(max. 1-60000)", kSmallFont, TextKind::Label},
    {"Static", "Tekrar :", kDefaultFont, TextKind::Label},
    {"Static", "(max. 1-9999999)", kSmallFont, TextKind::Label},
    {"Button", "Tekrar bitince birşey yapma.", kSmallFont, TextKind::Option},
    {"Button", "Tekrar bitince haber ver.", kSmallFont, TextKind::Option},
    {"Button", "Tekrar bitince oyunu kapat.", kSmallFont, TextKind::Option},
    {"Button", "Tekrar bitince bilgisayarı kapat.", kSmallFont, TextKind::Option},
    {"Button", "                  dk. sonra bilgisayarı kapat", kSmallFont, TextKind::Option},
    {"Static", "Açık UO Listesi:", kDefaultFont, TextKind::Label},
    {"Static", "(pencere seçin)", kSmallFont, TextKind::Label},
    {"Button", "Listeyi Yenile (refresh)", kSmallFont, TextKind::PushButton},
    {"Button", "İşlemi Başlat", kMediumFont, TextKind::PushButton},
    {"Static", "Sistem Mesajı: Program açıldı.", kMediumFont, TextKind::Label},
};

Bounds ClientOnScreen(HWND window) {
  RECT rect;
  GetClientRect(window, &rect);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The part of a control's client area its caption is drawn in, leaving out what the control
// draws around it: an option's check mark and the gap after it, a push button's raised edges,
// and a group box's frame, of which only the rows above its top line are free of it.
PixelArea CaptionArea(TextKind kind, const ScreenPixels& pixels, const Rgb& face) {
  PixelArea area{0, 0, pixels.width(), pixels.height()};
  switch (kind) {
    case TextKind::Label:
      break;
    case TextKind::Option: {
      int x = 0;
      while (x < pixels.width() && !ColumnHasInk(pixels, face, x, area)) ++x;
      while (x < pixels.width() && ColumnHasInk(pixels, face, x, area)) ++x;
      area.left = x;
      break;
    }
    case TextKind::PushButton: {
      const int edges = AtExpectedDpi(3);
      area = {edges, edges, pixels.width() - edges, pixels.height() - edges};
      break;
    }
    case TextKind::GroupBox: {
      int frame_top = 0;
      while (frame_top < pixels.height() &&
             !ColumnHasInk(pixels, face, 0, {0, frame_top, 1, frame_top + 1})) {
        ++frame_top;
      }
      area.bottom = frame_top;
      break;
    }
  }
  return area;
}

class Captions : public testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  }
};

TEST_F(Captions, EachShowsWholeInTheDesignFamilyAtItsSize) {
  Program program;
  const HWND settings = ControlWithText(program.window(), "Button", " Ayarlar ");
  // The minutes field stands on the blank start of its option's caption; out of the way for the
  // pictures, so that only the caption's ink is in them.
  const HWND minutes = ControlAt(settings, "Edit", AtExpectedDpi(27), AtExpectedDpi(175));
  ASSERT_NE(minutes, nullptr);
  const Bounds field = ClientOnScreen(minutes);
  ShowWindow(minutes, SW_HIDE);
  RedrawWindow(program.window(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Until the redrawn window has reached the X server: nothing of the field left on screen, its
  // place the face of the window around it.
  const Rgb face = ButtonFace();
  ASSERT_TRUE(WaitUntil([&] {
    return CaptureScreenArea(field).Count([&](const Rgb& pixel) { return !(pixel == face); }) == 0;
  })) << "the hidden minutes field still shows";
  const int tolerance = AtExpectedDpi(2);
  std::cout << "design family here: " << Utf8(DesignFamily()) << "\n";

  for (const TextControl& control : kTextControls) {
    SCOPED_TRACE(control.text);
    const HWND window = ControlWithText(program.window(), control.window_class, control.text);
    const Bounds client = ClientOnScreen(window);
    const ScreenPixels on_screen = CaptureScreenArea(client);
    const PixelArea area = CaptionArea(control.kind, on_screen, face);
    const std::optional<InkSpan> shown = InkAcross(on_screen, face, area);
    ASSERT_TRUE(shown) << "no caption on the screen";

    const ScopedDesignFont font(control.font);
    const ScreenPixels drawn =
        DrawnText(control.text, font.handle(), face,
                  IsEnabled(window) ? TextLook::Enabled : TextLook::Disabled);
    const std::optional<InkSpan> expected =
        InkAcross(drawn, face, {0, area.top, drawn.width(), area.bottom});
    ASSERT_TRUE(expected) << "the design font draws nothing";
    // Another font, another size or a cut caption: each leaves ink of another width.
    EXPECT_NEAR(shown->width(), expected->width(), tolerance)
        << "shown in columns " << shown->first << ".." << shown->last << " of " << client.width
        << ", in " << Utf8(DesignFamily()) << " it takes " << expected->width();

    // Where the text begins, its whole extent in the font must fit in the control.
    const Size text = TextSize(control.text, control.font);
    const int text_left = shown->first - expected->first;
    EXPECT_GE(text_left, area.left - tolerance);
    EXPECT_LE(text_left + text.width, area.right + tolerance)
        << "the text needs " << text.width << " px from column " << text_left;
    EXPECT_LE(text.height, client.height);
  }
  ShowWindow(minutes, SW_SHOWNA);
  SaveScreenshot(program.window(), ArtifactPath(PictureName("captions")));
}

// The running layout leaves the status line a third of its settings width; what a run reports
// there must still show whole.
TEST_F(Captions, AFailureOfTheRunShowsWholeOnTheStatusLineOfTheRunningLayout) {
  auto game = std::make_unique<FakeClient>("Lost Sink");
  Program program;
  const RunControls controls(program.window());
  ChooseRun(controls, {.window = "Lost Sink", .wait_ms = 100, .count = 9999999});
  PressStartStop(controls);
  ASSERT_FALSE(game->WaitForEvents(2).empty());
  ASSERT_TRUE(game->Close());
  game.reset();
  const std::string started = "Sistem Mesajı : Yandor Başlatıldı.";
  ASSERT_TRUE(WaitUntil([&] { return TextOf(controls.status_line) != started; }))
      << "the failure was not reported";
  const std::string failure = TextOf(controls.status_line);
  program.Sync();

  // What of the line can be seen: its group box clips it. The label takes the size of its text,
  // up to that room.
  const Bounds line = ClientOnScreen(controls.status_line);
  const Bounds group = ClientOnScreen(GetParent(controls.status_line));
  const int room = group.left + group.width - line.left;
  const int seen_width = std::min(line.width, room);
  ASSERT_GT(seen_width, 0);
  const Rgb face = ButtonFace();
  const ScopedDesignFont font(kMediumFont);
  const ScreenPixels drawn = DrawnText(failure, font.handle(), face, TextLook::Enabled);
  const std::optional<InkSpan> expected =
      InkAcross(drawn, face, {0, 0, drawn.width(), drawn.height()});
  ASSERT_TRUE(expected);
  // Until the painted line has reached the X server, or the deadline.
  std::optional<InkSpan> shown;
  WaitUntil([&] {
    const ScreenPixels on_screen =
        CaptureScreenArea({line.left, line.top, seen_width, line.height});
    shown = InkAcross(on_screen, face, {0, 0, on_screen.width(), on_screen.height()});
    return shown && std::abs(shown->width() - expected->width()) <= AtExpectedDpi(2);
  });
  SaveScreenshot(program.window(), ArtifactPath(PictureName("running-layout-failure")));
  ASSERT_TRUE(shown) << "nothing on the status line";
  EXPECT_NEAR(shown->width(), expected->width(), AtExpectedDpi(2))
      << "the line shows columns " << shown->first << ".." << shown->last << " of the " << room
      << " in sight; whole, the text takes " << expected->width();
  EXPECT_LE(TextSize(failure, kMediumFont).width, room) << failure;
  EXPECT_EQ(failure, "Sistem Mesajı : Tuş gönderilemedi.");

  // The other texts a run writes while this layout shows, in the same room.
  for (const char* text :
       {"Sistem Mesajı : Yandor Başlatıldı.", "Sistem Mesajı : Tuş yine gönderiliyor.",
        "Sistem Mesajı : Tuş reddedildi.", "Sistem Mesajı : Oyun yanıt vermiyor.",
        "Sistem Mesajı : Bilgisayar kapatılıyor.", "Sistem Mesajı : Bilgisayar kapatılamadı.",
        "Sistem Mesajı : Bilgisayar kapatılacak."}) {
    EXPECT_LE(TextSize(text, kMediumFont).width, room) << text;
  }
}

}  // namespace
}  // namespace e2e
