// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program's own file: /proc/self/exe on Linux,
// GetModuleFileNameW on Windows. Empty when the system does not tell.
#include <filesystem>

namespace kavra {

std::filesystem::path own_program_path();

}  // namespace kavra
