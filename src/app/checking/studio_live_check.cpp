// SPDX-License-Identifier: GPL-3.0-or-later
// The live check's widgets: markers and tooltips on the tree, the counts on
// the status bar.
#include "checking/studio_live_check.hpp"

#include "shell/style.hpp"

#include "shell/studio.hpp"

#include "checker/team_files.hpp"
#include "checker/validate_mod.hpp"
#include "pack/item_id.hpp"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kavra::app {
namespace {

using checker::Mark;

// A dot of `colour`, or a blank of the same size, so that the labels of
// items with and without a marker line up.
QIcon dot(const QString& colour) {
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    if (!colour.isEmpty()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    }
    return QIcon(picture);
}

QString below_text(int errors, int warnings) {
    return LiveCheck::tr("Below: %1.").arg(QString::fromStdString(checker::count_text(errors, warnings)));
}

// The item's own findings, one a line, then what lies below it.
QString tooltip_of(const checker::TreeMarks& marks, const checker::ItemMarks& item) {
    QStringList lines;
    for (const std::size_t i : item.own) {
        const checker::Finding& finding = marks.findings[i];
        const std::string text =
            finding.location.empty() ? finding.message : finding.location + ": " + finding.message;
        lines << (finding.severity == Severity::error ? LiveCheck::tr("Error: %1") : LiveCheck::tr("Warning: %1"))
                     .arg(QString::fromStdString(text));
    }
    if (item.errors_below + item.warnings_below > 0) lines << below_text(item.errors_below, item.warnings_below);
    return lines.join('\n');
}

// True when a finding's item lies inside a team: {"teams", i, ...}.
bool about_a_team(const Place* place) {
    return place && place->item.size() >= 2 && place->item[0] == PathStep("teams") &&
           std::holds_alternative<int>(place->item[1]);
}

// Appends the findings of `from` to `to`, leaving out those about a team when `teams_too` is false.
void append_findings(Report& to, const Report& from, bool teams_too) {
    const auto copy = [teams_too](const std::vector<std::string>& texts, const std::vector<Place>& places,
                                  std::vector<std::string>& into, std::vector<Place>& into_places) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Place* place = i < places.size() ? &places[i] : nullptr;
            if (!teams_too && about_a_team(place)) continue;
            into_places.resize(into.size());
            into.push_back(texts[i]);
            if (place) into_places.push_back(*place);
        }
    };
    copy(from.errors, from.error_places, to.errors, to.error_places);
    copy(from.warnings, from.warning_places, to.warnings, to.warning_places);
    to.diagnostics.insert(to.diagnostics.end(), from.diagnostics.begin(), from.diagnostics.end());
}

}  // namespace

const QIcon& LiveCheck::icon(Mark mark) {
    static const QIcon none = dot({});
    static const QIcon error = dot(ERROR_COLOUR);
    static const QIcon warning = dot(WARNING_COLOUR);
    return mark == Mark::error ? error : mark == Mark::warning ? warning : none;
}

LiveCheck::LiveCheck(Studio& studio) : QObject(&studio), studio_(studio) {
    timer_.setSingleShot(true);
    timer_.setInterval(DEBOUNCE_MS);
    connect(&timer_, &QTimer::timeout, this, &LiveCheck::run);
    counts_ = new QToolButton(&studio);
    // A shortcut to "Check pack", which the keyboard reaches by its own command.
    counts_->setFocusPolicy(Qt::NoFocus);
    counts_->setObjectName(QStringLiteral("liveCounts"));
    counts_->setAutoRaise(true);
    counts_->setCursor(Qt::PointingHandCursor);
    counts_->setToolTip(LiveCheck::tr("Open the check window"));
    counts_->setText(QString::fromStdString(checker::count_text(0, 0)));
    // The command checks again and opens its own window, as the toolbar button does.
    connect(counts_, &QToolButton::clicked, &studio, [&studio] { studio.on_validate(); });
    studio.statusBar()->addPermanentWidget(counts_);
    // A tree built again, or rows put in or taken out: every row is marked anew.
    connect(&studio, &Studio::tree_rebuilt, this, [this] { all_rows_ = true; });
}

void LiveCheck::schedule() { timer_.start(); }

void LiveCheck::forget() {
    all_stale_ = true;
    teams_.clear();
}

void LiveCheck::note(const std::vector<pack::Document::Touched>& touched) {
    for (const pack::Document::Touched& place : touched) {
        const JsonPath& at = place.path;
        if (place.list) all_rows_ = true;  // rows moved: their marks may have stayed behind
        if (at.empty() || (at.size() == 1 && at[0] == PathStep("teams") && !place.list)) {
            all_stale_ = true;
            continue;
        }
        if (at[0] != PathStep("teams")) continue;  // judged every time
        if (at.size() == 1) {
            // A team put in or taken out: the ones after it are at new places.
            const auto first = std::min(place.element, teams_.size());
            if (place.inserted)
                teams_.insert(teams_.begin() + static_cast<std::ptrdiff_t>(first), TeamFindings{});
            else if (first < teams_.size())
                teams_.erase(teams_.begin() + static_cast<std::ptrdiff_t>(first));
            for (std::size_t i = first; i < teams_.size(); ++i) teams_[i].current = false;
            all_rows_ = true;
            continue;
        }
        if (!std::holds_alternative<int>(at[1])) continue;
        const int index = std::get<int>(at[1]);
        if (index >= 0 && static_cast<std::size_t>(index) < teams_.size()) teams_[static_cast<std::size_t>(index)].current = false;
    }
}

Report LiveCheck::check() {
    const Json& pack = studio_.pack();
    Report report;
    const Json* teams = member(pack, "teams");
    const std::optional<std::vector<std::string>> formations = checker::known_formations();
    if (formations != formations_) {
        formations_ = formations;
        all_stale_ = true;
    }
    if (!pack.is_object() || !teams || !teams->is_array()) {
        // Nothing to keep per team: the whole check it is.
        forget();
        checker::validate_data(pack, report, studio_.session().resource_folder(), studio_.check_location(), &cache_,
                               checker::CheckFiles::yes);
        studio_.add_draft_findings(report);
        return report;
    }
    // The rules about the pack as a whole, on a copy whose teams hold only
    // what those rules read; what it finds about the teams is left out.
    Json light = Json::object();
    for (auto it = pack.begin(); it != pack.end(); ++it) {
        if (it.key() != "teams") {
            light[it.key()] = *it;
            continue;
        }
        Json stubs = Json::array();
        for (const Json& team : *teams) {
            if (!team.is_object()) {
                stubs.push_back(team);
                continue;
            }
            Json stub = Json::object();
            if (const Json* added = member(team, "new_team")) stub["new_team"] = *added;
            stubs.push_back(std::move(stub));
        }
        light["teams"] = std::move(stubs);
    }
    Report whole;
    checker::validate_data(light, whole, studio_.session().resource_folder(), studio_.check_location(), &cache_);
    append_findings(report, whole, false);

    // Each team as the checker judges it in order: its findings alone, or
    // as a team whose id an earlier team has.
    if (all_stale_) teams_.clear();
    all_stale_ = false;
    teams_.resize(teams->size());
    teams_judged_ = 0;
    checker::SeenIds earlier;
    for (std::size_t i = 0; i < teams->size(); ++i) {
        TeamFindings& found = teams_[i];
        const Json& team = (*teams)[i];
        if (!found.current) {
            found = TeamFindings{};
            checker::SeenIds seen;
            checker::check_team(found.alone, team, static_cast<int>(i), formations_, seen);
            if (!seen.empty()) found.id = *seen.begin();
            found.current = true;
            ++teams_judged_;
        }
        const bool twice = found.id && !earlier.insert(*found.id).second;
        if (twice && !found.twice) {
            checker::SeenIds seen = {*found.id};
            found.twice.emplace();
            checker::check_team(*found.twice, team, static_cast<int>(i), formations_, seen);
        }
        append_findings(report, twice ? *found.twice : found.alone, true);
    }
    // The photo and flag files, judged every time: a file can change on disk
    // without any edit of the pack.
    Report files;
    checker::check_team_files(files, pack, studio_.session().resource_folder());
    append_findings(report, files, true);
    studio_.add_draft_findings(report);
    return report;
}

void LiveCheck::run() {
    timer_.stop();
    ++checks_run_;
    // The formation names, looked up as "Check pack" does, so that the counts
    // and the check window agree from the first check on.
    if (!formations_looked_up_) {
        prepare_checker();
        formations_looked_up_ = true;
    }
    mark(checker::mark_tree(check()));
}

void LiveCheck::mark_row(QTreeWidgetItem* item, const std::string& iid) {
    const checker::ItemMarks* found = marks_.find(iid);
    const Mark mark = found ? found->worst : Mark::none;
    // Items whose mark and tooltip stay as they are are left alone: a
    // change of a tree item repaints it.
    const QVariant before = item->data(0, MARK_ROLE);
    if (!before.isValid() || before.toInt() != static_cast<int>(mark)) {
        item->setData(0, MARK_ROLE, static_cast<int>(mark));
        item->setIcon(0, icon(mark));
    }
    const QString tip = found ? tooltip_of(marks_, *found) : QString();
    if (item->toolTip(0) != tip) {
        item->setToolTip(0, tip);
        // A screen reader reads the findings with the item.
        item->setData(0, Qt::AccessibleDescriptionRole, tip);
    }
}

void LiveCheck::mark_all_rows() {
    for (QTreeWidgetItemIterator it(studio_.tree()); *it; ++it)
        mark_row(*it, (*it)->data(0, Qt::UserRole).toString().toStdString());
}

void LiveCheck::mark(checker::TreeMarks marks) {
    checker::TreeMarks before = std::move(marks_);
    marks_ = std::move(marks);
    if (all_rows_) {
        mark_all_rows();
        all_rows_ = false;
    } else {
        // The rows whose marks may differ: those marked before or now, but
        // not those whose findings read the same as before.
        const auto same = [&before, this](const checker::ItemMarks& was, const checker::ItemMarks& is) {
            if (was.worst != is.worst || was.errors_below != is.errors_below ||
                was.warnings_below != is.warnings_below || was.own.size() != is.own.size())
                return false;
            for (std::size_t k = 0; k < was.own.size(); ++k) {
                const checker::Finding& a = before.findings[was.own[k]];
                const checker::Finding& b = marks_.findings[is.own[k]];
                if (a.severity != b.severity || a.message != b.message || a.location != b.location) return false;
            }
            return true;
        };
        std::vector<std::string> rows;
        rows.reserve(before.items.size() + marks_.items.size());
        for (const auto& [iid, item] : before.items) {
            const checker::ItemMarks* now = marks_.find(iid);
            if (!now || !same(item, *now)) rows.push_back(iid);
        }
        for (const auto& [iid, item] : marks_.items)
            if (!before.find(iid)) rows.push_back(iid);
        for (const std::string& iid : rows)
            if (QTreeWidgetItem* item = studio_.tree_item(iid)) mark_row(item, iid);
    }
    counts_->setText(QString::fromStdString(checker::count_text(marks_.errors, marks_.warnings)));
    const QColor wanted = marks_.errors     ? QColor(ERROR_COLOUR)
                          : marks_.warnings ? QColor(0xa0, 0x60, 0x00)
                                            : QColor(0x6b, 0x72, 0x80);
    const QString colour = legible(wanted, counts_->palette().color(QPalette::Window)).name();
    counts_->setStyleSheet(QStringLiteral("QToolButton { color: %1; padding: 0 8px; }").arg(colour));
}

}  // namespace kavra::app
