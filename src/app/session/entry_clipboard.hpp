// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Teams, players and stadiums carried between packs: Edit > Copy puts the
// selected entry on the system clipboard (a private type holding the entry
// and the folder of its pack, so its files can be found, and its JSON as
// plain text), Edit > Paste brings one in, File > "Import from another
// pack..." brings in the chosen teams and stadiums of a pack file. Each is one
// step; the files it copied beside the pack go when the step is undone and
// come back when it is redone.
#include "base/json.hpp"

#include <QObject>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace kavra::pack {
class Document;
}

namespace kavra::app {

class Studio;

// The clipboard type of an entry: JSON {"kind": "team" | "player" | "stadium",
// "entry": {...}, "folder": the absolute folder of its pack, or null}.
inline constexpr const char* ENTRY_MIME_TYPE = "application/x-kavra-mod-studio-entry";

struct CopiedEntry {
    std::string kind;
    Json entry;
    std::optional<std::filesystem::path> folder;
};

// The clipboard data of the tree item `iid` of `pack`, or nullptr for an item
// that is no team, player or stadium.
std::unique_ptr<QMimeData> entry_data(const Json& pack, const std::string& iid,
                                      const std::optional<std::filesystem::path>& folder);
// The entry clipboard data holds, when it holds one.
std::optional<CopiedEntry> read_entry_data(const QMimeData* data);

// Edit > Copy and Edit > Paste on the tree's selection, through the system clipboard.
void copy_entry(Studio& studio);
void paste_entry(Studio& studio);
// Brings `entry` into the studio's pack as one step, as Paste does; false
// (with the reason in the status bar or a message) when it cannot.
bool bring_entry(Studio& studio, const CopiedEntry& entry);
// File > "Import from another pack...".
void import_from_pack(Studio& studio);

// Keeps the files that carried entries created beside the pack in step with
// the history: undoing a step removes the files it created, redoing it
// writes them again.
class CarriedFiles : public QObject {
    Q_OBJECT
public:
    // The one of `studio`, made on first use.
    static CarriedFiles& of(Studio& studio);
    explicit CarriedFiles(Studio& studio);
    // The step just recorded created `created` (folders before their files).
    void add(std::vector<std::filesystem::path> created);

private:
    void follow_history();

    struct Record {
        const pack::Document* document;
        std::size_t step;  // the count of done steps (dropped ones included) with this one done
        std::string name;
        std::vector<std::filesystem::path> created;
        std::vector<std::pair<std::filesystem::path, std::string>> files;  // their bytes, for a redo
        bool present = true;
    };
    Studio& studio_;
    std::vector<Record> records_;
};

}  // namespace kavra::app
