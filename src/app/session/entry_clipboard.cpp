// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/entry_clipboard.hpp"

#include "dialogs/dialogs.hpp"
#include "session/document_session.hpp"
#include "shell/studio.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "carry/carry.hpp"
#include "knowledge/repo.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace kavra::app {
namespace {

namespace fs = std::filesystem;

// The translation context of this file's texts.
class EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(kavra::app::EntryClipboard)
};

// simplified() turns line breaks and runs of spaces into single spaces, so a label stays on one
// line in messages and step names.
QString label_text(const std::string& label) { return QString::fromStdString(label).simplified(); }

// The entry's label, in the words of the tree.
QString entry_label(const CopiedEntry& copied) {
    if (copied.kind == "team") return label_text(pack::team_label(copied.entry));
    if (copied.kind == "stadium") return label_text(pack::stadium_label(copied.entry));
    // What is left is a player, whose label is its plain name; a missing name, or one that is no
    // string, gives an empty label.
    const Json* name = member(copied.entry, "name");
    return name && name->is_string() ? QString::fromStdString(name->get<std::string>()) : QString();
}

// The team slots a pasted team may replace, as "3 - Name".
QStringList team_slots() {
    // The answer to the question is passed on unchanged as the slot to replace, so row i has to be
    // slot i: the rows must be neither sorted nor filtered.
    QStringList choices;
    const Json& names = knowledge::team_names();
    for (std::size_t i = 0; i < names.size(); ++i)
        choices << QStringLiteral("%1 - %2").arg(i).arg(QString::fromStdString(plain(names[i])));
    return choices;
}

// Carries one team or stadium into the pack; what it created goes to `created`.
// Nothing when the user declined to pick a slot; throws Error when it cannot.
std::optional<std::string> carry_one(Studio& studio, const CopiedEntry& copied, std::vector<fs::path>& created) {
    // Writes straight into the pack and records nothing, so the caller must follow with
    // record_direct_changes. Any kind other than "team" is carried as a stadium; players have to
    // be dealt with before this is called.
    Json& target = studio.pack();
    const std::optional<fs::path> folder = studio.session().folder();
    if (copied.kind == "team") {
        // Stays empty while an added slot is free; the user is asked for a slot only when there is
        // none.
        std::optional<int> replace;
        if (!carry::has_free_added_slot(target)) {
            replace = studio.dialogs().choose_one(
                &studio,
                EntryTexts::tr("The pack has no free added team slot. Which team is %1 to replace?")
                    .arg(entry_label(copied)),
                team_slots());
            // Declining leaves before anything was carried, so the pack and `created` are as they
            // were.
            if (!replace) return std::nullopt;
        }
        const carry::Carried carried = carry::carry_team(copied.entry, copied.folder, target, folder, replace);
        // Appended rather than assigned, because an import passes the same list through several
        // calls. When carrying throws, this line is not reached and the list keeps only what
        // earlier entries created.
        created.insert(created.end(), carried.created.begin(), carried.created.end());
        return pack::ItemId::for_team(carried.position).text();
    }
    const carry::Carried carried = carry::carry_stadium(copied.entry, copied.folder, target, folder);
    created.insert(created.end(), carried.created.begin(), carried.created.end());
    return pack::ItemId::for_stadium(carried.position).text();
}


}  // namespace

std::unique_ptr<QMimeData> entry_data(const Json& pack, const std::string& iid, const std::optional<fs::path>& folder) {
    using Kind = pack::ItemId::Kind;
    // An id names positions, not objects, so the entry is looked up in the pack as it is now.
    const std::optional<pack::ItemId> id = pack::ItemId::parse(iid);
    if (!id) return nullptr;
    const Json* entry = nullptr;
    std::string kind;
    if (id->kind == Kind::team) {
        entry = pack::value_at(pack, {"teams", static_cast<int>(id->index)});
        kind = "team";
    } else if (id->kind == Kind::player) {
        entry = pack::value_at(pack, {"teams", static_cast<int>(id->index), "players", static_cast<int>(id->player)});
        kind = "player";
    } else if (id->kind == Kind::stadium) {
        entry = pack::value_at(pack, {"stadiums", static_cast<int>(id->index)});
        kind = "stadium";
    }
    // Covers two cases at once: an item of another kind, for which `entry` was never set, and a
    // position that holds no JSON object.
    if (!entry || !entry->is_object()) return nullptr;
    // The folder is made absolute because the paste may happen in another process with another
    // working folder. Without a folder the value is null, which read_entry_data turns back into no
    // folder.
    Json record = {{"kind", kind}, {"entry", *entry}, {"folder", folder ? Json(fs::absolute(*folder).string()) : Json()}};
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ENTRY_MIME_TYPE), QByteArray::fromStdString(record.dump()));
    data->setText(QString::fromStdString(entry->dump(2)));
    return data;
}

std::optional<CopiedEntry> read_entry_data(const QMimeData* data) {
    // The clipboard can be filled by any program, so from here on each part is checked before it
    // is used, and whatever does not fit counts as no entry.
    if (!data || !data->hasFormat(QString::fromLatin1(ENTRY_MIME_TYPE))) return std::nullopt;
    const QByteArray bytes = data->data(QString::fromLatin1(ENTRY_MIME_TYPE));
    Json record;
    try {
        record = parse_json(bytes.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const Json* kind = member(record, "kind");
    const Json* entry = member(record, "entry");
    if (!kind || !kind->is_string() || !entry || !entry->is_object()) return std::nullopt;
    CopiedEntry copied{kind->get<std::string>(), *entry, std::nullopt};
    // The kind has to be checked here: carry_one would treat an unknown one as a stadium.
    if (copied.kind != "team" && copied.kind != "player" && copied.kind != "stadium") return std::nullopt;
    // A null, missing or empty folder leaves copied.folder unset, which is also what copying from
    // a pack without a file gives.
    if (const Json* folder = member(record, "folder"); folder && folder->is_string() && !folder->get<std::string>().empty())
        copied.folder = fs::path(folder->get<std::string>());
    return copied;
}

void copy_entry(Studio& studio) {
    // The entry is copied in full at this moment, so later edits of the pack do not alter what a
    // paste brings in.
    std::unique_ptr<QMimeData> data = entry_data(studio.pack(), studio.selection(), studio.session().folder());
    if (!data) {
        studio.set_status(EntryTexts::tr("Select a team, a player or a stadium to copy."));
        return;
    }
    // QClipboard takes ownership of the object, hence release() rather than get().
    QApplication::clipboard()->setMimeData(data.release());
    studio.set_status(EntryTexts::tr("Copied to the clipboard."));
}

void paste_entry(Studio& studio) {
    // The entry is copied out of the clipboard's object right away: Qt may replace that object
    // when the clipboard changes, for instance while a question is open.
    const std::optional<CopiedEntry> copied = read_entry_data(QApplication::clipboard()->mimeData());
    if (!copied) {
        studio.set_status(EntryTexts::tr("The clipboard holds no team, player or stadium."));
        return;
    }
    bring_entry(studio, *copied);
}

bool bring_entry(Studio& studio, const CopiedEntry& copied) {
    // An open drag is finished first, so that its change does not end up inside the step recorded
    // for the paste.
    studio.end_drag();
    std::vector<fs::path> created;
    std::optional<std::string> shown;
    QString step;
    try {
        if (copied.kind == "player") {
            // A player has no place of its own to be added to: it takes over the squad slot
            // selected in the tree, so the selection must be a player.
            const std::optional<pack::ItemId> id = pack::ItemId::parse(studio.selection());
            if (!id || id->kind != pack::ItemId::Kind::player) {
                studio.set_status(EntryTexts::tr("Select the squad slot the player is to take."));
                return false;
            }
            // at() throws when the team is not there, and the handler below turns that into a
            // message.
            Json& team = studio.pack()["teams"].at(id->index);
            carry::carry_player(copied.entry, team, static_cast<int>(id->player));
            shown = pack::ItemId::for_player(id->index, id->player).text();
            step = EntryTexts::tr("Paste player %1").arg(entry_label(copied));
        } else {
            shown = carry_one(studio, copied, created);
            // The user declined to pick a slot; that needs no message, and no step is recorded.
            if (!shown) return false;
            step = (copied.kind == "team" ? EntryTexts::tr("Paste team %1") : EntryTexts::tr("Paste stadium %1")).arg(entry_label(copied));
        }
    } catch (const std::exception& e) {
        studio.dialogs().error(&studio, QString::fromStdString(e.what()));
        return false;
    }
    // Recorded before CarriedFiles::add, which reads the history's step count and the newest
    // step's name to learn which step the files belong to. In the other order the files would be
    // tied to the step before.
    studio.session().record_direct_changes(step);
    CarriedFiles::of(studio).add(std::move(created));
    studio.show_item(*shown);
    studio.set_status(EntryTexts::tr("Pasted %1.").arg(entry_label(copied)));
    return true;
}

void import_from_pack(Studio& studio) {
    const std::optional<fs::path> file =
        studio.dialogs().open_file(&studio, EntryTexts::tr("Import from another pack"),
                                   {EntryTexts::tr("Mod pack (*.json)"), EntryTexts::tr("All files (*)")});
    if (!file) return;
    Json other;
    try {
        other = pack::load(*file);
    } catch (const std::exception& e) {
        studio.dialogs().error(&studio, EntryTexts::tr("Cannot read that pack:\n\n%1").arg(QString::fromStdString(e.what())));
        return;
    }
    std::vector<CopiedEntry> entries;
    QStringList items;
    // The other pack's folder goes with each entry, since that is where the files it names are
    // looked for.
    const fs::path folder = fs::absolute(*file).parent_path();
    for (const char* list : {"teams", "stadiums"}) {
        const Json* entries_of = member(other, list);
        // A pack lacking one of the lists can still offer the entries of the other.
        if (!entries_of || !entries_of->is_array()) continue;
        for (const Json& entry : *entries_of) {
            // Entries that are no objects get no row, so a row number is not a position in the
            // file: teams [A, null, B] and stadiums [S] give the rows 0 A, 1 B, 2 S.
            if (!entry.is_object()) continue;
            // Comparing with a string_view compares the text; two plain char pointers would be
            // compared by address.
            CopiedEntry copied{list == std::string_view("teams") ? "team" : "stadium", entry, folder};
            items << (copied.kind == "team" ? EntryTexts::tr("Team: %1") : EntryTexts::tr("Stadium: %1")).arg(entry_label(copied));
            // `items` and `entries` grow together, so a chosen row is an index into both.
            entries.push_back(std::move(copied));
        }
    }
    if (entries.empty()) {
        studio.dialogs().info(&studio, EntryTexts::tr("That pack has no teams or stadiums."));
        return;
    }
    const std::optional<std::vector<int>> chosen =
        studio.dialogs().choose_some(&studio, EntryTexts::tr("Which teams and stadiums of %1 are to join this pack?")
                                                  .arg(QString::fromStdString(file->filename().string())),
                                     items);
    if (!chosen || chosen->empty()) return;
    studio.end_drag();
    // Collects the files of all the chosen entries, because the whole import becomes one step and
    // undoing it has to remove them together.
    std::vector<fs::path> created;
    QStringList failed;
    std::optional<std::string> last;
    int brought = 0;
    for (const int i : *chosen) {
        if (i < 0 || static_cast<std::size_t>(i) >= entries.size()) continue;
        // Each entry has its own try, so one that fails is listed in `failed` and the others are
        // still brought in.
        try {
            // No value means the user declined to pick a slot: the entry is passed over, neither
            // counted nor listed as failed.
            if (const std::optional<std::string> shown = carry_one(studio, entries[static_cast<std::size_t>(i)], created)) {
                last = shown;
                ++brought;
            }
        } catch (const std::exception& e) {
            failed << QStringLiteral("%1: %2").arg(items[i], QString::fromStdString(e.what()));
        }
    }
    // With nothing brought in there is no step to record; the check also guarantees that `last`
    // holds a value below.
    if (brought > 0) {
        studio.session().record_direct_changes(
            EntryTexts::tr("Import %n entries from %1", "", brought).arg(QString::fromStdString(file->filename().string())));
        CarriedFiles::of(studio).add(std::move(created));
        studio.show_item(*last);
    }
    // Shown after the step is recorded, so a partial import is already complete in the history
    // when the box opens.
    if (!failed.isEmpty())
        studio.dialogs().error(&studio, EntryTexts::tr("These could not be brought in:\n\n%1").arg(failed.join(QLatin1Char('\n'))));
}

CarriedFiles& CarriedFiles::of(Studio& studio) {
    const QString name = QStringLiteral("kavra_carried_files");
    // The object name is the key: one keeper hangs directly under each studio and is found again
    // by it, so no separate pointer has to be kept.
    if (auto* found = studio.findChild<CarriedFiles*>(name, Qt::FindDirectChildrenOnly)) return *found;
    auto* made = new CarriedFiles(studio);
    made->setObjectName(name);
    return *made;
}

// The studio is the QObject parent and deletes this object, so the reference to it stays valid
// while the keeper is in use.
CarriedFiles::CarriedFiles(Studio& studio) : QObject(&studio), studio_(studio) {
    connect(&studio, &Studio::history_changed, this, &CarriedFiles::follow_history);
}

void CarriedFiles::add(std::vector<fs::path> created) {
    if (created.empty()) return;
    const pack::Document& document = studio_.document();
    // Dropped steps are counted in so that the number stays the same as old steps fall out: with 3
    // undoable steps and 2 dropped ones this is step 5, and after another drop it is 2 + 3, still
    // 5. The name is kept to tell the step from a later one in the same place.
    Record record{&document, document.undo_steps() + document.dropped_steps(), document.undo_name().value_or(""),
                  std::move(created), {}, true};
    for (const fs::path& path : record.created) {
        std::error_code error;
        // Folders fail this test and stay in `created` only; the overload with an error code keeps
        // a path that cannot be examined from throwing.
        if (fs::is_regular_file(path, error)) {
            try {
                // The bytes are read now, while the files exist: undo deletes them, and a redo has
                // only this copy to write from.
                record.files.emplace_back(path, read_bounded(path, read_limit::PICTURE));
            } catch (const std::exception&) {
                // Too large to keep: undo still removes it, a redo cannot bring it back.
            }
        }
    }
    records_.push_back(std::move(record));
}

void CarriedFiles::follow_history() {
    const pack::Document& document = studio_.document();
    const std::size_t dropped = document.dropped_steps();
    // Counted as in add(), dropped steps included, so it can be compared with record.step.
    const std::size_t done = document.undo_steps() + dropped;
    const std::vector<std::string> names = document.step_names();
    std::erase_if(records_, [&](Record& record) {
        // Another pack, or the step has left the history (its oldest steps
        // dropped, or undone and replaced by new ones): its files stay as they are.
        if (record.document != &document || record.step <= dropped) return true;
        // Turns the lasting number into an index into the names still held: step 5 with 2 dropped
        // is at index 2. The check above makes sure the subtraction cannot wrap below zero.
        const std::size_t at = record.step - dropped - 1;
        if (at >= names.size() || names[at] != record.name) return true;
        const bool step_done = record.step <= done;
        // `present` makes this act only on a change of state, as history_changed also comes for
        // changes elsewhere. For step 5, an undo brings `done` to 4 and the files go; further
        // undos find them gone already, and the redo back to 5 takes the other branch.
        if (!step_done && record.present) {
            carry::remove_created(record.created);
            record.present = false;
        } else if (step_done && !record.present) {
            try {
                for (const fs::path& path : record.created)
                    if (std::none_of(record.files.begin(), record.files.end(),
                                     [&path](const auto& file) { return file.first == path; }))
                        fs::create_directories(path);
                for (const auto& [path, bytes] : record.files) {
                    // Undo may have removed the folder together with the file, so it is made again
                    // before the write.
                    fs::create_directories(path.parent_path());
                    write_file_atomic(path, bytes);
                }
            } catch (const std::exception& e) {
                studio_.set_status(QString::fromStdString(e.what()));
            }
            record.present = true;
        }
        return false;
    });
}

}  // namespace kavra::app
