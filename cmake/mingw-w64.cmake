# Cross-building for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DFWX_BUILD_UI=OFF
# The programs are linked statically, so they run under Wine or on Windows without any of the
# compiler's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FWX_MINGW_TRIPLET x86_64-w64-mingw32)
# The "-posix" compilers use the POSIX thread model, which std::thread and std::mutex need.
set(CMAKE_C_COMPILER ${FWX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FWX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${FWX_MINGW_TRIPLET}-windres)

# Headers and libraries come from the Windows target only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${FWX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# GCC 12 warns falsely about overlapping copies inside its own std::string ("text" + string)
# when optimising for this target (GCC bug 105651).
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Lets CTest start the Windows programs through Wine.
find_program(FWX_WINE NAMES wine wine64)
if(FWX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FWX_WINE})
endif()
