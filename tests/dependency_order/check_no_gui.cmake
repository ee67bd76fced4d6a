# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when PROGRAM links (directly or through its libraries) a Qt library or
# a GUI, OpenGL or D-Bus library, as ldd lists them; with ALLOW_QT_CORE set,
# Qt's core library (no GUI) may be among them.
execute_process(COMMAND ${LDD} ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE libraries ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${error}")
endif()
if(NOT libraries MATCHES "libc\\.so")
  message(FATAL_ERROR "ldd ${PROGRAM} listed no C library, so its list cannot be trusted:\n${libraries}")
endif()
string(REGEX MATCHALL "lib(Qt6[A-Za-z]*|EGL|GLX|GL|OpenGL|dbus-1|xcb|X11)[^ \t\n]*" found "${libraries}")
if(found AND ALLOW_QT_CORE)
  list(FILTER found EXCLUDE REGEX "^libQt6Core\\.")
endif()
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "${PROGRAM} links libraries a headless command must not need: ${found}")
endif()
message(STATUS "${PROGRAM}: no Qt, GUI, OpenGL or D-Bus library")
