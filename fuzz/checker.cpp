// SPDX-License-Identifier: GPL-3.0-or-later
// The pack checker on arbitrary pack JSON: it judges content and never
// raises, whatever the pack holds; resource files are looked for in an empty
// folder. The same pack checked twice gives the same report.
#include "fuzz_support.hpp"

#include "base/json.hpp"
#include "checker/validate_mod.hpp"
#include "knowledge/repo.hpp"

using namespace kavra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = [] {
        // As the editor does: the checker takes the formation names from the
        // knowledge tables instead of looking for a port tree.
        checker::FORMATION_NAMES.set(knowledge::formation_names());
        return fuzz::fresh_folder("empty-pack-folder");
    }();

    Json pack;
    if (!fuzz::refuses_cleanly("parse_json", [&] { pack = parse_json(fuzz::as_text(data, size)); })) return 0;

    Report first, second;
    fuzz::never_raises("validate_data", [&] { checker::validate_data(pack, first, folder); });
    fuzz::never_raises("validate_data", [&] { checker::validate_data(pack, second, folder); });
    fuzz::check(first.errors == second.errors && first.warnings == second.warnings &&
                    first.diagnostics == second.diagnostics,
                "the same pack checked twice gave two reports");
    for (const auto& line : first.errors) fuzz::check(!line.empty(), "an empty error line");
    for (const auto& line : first.warnings) fuzz::check(!line.empty(), "an empty warning line");
    return 0;
}
