# Cross-compiles the 32-bit Windows program, for 32-bit Wine prefixes and 32-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)
