// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's own file may include system headers.
#include <unistd.h>
