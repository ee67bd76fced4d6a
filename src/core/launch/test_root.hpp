// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where test runs are staged. A staged run holds the user's pack as edited,
// unsaved changes included, so it lives in a folder of the user's alone: never
// a shared name in the temporary folder that another user could create first
// or point elsewhere with a link.
#include <filesystem>

namespace kavra::launch {

// The user's own test root: "kavra-studio-tests" in the user's runtime folder
// ($XDG_RUNTIME_DIR, when set to an absolute path), else
// "kavra-studio-tests-<uid>" in the system's temporary folder. Throws Error
// when that temporary folder cannot be used.
std::filesystem::path user_test_root();

// Makes `root` a folder of the user's alone (0700) when it is missing; a root
// that is there must be a folder, not a link, owned by the user and writable
// by no one else. Throws Error naming what is wrong.
void make_private_root(const std::filesystem::path& root);

// Makes a staged tree the user's alone: every folder 0700, every file 0600.
// Links are left as they are, never followed. Throws Error.
void make_private_tree(const std::filesystem::path& top);

}  // namespace kavra::launch
