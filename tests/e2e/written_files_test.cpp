// The program keeps nothing on disk: a whole session leaves the Wine prefix's files as they were.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "buttons.h"
#include "controls.h"
#include "fake_client.h"
#include "file_tree.h"
#include "paths.h"
#include "program.h"
#include "run_controls.h"
#include "text.h"
#include "window_facts.h"

namespace e2e {
namespace {

// File names compare as Windows compares them: ASCII case does not matter.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  const std::string_view tail = text.substr(text.size() - end.size());
  return std::equal(tail.begin(), tail.end(), end.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// What in the prefix is not the program's to write, by path below the prefix.
bool NotTheProgramsToWrite(std::string_view path) {
  // The drive letters are links to the drives, z: to the whole file system.
  if (path == "dosdevices") return true;
  // The registry, which Wine's server saves to these files as it likes. Nothing else of Wine's
  // changes during a session: its server keeps its socket and lock under /tmp.
  if (path.find('\\') == std::string_view::npos && EndsWithNoCase(path, ".reg")) return true;
  // The logs of this test's own fake game clients.
  const std::string own_logs = "fake_game_client-" + std::to_string(GetCurrentProcessId()) + "-";
  if (path.starts_with("drive_c\\users\\") && path.find("\\Temp\\" + own_logs) != path.npos) {
    return true;
  }
  return false;
}

TEST(WrittenFiles, AWholeSessionLeavesThePrefixAsItWas) {
  if (!ProgramIsBuilt()) GTEST_SKIP() << "this build has no MorvekYandor target";
  const std::wstring prefix = WinePrefixDirectory();
  if (prefix.empty()) GTEST_SKIP() << "not under Wine: no prefix to look at";
  FakeClient game("Oyun A");
  const FileTree before = ListTree(prefix, NotTheProgramsToWrite);
  ASSERT_GT(before.size(), 100u) << "this is not a Wine prefix: " << Utf8(prefix);

  {
    Program program;
    const RunControls controls(program.window());
    // Every choice the window offers, then a run to its end.
    for (const auto action : {EndAction::Notify, EndAction::CloseGame, EndAction::ShutDown,
                              EndAction::ShutDownLater, EndAction::DoNothing}) {
      Click(ControlWithText(controls.settings_group, "Button", OptionCaption(action)));
    }
    Click(controls.refresh_button);
    ChooseRun(controls, {.key = "F12", .window = "Oyun A", .wait_ms = 50, .count = 4});
    PressStartStop(controls);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(controls.start_button) == "İşlemi Başlat"; }));
    // Closed as a user closes it, and gone before the prefix is looked at again.
    PostMessageW(program.window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !program.IsRunning(); })) << "the program did not close";
  }

  std::string changes;
  for (const auto& change : TreeChanges(before, ListTree(prefix, NotTheProgramsToWrite))) {
    changes += "  " + change + "\n";
  }
  EXPECT_TRUE(changes.empty()) << "the session changed the prefix:\n" << changes;
}

}  // namespace
}  // namespace e2e
