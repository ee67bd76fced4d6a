/*
 * Chooses which editor pane to build from a tree item's identifier. The prefix picks the kind of
 * pane and the numbers after the colons pick the item. An identifier with an unknown prefix or too
 * few numbers falls through to the pack pane, so a bad string never reaches the editors that need
 * indexes.
 */
#include "panes.hpp"

#include "studio.hpp"

#include "pack/model.hpp"

#include <charconv>
#include <vector>

namespace kavra::app {
namespace {

// The result may be shorter than `count`, so callers check its size: "player:3:12" gives {3, 12},
// "player:3:x" only {3}.
std::vector<std::size_t> numbers_after(const std::string& iid, std::size_t count) {
    std::vector<std::size_t> out;
    std::size_t at = iid.find(':');
    while (at != std::string::npos && out.size() < count) {
        std::size_t value = 0;
        const char* begin = iid.data() + at + 1;
        const auto [end, error] = std::from_chars(begin, iid.data() + iid.size(), value);
        // A number too large for size_t ends the list here too.
        if (error != std::errc()) break;
        out.push_back(value);
        at = iid.find(':', static_cast<std::size_t>(end - iid.data()));
    }
    return out;
}

}  // namespace

void build_pane(Studio& studio, const std::string& iid) {
    if (iid.starts_with("player:")) {
        const auto at = numbers_after(iid, 2);
        if (at.size() == 2) return editor_player(studio, at[0], at[1]);
    } else if (iid.starts_with("team:")) {
        const auto at = numbers_after(iid, 1);
        if (at.size() == 1) return editor_team(studio, at[0]);
    } else if (iid.starts_with("stadium:")) {
        const auto at = numbers_after(iid, 1);
        if (at.size() == 1) return editor_stadium(studio, at[0]);
    } else if (iid == "teams" || iid == "stadiums") {
        return editor_overview(studio, iid);
    }
    editor_pack(studio);
}

void editor_stadium(Studio& studio, std::size_t stadium) {
    // The stadium's own pane comes with the stadium workspace; until then its heading.
    studio._head(studio.editor, QString::fromStdString(pack::stadium_label(studio.pack()["stadiums"].at(stadium))));
}

}  // namespace kavra::app
