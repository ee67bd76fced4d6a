// SPDX-License-Identifier: GPL-3.0-or-later
// A core file that calls the system itself: check_system_calls.cmake must refuse it.
#include <unistd.h>

int planted_call() { return static_cast<int>(::getpid()); }
