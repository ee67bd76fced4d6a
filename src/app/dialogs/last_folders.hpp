// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder each file dialog was last left in, remembered between runs (in
// the studio's settings), so a dialog opens where the user was working.
#include <QString>

#include <filesystem>

namespace kavra::app {

// The folder the dialog titled `title` last chose in, when it still exists;
// empty otherwise (the dialog then opens where Qt opens it).
QString last_folder(const QString& title);
// Remembers where `chosen` (a file, or a folder when `is_folder`) lies for
// the dialog titled `title`.
void remember_folder(const QString& title, const std::filesystem::path& chosen, bool is_folder);

}  // namespace kavra::app
