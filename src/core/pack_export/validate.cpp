// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "checker/validate_mod.hpp"
#include "pack_export/export.hpp"
#include "knowledge/repo.hpp"

namespace kavra::pack_export {

// Runs the checker over a pack and throws a single Error with all reported errors, one per line; a
// normal return means there were none.
void _validate(const Json& pack, const std::filesystem::path& directory) {
    const auto known = checker::known_formations();
    // Names already set are kept; the knowledge tables only fill an absent or empty list.
    if (!known || known->empty()) checker::FORMATION_NAMES.set(knowledge::formation_names());
    Report report;
    checker::validate_data(pack, report, directory, "<export>");
    if (report.errors.empty()) return;
    std::string message;
    for (const std::string& error : report.errors) message += (message.empty() ? "" : "\n") + error;
    throw Error(message);
}

}  // namespace kavra::pack_export
