// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/stage.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "pack_export/export.hpp"
#include "geometry/geometry_compiler.hpp"
#include "launch/menu_script.hpp"
#include "launch/test_root.hpp"
#include "resources/stadium_resources.hpp"

#include <map>
#include <optional>
#include <string_view>

// Turns a launch request into a run directory on which the game can be started. Paths are made
// absolute first; then the pack is validated, its geometry compiled and the menu script built, all
// before the first folder is created. Only after that are the private root and a randomly named
// run folder made and the pack, configuration and input script written. The exported pack and the
// configuration must carry the same generated name. The game's environment is the editor's own,
// filtered.
extern char** environ;

namespace kavra::launch {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t COPIER_HEADER = 512;

fs::path resolved_absolute(const fs::path& path) { return fs::weakly_canonical(fs::absolute(path)); }

// The folder's own name is kept: a link there is refused, never followed.
fs::path resolved_parent(const fs::path& path) {
    fs::path normal = fs::absolute(path).lexically_normal();
    // A trailing slash leaves no file name: /a/tests/ becomes /a/tests here, so the last folder
    // still counts as the name to keep.
    if (!normal.has_filename()) normal = normal.parent_path();
    return resolved_absolute(normal.parent_path()) / normal.filename();
}

// The game reads variables of its own and of its runtime ("KAVRA_",
// "MORTAVE_") and the SDL drivers: none of the editor's may reach a test.
bool passes_to_game(std::string_view name) {
    return !name.starts_with("KAVRA_") && !name.starts_with("MORTAVE_") && name != "SDL_VIDEODRIVER" &&
           name != "SDL_AUDIODRIVER";
}

std::map<std::string, std::string> game_environment() {
    std::map<std::string, std::string> environment;
    // The array ends with a null entry, and environ itself may be null when the environment has
    // been cleared.
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        // Only the first equals sign separates, so a value may hold more of them: A=b=c gives A
        // the value b=c.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string name(text.substr(0, equals));
        // emplace keeps the first entry when a name occurs twice.
        if (passes_to_game(name)) environment.emplace(name, std::string(text.substr(equals + 1)));
    }
    return environment;
}

// Compiles the geometry of every profile without artwork; the dump is read
// once and each layout's template at most once.
void compile_profiles(const Json& pack, const fs::path& rom, const TemplateReader& read_template) {
    const Json* stadiums = member(pack, "stadiums");
    if (!stadiums || !stadiums->is_array()) return;
    std::optional<std::string> image;
    std::map<int, resources::StadiumTemplate> templates;
    for (const Json& stadium : *stadiums) {
        const Json* profile = member(stadium, "stadium_profile");
        if (!profile || !truthy(*profile) || truthy_member(*profile, "artwork")) continue;
        // Read at the first profile that needs it, so a pack without one never opens the dump.
        if (!image) {
            image = read_bounded(rom, read_limit::CARTRIDGE);
            // A size 512 bytes past a multiple of 1024 shows a copier header in front of the
            // image: 1049088 bytes are cut to 1048576. Left in, it would shift every offset in the
            // image by 512.
            if (image->size() % 1024 == COPIER_HEADER) image->erase(0, COPIER_HEADER);
        }
        const auto base = whole_member(*profile, "base_layout");
        // The range is checked on the wide value, so the cast below cannot change it.
        if (!base || *base < 0 || *base > 7) throw Error("Original layout must be an integer from 0 to 7");
        const int layout = static_cast<int>(*base);
        auto found = templates.find(layout);
        if (found == templates.end()) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(image->data());
            found = templates.emplace(layout, read_template({bytes, image->size()}, layout)).first;
        }
        const auto compiled = geometry::compile_geometry(*profile, found->second);
        // Only the diagnostics count here; the compiled geometry is dropped. The first stadium
        // with any diagnostic ends the staging, with all of its messages in one error.
        if (compiled.diagnostics.empty()) continue;
        std::string text = "Stadium " + plain(stadium.contains("stadium_id") ? stadium["stadium_id"] : Json()) + ": ";
        for (std::size_t i = 0; i < compiled.diagnostics.size(); ++i)
            text += (i ? "\n" : "") + compiled.diagnostics[i].message();
        throw Error(text);
    }
}

// The name goes in as it is, so it must hold no line break; stage() passes a fixed prefix and
// random hex.
std::string isolated_config(const std::string& pack_name) {
    return "active_mod_packs = " + pack_name +
           "\n"
           "engine_mode = 0\n"
           "internal_res = 0\n"
           "gameplay_goalkeeper_ai = false\n"
           "gameplay_player_ai = false\n"
           "gameplay_bug_fixes = false\n";
}

}  // namespace

StagedRun stage(const LaunchRequest& request) {
    return stage(request, [](std::span<const std::uint8_t> image, int layout) {
        return resources::read_template(image, layout);
    });
}

StagedRun stage(const LaunchRequest& request, const TemplateReader& read_template) {
    LaunchRequest normalised = request;
    // Path resolution can throw the library's own exception; it is turned into Error, the type
    // that callers are told to expect.
    try {
        normalised.executable = resolved_absolute(request.executable);
        normalised.rom = resolved_absolute(request.rom);
        normalised.source_dir = resolved_absolute(request.source_dir);
        normalised.test_root = resolved_parent(request.test_root);
    } catch (const fs::filesystem_error& e) {
        throw Error(e.what());
    }
    std::error_code ec;
    // With ec passed, a path that cannot be examined gives false and so this message, not a
    // filesystem_error.
    if (!fs::is_regular_file(normalised.executable, ec)) throw Error("Choose an existing game executable");
    if (!fs::is_regular_file(normalised.rom, ec)) throw Error("Choose your cartridge dump");

    // The test name is set on this copy; run.request keeps the pack under its own name.
    Json copy = request.pack;
    pack_export::_validate(copy, normalised.source_dir);
    compile_profiles(copy, normalised.rom, read_template);
    // A pack that gives no count is taken to have 8 stadiums, so ids 0 to 7 pass.
    const Json count = copy.contains("stadium_count") ? copy["stadium_count"] : Json(8);
    const std::string script = menu_script(request.stadium_id, count);
    const std::string pack_name = "Studio Test " + random_hex(12);
    copy["name"] = pack_name;

    StagedRun run;
    try {
        make_private_root(normalised.test_root);
        run.directory = normalised.test_root / random_hex(32);
        // create_directory returns false, without throwing, when the folder exists; a run must
        // never share a directory with another.
        if (!fs::create_directory(run.directory)) throw Error(run.directory.string() + ": already exists");
        run.saves = run.directory / "saves";
        fs::create_directory(run.saves);
        // Closes the folders to other users before any pack data is written into them; the later
        // call covers the files added since.
        make_private_tree(run.directory);
    } catch (const fs::filesystem_error& e) {
        throw Error(e.what());
    }
    run.mods = run.directory / "mods";
    run.config = run.directory / "isolated.cfg";
    run.script = run.directory / "input.txt";
    run.log = run.directory / "native.log";
    pack_export::export_pack(copy, normalised.source_dir, run.mods);
    write_file_atomic(run.config, isolated_config(pack_name));
    write_file_atomic(run.script, script);
    // The staged pack holds the user's unsaved changes: the user's alone.
    make_private_tree(run.directory);
    run.environment = game_environment();
    // Moved last, because the export above still reads source_dir from it.
    run.request = std::move(normalised);
    return run;
}

}  // namespace kavra::launch
