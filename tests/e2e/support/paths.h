#pragma once
// Where the executables under test and the artifacts live; the build passes them in.

#include <string>
#include <string_view>

namespace e2e {

std::wstring ProgramExe();
// This build's, or the one E2E_FAKE_GAME_CLIENT names (a host path), as scripts/e2e.sh sets it
// for E2E_CLIENT_BUILD.
std::wstring FakeGameClientExe();
std::wstring ShutdownStubExe();
// False when this build has no program target yet; its tests are skipped then.
bool ProgramIsBuilt();
// Created on first use.
std::wstring ArtifactPath(std::string_view file_name);

}  // namespace e2e
