// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the pack in memory with the same checker the command line uses.
#include "shell/studio.hpp"

#include "dialogs/report_window.hpp"
#include "panes/pane_place.hpp"

#include "stadium/stadium_workspace.hpp"

#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "pack/item_id.hpp"
#include "pack/walk.hpp"
#include "knowledge/repo.hpp"

#include <algorithm>

namespace kavra::app {
namespace {


// The stadium position a located profile finding starts with: (stadiums, i, ...).
std::optional<std::size_t> stadium_of(const Diagnostic& d) {
    const pack::ItemId item = pack::ItemId::holding(d.path());
    return item.kind == pack::ItemId::Kind::stadium ? std::optional<std::size_t>(item.index) : std::nullopt;
}

}  // namespace

std::optional<FindingTarget> locate_finding(const Json& pack, const std::vector<Diagnostic>& diagnostics,
                                            const std::string& finding) {
    const auto stadium_target = [&pack](std::size_t i, std::optional<Diagnostic> d) -> std::optional<FindingTarget> {
        if (!pack::stadium_at(pack, i)) return std::nullopt;
        return FindingTarget{pack::ItemId::for_stadium(i).text(), std::move(d)};
    };
    // Profile findings, located ("stadiums.2.stadium_profile...: message") or
    // as a draft adds them (the message alone).
    for (const Diagnostic& d : diagnostics)
        if (finding == dotted(d.path()) + ": " + d.message() || finding == d.message())
            if (const auto i = stadium_of(d)) return stadium_target(*i, d);

    // The checker's own locations; the longest that begins the finding wins,
    // so a player's location beats its team's.
    std::optional<FindingTarget> best;
    std::size_t best_length = 0;
    const auto consider = [&](const std::string& where, const std::string& iid) {
        if (where.size() <= best_length || !finding.starts_with(where + ": ")) return;
        best = FindingTarget{iid, std::nullopt};
        best_length = where.size();
    };
    std::vector<std::string> team_places;  // of the team the walk is in
    pack::walk_entries(pack, [&](const pack::ItemId& iid, const Json& entry) {
        const std::string item = iid.text();
        switch (iid.kind) {
            case pack::ItemId::Kind::team:
                // Findings about the id stay at the position's location.
                team_places = {format("team[%zu]", iid.index),
                               checker::team_location(entry, static_cast<int>(iid.index))};
                for (const std::string& where : team_places) consider(where, item);
                break;
            case pack::ItemId::Kind::player:
                for (const std::string& where : team_places) consider(where + format(" slot %zu", iid.player), item);
                break;
            default:
                consider(format("stadium[%zu]", iid.index), item);
                consider(checker::stadium_location(entry, static_cast<int>(iid.index)), item);
                break;
        }
    });
    return best;
}

void prepare_checker() {
    if (checker::known_formations()) return;
    try {
        checker::FORMATION_NAMES.set(knowledge::formation_names());
    } catch (const std::exception&) {
        // without the knowledge tables the checker reports formations as it can
    }
}

void Studio::on_validate() {
    prepare_checker();
    show_report(check_pack());
}

Report Studio::check_pack(profile::ProfileCache* cache) {
    Report report;
    checker::validate_data(pack(), report, session_.resource_folder(), check_location(), cache,
                           checker::CheckFiles::yes);  // the photo and flag files, as the export judges them
    add_draft_findings(report);
    return report;
}

std::string Studio::check_location() const { return path() ? path()->string() : std::string("<unsaved pack>"); }

void Studio::add_draft_findings(Report& report) {
    if (const Json* stadiums = member(pack(), "stadiums"); stadiums && stadiums->is_array()) {
        stadium_drafts().trim(stadiums->size());
        stadium_drafts().for_each([&](std::size_t i, draft::StadiumDraft& draft) {
            draft.index = static_cast<int>(i);
            draft.pack_dir = session_.folder();
            for (const Diagnostic& finding : draft.diagnostics()) {
                if (std::find(report.diagnostics.begin(), report.diagnostics.end(), finding) != report.diagnostics.end())
                    continue;
                report.diagnostics.push_back(finding);
                report.errors.push_back(finding.message());
                // no location in the text; the stadium is what it is about
                report.error_places.resize(report.errors.size() - 1);
                report.error_places.push_back({"", finding.path()});
            }
        });
    }
}

bool Studio::go_to_finding(const std::vector<Diagnostic>& diagnostics, const std::string& finding) {
    const auto target = locate_finding(pack(), diagnostics, finding);
    if (!target) return false;
    refresh_tree(false, target->iid);
    if (selection() != target->iid) return false;
    activateWindow();
    // The field (on its tab, which focus_diagnostic shows) scrolled into view.
    if (target->diagnostic && stadium_workspace_ && stadium_workspace_->focus_diagnostic(*target->diagnostic))
        if (QWidget* field = stadium_workspace_->focusWidget()) scroll_into_view(*pane_area_, *field);
    return true;
}

void Studio::show_report(const Report& report) {
    const Json* name = member(pack(), "name");
    const QString title =
        tr("Check - %1").arg(name && truthy(*name) ? QString::fromStdString(plain(*name)) : tr("pack"));
    auto* window = new ReportWindow(this, title, report);
    // A double-clicked finding shows its item; a stadium geometry finding also
    // puts the focus into its field. Resolved against the pack as it is then.
    connect(window, &ReportWindow::finding_opened, window,
            [this, window](const std::string& finding) { go_to_finding(window->diagnostics(), finding); });
    connect(window, &ReportWindow::refresh_requested, window, [this, window] {
        prepare_checker();
        const Report again = check_pack();
        window->show_report(again);
        set_status(tr("%1 error(s), %2 warning(s).").arg(again.errors.size()).arg(again.warnings.size()));
    });
    window->show();
    set_status(tr("%1 error(s), %2 warning(s).").arg(report.errors.size()).arg(report.warnings.size()));
}

}  // namespace kavra::app
