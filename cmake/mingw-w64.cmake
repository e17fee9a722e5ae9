# Cross-compiling for 64-bit Windows with Debian's mingw-w64.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DODNUSHKA_WINDOWS_PREFIX=$(scripts/windows-deps) ...
#
# ODNUSHKA_WINDOWS_PREFIX holds the static SDL2, FreeType, HarfBuzz, SDL2_ttf
# and SDL2_image that scripts/windows-deps builds; it may also come from the
# environment. The same file builds those libraries themselves.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)

# The posix thread model: GCC 12's win32 model has no std::thread or std::mutex.
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${triple}-strip CACHE FILEPATH "")

# try_compile projects read this file again: hand the prefix on to them.
if(NOT ODNUSHKA_WINDOWS_PREFIX AND DEFINED ENV{ODNUSHKA_WINDOWS_PREFIX})
  set(ODNUSHKA_WINDOWS_PREFIX "$ENV{ODNUSHKA_WINDOWS_PREFIX}")
endif()
set(ODNUSHKA_WINDOWS_PREFIX "${ODNUSHKA_WINDOWS_PREFIX}" CACHE PATH
    "The prefix scripts/windows-deps printed")
set(ENV{ODNUSHKA_WINDOWS_PREFIX} "${ODNUSHKA_WINDOWS_PREFIX}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ODNUSHKA_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ODNUSHKA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the prefix's pkg-config files: the host's /usr/include/SDL2 must not
# leak in. --static brings each library's own dependencies onto the link line.
set(ENV{PKG_CONFIG_LIBDIR} "${ODNUSHKA_WINDOWS_PREFIX}/lib/pkgconfig:${ODNUSHKA_WINDOWS_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "")
set(PKG_CONFIG_ARGN --static CACHE STRING "")

# One self-contained exe: the GCC runtime and winpthreads linked in, so no
# MinGW DLL needs shipping.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests of the cross build run under Wine.
find_program(ODNUSHKA_WINE wine)
if(ODNUSHKA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ODNUSHKA_WINE})
endif()
