# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, which std::thread and std::mutex need), every program linked
# statically so that it runs without the compiler's libraries beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KAVRA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KAVRA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAVRA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KAVRA_MINGW_PREFIX}-windres)
# printf and its kin as C99 has them (%zu, %lld), not as msvcrt does.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
set(CMAKE_FIND_ROOT_PATH /usr/${KAVRA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# lld links PE files too, and far faster than GNU ld; mold does not.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -fuse-ld=lld")
# Tests run the programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# -O2: quicker to build than -O3 and as quick to run for these programs. GCC
# 12 warns of string copies past the largest object, out of bounds and
# overlapping in the standard library's
# own inlined code (a known false alarm at high optimisation); the warning
# stays on for the Linux builds.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_INIT "-Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-restrict")
