// SPDX-License-Identifier: GPL-3.0-or-later
// Formation names: set by a host program, or read from the port's source tree.
#include "checker/validate_mod.hpp"

#include "knowledge/repo.hpp"

namespace kavra::checker {

FormationNames FORMATION_NAMES;

void FormationNames::set(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    names_ = std::move(names);
}

void FormationNames::clear() {
    std::lock_guard lock(mutex_);
    names_.reset();
}

std::optional<std::vector<std::string>> FormationNames::get() const {
    std::lock_guard lock(mutex_);
    return names_;
}

const std::filesystem::path& REPO() {
    // The checker sits in bin/ beside the port tree it checks for.
    static const std::filesystem::path root =
        knowledge::port_root_from(knowledge::own_program().parent_path().parent_path(), 0)
            .value_or(std::filesystem::path());
    return root;
}

std::optional<std::vector<std::string>> formation_names_in(const std::filesystem::path& root) {
    return knowledge::formation_table_names(root);
}

std::optional<std::vector<std::string>> known_formations() {
    if (auto names = FORMATION_NAMES.get(); names && !names->empty()) return names;
    return formation_names_in(REPO());
}

}  // namespace kavra::checker
