// The program as shipped: the .exe unpacked from the release zip starts from its own folder,
// and its version resource and its window's version label agree with the package's version.
// scripts/package-test.sh unpacks the zip and runs these with E2E_PACKAGE_DIR (the unpacked
// folder), E2E_PACKAGE_EXE (the program's file name there, one for each kind) and
// E2E_PACKAGE_VERSION (the version in the zip's name); without them they are skipped.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "controls.h"
#include "polling.h"
#include "text.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {
namespace {

// Wide: the folder's path may hold letters that the ANSI code page has not.
std::optional<std::wstring> Environment(const wchar_t* name) {
  const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
  if (length <= 1) return std::nullopt;
  std::wstring value(length, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), length));
  return value;
}

struct Version {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned patch = 0;
};

// "1.0.0"; anything else fails the test that needs it.
std::optional<Version> ParseVersion(const std::string& text) {
  Version version;
  char end = '\0';
  if (std::sscanf(text.c_str(), "%u.%u.%u%c", &version.major, &version.minor, &version.patch,
                  &end) != 3) {
    return std::nullopt;
  }
  return version;
}

class ReleasePackage : public testing::Test {
 protected:
  void SetUp() override {
    const auto directory = Environment(L"E2E_PACKAGE_DIR");
    const auto exe = Environment(L"E2E_PACKAGE_EXE");
    const auto version = Environment(L"E2E_PACKAGE_VERSION");
    if (!directory || !exe || !version) {
      GTEST_SKIP() << "no unpacked package: run scripts/package-test.sh";
    }
    exe_ = *directory + L"\\" + *exe;
    version_text_ = Utf8(*version);
    const auto parsed = ParseVersion(version_text_);
    ASSERT_TRUE(parsed) << "not a package version: " << version_text_;
    version_ = *parsed;
  }

  std::wstring exe_;
  std::string version_text_;
  Version version_;
};

// One string of the version resource, in the first language it declares.
std::string VersionString(const std::vector<char>& block, const char* name) {
  struct Translation {
    WORD language;
    WORD code_page;
  };
  Translation* translations = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &size) ||
      size < sizeof(Translation)) {
    return "(no translation)";
  }
  wchar_t language[16];
  swprintf(language, 16, L"%04x%04x", translations[0].language, translations[0].code_page);
  const std::wstring path = L"\\StringFileInfo\\" + std::wstring(language) + L"\\" + Wide(name);
  wchar_t* value = nullptr;
  if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &size)) {
    return "(missing)";
  }
  // The length counts the terminating zero, when there is one.
  std::wstring_view text(value, size);
  if (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
  return Utf8(text);
}

TEST_F(ReleasePackage, ExeStartsFromTheUnpackedFolderWithItsTitle) {
  Process process(exe_, {});
  const HWND window = WaitForTopWindow({.window_class = "TYandor", .process_id = process.id()});
  EXPECT_TRUE(WaitUntil([&] { return IsVisible(window); }));
  EXPECT_EQ(TextOf(window), "Morvek Yandor");

  // Really the unpacked copy, not the build's.
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process.id());
  ASSERT_NE(handle, nullptr);
  wchar_t image[MAX_PATH * 2] = {};
  DWORD length = MAX_PATH * 2;
  const BOOL named = QueryFullProcessImageNameW(handle, 0, image, &length);
  CloseHandle(handle);
  ASSERT_TRUE(named);
  EXPECT_EQ(CompareStringOrdinal(image, static_cast<int>(length), exe_.c_str(),
                                 static_cast<int>(exe_.size()), TRUE),
            CSTR_EQUAL)
      << Utf8(image);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(process.WaitForExit(kPatience));
}

TEST_F(ReleasePackage, VersionResourceAndWindowLabelAgreeWithThePackageVersion) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe_.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource in " << Utf8(exe_);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe_.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixed_size = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixed_size));
  ASSERT_GE(fixed_size, sizeof(VS_FIXEDFILEINFO));
  // Four 16-bit parts, the last one 0.
  const DWORD high = version_.major << 16 | version_.minor;
  const DWORD low = version_.patch << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(VersionString(block, "FileVersion"), version_text_);
  EXPECT_EQ(VersionString(block, "ProductVersion"), version_text_);

  // The window shows the major version and the minor one in two digits: 1.0.0 is "vers. 1.00".
  char label[32];
  std::snprintf(label, sizeof label, "vers. %u.%02u", version_.major, version_.minor);
  Process process(exe_, {});
  const HWND window = WaitForTopWindow({.window_class = "TYandor", .process_id = process.id()});
  // The main window exists a moment before its controls do.
  std::vector<std::string> versions_shown;
  WaitUntil([&] {
    versions_shown.clear();
    for (HWND control : ControlsOfClass(window, "Static")) {
      if (const std::string text = TextOf(control); text.starts_with("vers.")) {
        versions_shown.push_back(text);
      }
    }
    return !versions_shown.empty();
  });
  EXPECT_EQ(versions_shown, std::vector<std::string>{label});
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(process.WaitForExit(kPatience));
}

}  // namespace
}  // namespace e2e
