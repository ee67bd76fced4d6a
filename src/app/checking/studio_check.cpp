// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the pack in memory with the same checker the command line uses.
#include "shell/studio.hpp"

#include "dialogs/report_window.hpp"
#include "panes/pane_place.hpp"

#include "stadium/stadium_workspace.hpp"

#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "knowledge/repo.hpp"
#include "profile/json_integer.hpp"

#include <algorithm>

namespace kavra::app {
namespace {

using profile::integer_member;

// The stadium position a located profile finding starts with: (stadiums, i, ...).
std::optional<std::size_t> stadium_of(const Diagnostic& d) {
    const JsonPath& path = d.path();
    // A path such as (stadiums, 2, stadium_profile) gives 2; a shorter one, or one without a
    // number second, gives nothing.
    if (path.size() < 2 || path[0] != PathStep("stadiums") || !std::holds_alternative<int>(path[1])) return std::nullopt;
    const int index = std::get<int>(path[1]);
    return index < 0 ? std::nullopt : std::optional<std::size_t>(index);
}

// Null stands for both a missing member and one that is no list, so the loops over it do not run.
const Json* array_of(const Json& pack, const char* key) {
    const Json* value = member(pack, key);
    return value && value->is_array() ? value : nullptr;
}

}  // namespace

// Turns a finding's text back into the tree item it is about: first by comparing it with the
// located diagnostics, then by building the locations of the pack's stadiums, teams and players
// and looking for one the text begins with. Items are named by position, not id: "team 7 slot 3:
// ..." gives player:1:3 when team 7 is second in the list.
std::optional<FindingTarget> locate_finding(const Json& pack, const std::vector<Diagnostic>& diagnostics,
                                            const std::string& finding) {
    const Json* stadiums = array_of(pack, "stadiums");
    const auto stadium_target = [stadiums](std::size_t i, std::optional<Diagnostic> d) -> std::optional<FindingTarget> {
        // The pack may have changed since the finding was made, so the position is tested again.
        if (!stadiums || i >= stadiums->size() || !(*stadiums)[i].is_object()) return std::nullopt;
        return FindingTarget{format("stadium:%zu", i), std::move(d)};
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
        // The colon keeps "team 1" from matching a finding about "team 12". Equal lengths keep the
        // first candidate, so of two teams with the same id the earlier one is chosen.
        if (where.size() <= best_length || !finding.starts_with(where + ": ")) return;
        best = FindingTarget{iid, std::nullopt};
        best_length = where.size();
    };
    for (std::size_t i = 0; stadiums && i < stadiums->size(); ++i) {
        const Json& stadium = (*stadiums)[i];
        const std::string iid = format("stadium:%zu", i);
        consider(format("stadium[%zu]", i), iid);
        if (const auto id = integer_member(stadium, "stadium_id")) consider(format("stadium %lld", (long long)*id), iid);
    }
    const Json* teams = array_of(pack, "teams");
    for (std::size_t i = 0; teams && i < teams->size(); ++i) {
        const Json& team = (*teams)[i];
        // The position form is tried for every team; an added team is also tried by its name, or ?
        // when it has none, and the others by their id.
        std::vector<std::string> places = {format("team[%zu]", i)};
        if (truthy_member(team, "new_team")) {
            const Json* name = member(team, "name");
            places.push_back("added team " + (name && truthy(*name) ? literal(*name) : literal(std::string_view("?"))));
        } else if (const auto id = integer_member(team, "team_id")) {
            places.push_back(format("team %lld", static_cast<long long>(*id)));
        }
        const Json* players = array_of(team, "players");
        for (const std::string& where : places) {
            consider(where, format("team:%zu", i));
            for (std::size_t j = 0; players && j < players->size(); ++j)
                consider(where + format(" slot %zu", j), format("player:%zu:%zu", i, j));
        }
    }
    return best;
}

// Returns at once when formation names are known; a failed lookup is swallowed, so the check still
// runs and a later call can try again.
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

// Runs the checker over the pack, then appends what the stadium drafts report and the checker did
// not.
Report Studio::check_pack(profile::ProfileCache* cache) {
    Report report;
    checker::validate_data(pack(), report, session_.resource_folder(),
                           path() ? path()->string() : std::string("<unsaved pack>"), cache);
    if (const Json* stadiums = member(pack(), "stadiums"); stadiums && stadiums->is_array()) {
        stadium_drafts().trim(stadiums->size());
        stadium_drafts().for_each([&](std::size_t i, draft::StadiumDraft& draft) {
            // Position and folder are set before the draft is asked for its diagnostics, since
            // either may have changed since the last check.
            draft.index = static_cast<int>(i);
            draft.pack_dir = session_.folder();
            for (const Diagnostic& finding : draft.diagnostics()) {
                if (std::find(report.diagnostics.begin(), report.diagnostics.end(), finding) != report.diagnostics.end())
                    continue;
                report.diagnostics.push_back(finding);
                // errors and error_places share their indexes: with 3 errors and 1 place, this
                // push makes 4 errors, the resize pads the places to 3, and the new place lands at
                // index 3 beside its message.
                report.errors.push_back(finding.message());
                // no location in the text; the stadium is what it is about
                report.error_places.resize(report.errors.size() - 1);
                report.error_places.push_back({"", finding.path()});
            }
        });
    }
    return report;
}

// True means the item was selected, even when no field could take the focus; false means the
// finding matches nothing in the present pack, or the tree did not select the item.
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
    // The window is the context object, so the connection ends with it. Formation names are
    // prepared again in case an earlier lookup failed, and the new report goes to the same window.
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
