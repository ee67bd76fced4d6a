// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod artwork create|recompile|import: the stadium workspace's artwork
// commands on a saved pack. Each writes a new artwork folder into the pack
// folder, points the stadium's profile at it when it compiles cleanly and
// saves the pack; any error leaves the pack file as it was, and the pack
// folder without the new artwork folder.
#include "artwork_verbs.hpp"

#include "artwork/artwork.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/report.hpp"
#include "cartridge/cartridge.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "profile/stadium_profile.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using kavra::Error;
using kavra::Json;
using kavra::profile::ImportResult;

// Runs the three artwork verbs along one path: check the words, open the pack and its stadium,
// choose a new artwork folder, have it filled, and pass the result to finish. Changes to the pack
// stay in the Target's Json until finish saves them, so an earlier error leaves the pack file
// alone. Wrong usage returns 2 and findings with an error return 1, while other failures leave as
// exceptions.
std::optional<int> parse_int(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12a" stops before the end, and empty or
    // overflowing text sets ec. A leading minus is accepted, so callers check the sign where it
    // matters.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The saved pack, its folder and the stadium whose profile the verb works on.
struct Target {
    fs::path pack_path;
    fs::path folder;
    Json pack;
    int index = 0;

    // Both accessors return references into pack, so what is attached through them is what finish
    // saves. They rely on the index that open_target has checked.
    Json& stadium() { return pack["stadiums"][static_cast<std::size_t>(index)]; }
    Json& profile() { return stadium()["stadium_profile"]; }
};

Target open_target(const std::string& pack_arg, const std::string& index_arg) {
    Target t;
    t.pack_path = fs::absolute(pack_arg);
    t.folder = t.pack_path.parent_path();
    t.pack = kavra::pack::load(t.pack_path);
    const auto index = parse_int(index_arg);
    // The sign is tested before the cast, since -1 would turn into a huge position.
    if (!index || *index < 0 || !kavra::pack::stadium_at(t.pack, static_cast<std::size_t>(*index)))
        throw Error("The pack has no stadium at position " + index_arg);
    t.index = *index;
    if (!t.profile().is_object()) throw Error("The stadium has no stadium profile; give it one first");
    return t;
}

// Finds the manifest that recompile and import start from, resolved against the pack's folder
// rather than the working directory.
fs::path current_manifest(Target& t) {
    const Json* artwork = kavra::member(t.profile(), "artwork");
    if (!artwork || !kavra::truthy(*artwork)) throw Error("The stadium's profile names no artwork; create it first");
    return kavra::profile::resolve_asset(t.folder, *artwork);
}

// Prints the findings; attaches and saves on success. Returns the exit status.
// A new folder the pack does not end up naming (its findings hold an error,
// or the pack cannot be saved) is removed: nothing would ever find it.
int finish(Target& t, const fs::path& folder, const ImportResult& result) {
    // Set up before anything can fail, so the early return and exceptions from attaching or saving
    // also remove the folder.
    kavra::StagingGuard unnamed(folder);
    bool failed = false;
    // Every finding is printed before the outcome is decided; those that are not errors don't
    // prevent saving.
    for (const kavra::Diagnostic& d : result.diagnostics) {
        std::printf("%s %s: %s\n", std::string(severity_text(d.severity())).c_str(), kavra::dotted(d.path()).c_str(), d.message().c_str());
        failed = failed || d.is_error();
    }
    if (failed) return 1;
    // The order matters: attaching changes the pack in memory, saving makes the file name the
    // folder, and only then may the guard let go. Released earlier, a failed save would leave an
    // orphaned folder.
    kavra::artwork::attach_artwork(t.stadium(), t.folder, folder);
    kavra::pack::save(t.pack, t.pack_path);
    unnamed.release();
    std::printf("artwork: %s\n", kavra::artwork::artwork_reference(folder).c_str());
    return 0;
}

int run_create_or_recompile(const std::vector<std::string>& args, bool recompile) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kavra-mod artwork %s PACK STADIUM CARTRIDGE\n", recompile ? "recompile" : "create");
        return 2;
    }
    Target t = open_target(args[0], args[1]);
    const kavra::cartridge::Image cartridge = kavra::cartridge::load_rom(args[2]);
    const fs::path folder = kavra::artwork::new_artwork_folder(t.folder);
    // Create refuses a profile that already names artwork; recompile needs one, which
    // current_manifest checks.
    if (!recompile && kavra::truthy_member(t.profile(), "artwork"))
        throw Error("The stadium's profile already names artwork; recompile it or import into it");
    const ImportResult result =
        recompile ? kavra::artwork::recompile_artwork(t.profile(), cartridge, current_manifest(t), folder)
                  : kavra::artwork::create_artwork(t.profile(), cartridge, folder);
    return finish(t, folder, result);
}

int run_create(const std::vector<std::string>& args) { return run_create_or_recompile(args, false); }
int run_recompile(const std::vector<std::string>& args) { return run_create_or_recompile(args, true); }

// "LAYER,X,Y" as a placement object.
std::optional<Json> parse_placement(const std::string& text) {
    // When there is no first comma the second search starts at npos and finds nothing; npos + 1
    // would wrap to 0 and search from the beginning.
    const auto first = text.find(','), second = text.find(',', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    const auto layer = parse_int(text.substr(0, first));
    const auto x = parse_int(text.substr(first + 1, second - first - 1));
    // The rest of the text is y, so "1,20,-4" gives layer 1, x 20, y -4, while a fourth part as in
    // "1,2,3,4" leaves "3,4" and is refused.
    const auto y = parse_int(text.substr(second + 1));
    if (!layer || !x || !y) return std::nullopt;
    return Json{{"layer", *layer}, {"x", *x}, {"y", *y}};
}

int run_import(const std::vector<std::string>& args) {
    const char* usage = "usage: kavra-mod artwork import PACK STADIUM IMAGE SLOT BANK [--place LAYER,X,Y] [--hd SCALE]\n";
    if (args.size() < 5) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    const auto slot = parse_int(args[3]);
    const auto bank = parse_int(args[4]);
    // Stays null without --place and is passed on like that; the scale likewise stays 1 without
    // --hd.
    Json placement = nullptr;
    int scale = 1;
    bool ok = slot && bank;
    // Options come in pairs of name and value, hence the step of two. The loop stops at the first
    // bad pair, and a repeated option takes its last value.
    for (std::size_t i = 5; ok && i < args.size(); i += 2) {
        // Tested first because the branches below read args[i + 1].
        if (i + 1 >= args.size()) ok = false;
        else if (args[i] == "--place") {
            const auto parsed = parse_placement(args[i + 1]);
            ok = parsed.has_value();
            if (ok) placement = *parsed;
        } else if (args[i] == "--hd") {
            const auto parsed = parse_int(args[i + 1]);
            ok = parsed.has_value();
            if (ok) scale = *parsed;
        } else {
            ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    // Files are opened only once all words have parsed, so a usage error touches nothing.
    Target t = open_target(args[0], args[1]);
    const fs::path folder = kavra::artwork::new_artwork_folder(t.folder);
    // The image path is taken from the working directory, unlike the manifest, which belongs to
    // the pack's folder.
    const ImportResult result = kavra::artwork::import_image(fs::absolute(args[2]), current_manifest(t),
                                                                    folder, *slot, *bank, placement, scale);
    return finish(t, folder, result);
}

}  // namespace

KAVRA_ARTWORK_VERB("create", "PACK STADIUM CARTRIDGE  start editable artwork for a stadium's profile", run_create);
KAVRA_ARTWORK_VERB("recompile", "PACK STADIUM CARTRIDGE  regenerate generated artwork for the profile's pitch length",
                   run_recompile);
KAVRA_ARTWORK_VERB("import",
                   "PACK STADIUM IMAGE SLOT BANK [--place LAYER,X,Y] [--hd SCALE]  import a tile atlas into artwork",
                   run_import);
