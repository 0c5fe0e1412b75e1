#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include <gtest/gtest.h>

// Our own main instead of gtest_main: the output mode must be set before anything is printed.
int main(int argc, char** argv) {
  // Plain "\n" line ends: CTest's test discovery reads the test list line by line and a
  // carriage return would end up in every test name.
  _setmode(_fileno(stdout), _O_BINARY);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
