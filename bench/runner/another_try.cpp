#include "another_try.h"

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "data_dir.h"
#include "polling.h"
#include "shared_files.h"
#include "text.h"

namespace bench {

bool AnotherTryWanted(std::string_view phase) {
  using namespace std::chrono_literals;
  const auto answer_path = DataFile(L"answer-" + e2e::Wide(phase));
  if (!answer_path) {
    std::this_thread::sleep_for(500ms);
    return false;
  }
  std::string answer;
  // The script writes the whole word at once (a rename), so a file that is there is complete.
  e2e::WaitUntil(
      [&] {
        answer = e2e::ReadSharedFile(*answer_path);
        return !answer.empty();
      },
      10s);
  DeleteFileW(answer_path->c_str());
  if (answer.empty())
    throw std::runtime_error("the script did not answer on " + std::string(phase));
  return answer.starts_with("again");
}

}  // namespace bench
