# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model,
# which std::thread and friends need). The programs run under Wine:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-posix.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime is linked in, so the programs need no DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-ausfuehren.sh)
# Programs that open windows (the window tests) run on an Xvfb display of their own.
set(ROTWENDLER_WINE_FENSTER ${CMAKE_CURRENT_LIST_DIR}/wine-fenster.sh)

# Neither Qt6 nor Google Benchmark exist for MinGW on Debian.
set(ROTWENDLER_GUI OFF CACHE BOOL "build the Qt desktop window")
set(ROTWENDLER_BENCH OFF CACHE BOOL "build the benchmarks")
