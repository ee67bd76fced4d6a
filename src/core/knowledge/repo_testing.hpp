// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks for tests only: the normal program never calls these. They let a test
// start the process-wide caches afresh and point the module at a fixture.
#include <filesystem>
#include <optional>

namespace kavra::knowledge {

// Forgets the cached knowledge record (records handed out stay valid).
void _reset_cache_for_tests();
// Replaces the data folder (nothing: back to the environment / build default).
void _set_data_dir_for_tests(std::optional<std::filesystem::path> dir);
// Makes the module behave as the packaged editor, or not (nothing: build default).
void _set_packaged_for_tests(std::optional<bool> packaged);

}  // namespace kavra::knowledge
