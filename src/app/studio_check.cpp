// Checking the pack in memory with the same checker the command line uses.
#include "studio.hpp"

#include "report_window.hpp"

#include "checker/validate_mod.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>

namespace kavra::app {

bool _validator() {
    // The tables are read only while the checker has no formation names, and a failed read still
    // gives true.
    if (!checker::known_formations()) {
        try {
            checker::FORMATION_NAMES.set(knowledge::formation_names());
        } catch (const std::exception&) {
            // without the knowledge tables the checker reports formations as it can
        }
    }
    return true;
}

void Studio::on_validate() {
    if (!_validator()) {
        dialogs().error(this, QStringLiteral("validate_mod is not beside this editor, so the pack cannot be checked here."));
        return;
    }
    Report report;
    // A bare name such as "mod.json" has an empty parent_path, so the path is made absolute first;
    // an unsaved pack is checked against the working directory.
    const std::filesystem::path folder =
        path ? std::filesystem::absolute(*path).parent_path() : std::filesystem::current_path();
    checker::validate_data(pack(), report, folder, path ? path->string() : std::string("<unsaved pack>"));
    if (const Json* stadiums = member(pack(), "stadiums"); stadiums && stadiums->is_array()) {
        for (std::size_t i = 0; i < stadiums->size(); ++i) {
            const auto found = _stadium_drafts.find(&(*stadiums)[i]);
            // Drafts are found by the address of their entry, and one bound to a Document other
            // than the current one is passed over.
            if (found == _stadium_drafts.end() || &found->second->document != document.get()) continue;
            draft::StadiumDraft& draft = *found->second;
            // Position and folder can have changed since the draft was last used, so both are set
            // again before it is asked for its findings.
            draft.index = static_cast<int>(i);
            draft.pack_dir = path ? std::optional(path->parent_path()) : std::nullopt;
            for (const Diagnostic& finding : draft.diagnostics()) {
                // A finding already in the report is not repeated; a new one goes into both lists,
                // so the error count in the status line includes it.
                if (std::find(report.diagnostics.begin(), report.diagnostics.end(), finding) != report.diagnostics.end())
                    continue;
                report.diagnostics.push_back(finding);
                report.errors.push_back(finding.message());
            }
        }
    }
    _show_report(report);
}

void Studio::_show_report(const Report& report) {
    const Json* name = member(pack(), "name");
    // A missing or empty name gives "Check - pack".
    const QString title = QStringLiteral("Check - ") +
                          (name && truthy(*name) ? QString::fromStdString(plain(*name)) : QStringLiteral("pack"));
    auto* window = new ReportWindow(this, title, report);
    window->show();
    set_status(QStringLiteral("%1 error(s), %2 warning(s).").arg(report.errors.size()).arg(report.warnings.size()));
}

}  // namespace kavra::app
