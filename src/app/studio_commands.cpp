// File and edit commands, and the two ways every change reaches the history.
#include "studio.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"

#include <QApplication>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kavra::app {
namespace {

const QStringList PACK_TYPES = {QStringLiteral("Mod pack (*.json)"), QStringLiteral("All files (*)")};

// "team:3" -> 3; "player:3:7" -> (3, 7).
std::vector<std::size_t> positions(const std::string& iid) {
    // Without a colon the result is empty, so callers test the prefix of the id before they index
    // into it.
    std::vector<std::size_t> out;
    std::size_t at = iid.find(':');
    while (at != std::string::npos) {
        const std::size_t next = iid.find(':', at + 1);
        // In "player:3:7" the colons sit at 6 and 8, so the first part is one character from 7,
        // "3"; the last part has no colon after it and runs to the end. A part that is not a
        // number stays 0.
        const std::string part = iid.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        std::size_t value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        out.push_back(value);
        at = next;
    }
    return out;
}

}  // namespace

Json* list_to_extend(Json& pack, const char* key) {
    // Indexing creates a missing member as null, which the next line turns into a list. The
    // is_array test there keeps an empty list as it is.
    Json& value = pack[key];
    if (!truthy(value) && !value.is_array()) value = Json::array();
    return value.is_array() ? &value : nullptr;
}

std::string not_a_list(const char* key) {
    return format("The pack's \"%s\" is not a list, so nothing can be added to it.", key);
}

void raise_stadium_count(Json& pack, long long needed) {
    const Json* count = member(pack, "stadium_count");
    if (count && count->is_number()) {
        // Compared as written: a count beyond long long or a fraction is never cut short.
        if (count->is_number_unsigned() ? count->get<std::uint64_t>() >= static_cast<std::uint64_t>(needed)
                                        : count->get<double>() >= static_cast<double>(needed))
            return;
    }
    // A missing count, or one that is not a number, is overwritten too. With needed = 13, a count
    // of 10 becomes 13 and a count of 20 stays.
    pack["stadium_count"] = needed;
}

void Studio::mark_dirty(pack::Document::Group group) {
    // Set while undo or redo rebuilds the tree and pane, so that changes signalled by the widgets
    // do not become history steps of their own.
    if (_suspend) return;
    // The document refers to the pack it was made for, so differing addresses mean the pack was
    // replaced. The new document goes in first and destroys the old one while the retired pack it
    // refers to is still alive; only then is that pack released.
    if (&document->pack != pack_data.get()) {
        document = std::make_unique<pack::Document>(*pack_data, path);
        retired_pack_.reset();
    }
    document->checkpoint(group);
    dirty = document->dirty();
    set_title();
}

// Called once the pack and its file agree: after New, Open and a successful save. A replaced pack
// gets a fresh history, while the same pack keeps its history and is marked saved. `path` must
// already be set, because both branches hand it to the document.
void Studio::_settle() {
    if (&document->pack != pack_data.get()) {
        document = std::make_unique<pack::Document>(*pack_data, path);
        retired_pack_.reset();
    } else {
        document->path = path;
        document->mark_saved();
    }
    dirty = false;
    set_title();
}

void Studio::run_history_step(bool (pack::Document::*step)()) {
    _suspend = true;
    try {
        // The step returns false when there was nothing to do, and then tree, title and dirty flag
        // stay as they are.
        if ((document.get()->*step)()) {
            refresh_tree(false, document->selection);
            dirty = document->dirty();
            set_title();
        }
    } catch (...) {
        // Left set, the flag would make mark_dirty ignore every later edit.
        _suspend = false;
        throw;
    }
    _suspend = false;
}

void Studio::on_undo() { run_history_step(&pack::Document::undo); }

void Studio::on_redo() { run_history_step(&pack::Document::redo); }

void Studio::on_new() {
    if (!_confirm_discard()) return;
    replace_pack(pack::new_pack());
    path.reset();
    _settle();
    refresh_tree(true);
    set_status(QStringLiteral("New pack."));
}

void Studio::on_open() {
    if (!_confirm_discard()) return;
    const auto chosen = dialogs().open_file(this, QStringLiteral("Open a mod pack"), PACK_TYPES);
    if (!chosen) return;
    // Loaded into a local first, so a file that cannot be read leaves the open pack and its path
    // untouched.
    Json loaded;
    try {
        loaded = pack::load(*chosen);
    } catch (const Error& e) {
        dialogs().error(this, QStringLiteral("Cannot read that pack:\n\n") + QString::fromStdString(e.what()));
        return;
    }
    replace_pack(std::move(loaded));
    path = chosen;
    _settle();
    refresh_tree(true);
    set_status(QStringLiteral("Opened ") + QString::fromStdString(chosen->filename().string()));
}

void Studio::on_save() {
    if (!path) {
        on_save_as();
        return;
    }
    try {
        pack::save(pack(), *path);
    } catch (const Error& e) {
        dialogs().error(this, QStringLiteral("Cannot write it:\n\n") + QString::fromStdString(e.what()));
        return;
    }
    // Reached only after the write succeeded; a failed save returns above and leaves the pack
    // dirty.
    _settle();
    set_status(QStringLiteral("Saved ") + QString::fromStdString(path->filename().string()));
}

void Studio::on_save_as() {
    const auto chosen =
        dialogs().save_file(this, QStringLiteral("Save the pack"), QStringLiteral(".json"), {PACK_TYPES.front()});
    if (!chosen) return;
    // With a path set, on_save writes the file instead of coming back here.
    path = chosen;
    on_save();
}

void Studio::on_quit() {
    if (!_confirm_discard()) return;
    // Set before close(), which runs closeEvent before it returns.
    closing_confirmed_ = true;
    close();
}

bool Studio::_confirm_discard() {
    if (!dirty) return true;
    switch (dialogs().ask_yes_no_cancel(this, QStringLiteral("Save the changes to this pack first?"))) {
        // Yes lets the caller go on only if the save went through: a cancelled file dialog or a
        // failed write leaves `dirty` set, and the caller stops.
        case Answer::yes: on_save(); return !dirty;
        case Answer::no: return true;
        case Answer::cancel: return false;
    }
    return false;
}

void Studio::on_add_team(bool added) {
    Json* teams = list_to_extend(pack(), "teams");
    if (!teams) {
        set_status(QString::fromStdString(not_a_list("teams")));
        return;
    }
    teams->push_back(pack::new_team(added));
    mark_dirty();
    refresh_tree(false, format("team:%zu", teams->size() - 1));
}

void Studio::on_add_stadium() {
    int id = 0;
    try {
        // Asked before the list is touched, so the pack gains nothing when no id can be given.
        id = pack::free_stadium_id(pack());
    } catch (const Error& e) {
        set_status(QString::fromStdString(e.what()));
        return;
    }
    Json* stadiums = list_to_extend(pack(), "stadiums");
    if (!stadiums) {
        set_status(QString::fromStdString(not_a_list("stadiums")));
        return;
    }
    stadiums->push_back(pack::new_stadium(id));
    const std::size_t index = stadiums->size() - 1;  // taken before the pack gains a member
    // Ids count from 0, so id 12 needs a count of at least 13.
    raise_stadium_count(pack(), id + 1);
    mark_dirty();
    refresh_tree(false, format("stadium:%zu", index));
}

void Studio::on_duplicate() {
    const std::string iid = selection();
    if (iid.starts_with("team:")) {
        Json& teams = pack()["teams"];
        teams.push_back(pack::clone_team(teams.at(positions(iid)[0])));
        mark_dirty();
        refresh_tree(false, format("team:%zu", teams.size() - 1));
    } else if (iid.starts_with("stadium:")) {
        Json copy;
        try {
            // The clone is built outside the pack, so a failure only shows its message and leaves
            // no half-made entry or history step.
            copy = pack::clone_stadium(pack()["stadiums"].at(positions(iid)[0]), pack(), pack_folder());
        } catch (const std::exception& e) {
            set_status(QString::fromStdString(e.what()));
            return;
        }
        // Read before `copy` is moved into the list.
        const int id = copy.value("stadium_id", 0);
        Json& stadiums = pack()["stadiums"];
        stadiums.push_back(std::move(copy));
        // Taken before raise_stadium_count, which may add a member to the pack; the `stadiums`
        // reference is not used after that.
        const std::size_t index = stadiums.size() - 1;
        raise_stadium_count(pack(), id + 1);
        mark_dirty();
        refresh_tree(false, format("stadium:%zu", index));
    }
}

void Studio::on_delete() {
    const std::string iid = selection();
    if (iid.starts_with("team:")) {
        Json& teams = pack()["teams"];
        const std::size_t i = positions(iid)[0];
        const QString question =
            QString::fromStdString(format("Remove %s from the pack?", pack::team_label(teams.at(i)).c_str()));
        if (!dialogs().ask_yes_no(this, question)) return;
        teams.erase(i);
    } else if (iid.starts_with("stadium:")) {
        pack()["stadiums"].erase(positions(iid)[0]);
    } else if (iid.starts_with("player:")) {
        const std::vector<std::size_t> at = positions(iid);
        Json& players = pack()["teams"].at(at[0])["players"];
        // The last player stays, so this command cannot empty a squad.
        if (players.size() <= 1) {
            set_status(QStringLiteral("A squad needs at least one player."));
            return;
        }
        players.erase(at[1]);
    } else {
        // Nothing was removed, so the history gets no step and the tree is not rebuilt.
        return;
    }
    after_removal();
}

// Selects the root because ids are positions: once team:1 is gone, the former team:2 answers to
// that id, and keeping the selection would show a different entry.
void Studio::after_removal() {
    mark_dirty();
    refresh_tree(true);
}

}  // namespace kavra::app
