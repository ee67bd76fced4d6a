# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source or header under ROOT, other than the platform layer's
# own files (base/platform_*), includes an operating-system header (POSIX or
# Win32) or runs a command through the shell. The C and C++ standard
# libraries (<filesystem>, <cstdio>, std::getenv) stay allowed.
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.hpp ${ROOT}/*.h ${ROOT}/*.cpp.in)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${ROOT}")
endif()
set(system_headers
    "unistd\\.h" "fcntl\\.h" "sys/[a-z_/]+\\.h" "spawn\\.h" "signal\\.h" "dirent\\.h" "pwd\\.h" "grp\\.h"
    "poll\\.h" "termios\\.h" "dlfcn\\.h" "pthread\\.h" "time\\.h" "utime\\.h" "libgen\\.h" "glob\\.h"
    "[Ww]indows\\.h" "[Ww]inbase\\.h" "io\\.h" "direct\\.h" "process\\.h" "shellapi\\.h" "shlobj\\.h"
    "winsock2?\\.h" "aclapi\\.h" "sddl\\.h" "lmcons\\.h")
list(JOIN system_headers "|" header_pattern)
set(found "")
foreach(source ${sources})
  if(source MATCHES "^base/platform_")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(${header_pattern})>"
       OR line MATCHES "(^|[^A-Za-z_])(std::system|popen|_popen|_wsystem)[ \t]*\\(")
      string(APPEND found "  ${source}:${number}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the operating system is called outside base/platform_*:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of ${ROOT}: no system call outside the platform layer")
