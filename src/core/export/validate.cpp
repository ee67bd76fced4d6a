/*
 * Runs a pack through the checker and turns the collected errors, if there are any, into a single
 * thrown Error with one error per line.
 */
#include "base/error.hpp"
#include "checker/validate_mod.hpp"
#include "export/export.hpp"
#include "knowledge/repo.hpp"

namespace kavra::pack_export {

void _validate(const Json& pack, const std::filesystem::path& directory) {
    const auto known = validate_mod::known_formations();
    // Set before validate_data runs, and only when no names are known yet.
    if (!known || known->empty()) validate_mod::FORMATION_NAMES.set(repo::formation_names());
    Report report;
    validate_mod::validate_data(pack, report, directory, "<export>");
    if (report.errors.empty()) return;
    std::string message;
    for (const std::string& error : report.errors) message += (message.empty() ? "" : "\n") + error;
    throw Error(message);
}

}  // namespace kavra::pack_export
