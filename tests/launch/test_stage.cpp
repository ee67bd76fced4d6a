// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/stage.hpp"

#include "base/error.hpp"
#include "launch/menu_script.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <regex>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kavra::Json;
using kavra::launch::LaunchRequest;
using kavra::launch::stage;
using kavra::launch::StagedRun;
using kavra::test::read_file;
using kavra::test::TempDir;
using kavra::test::write_file;

namespace {

// A stock template with the layout's dimensions over blank background data:
// the geometry compiler accepts it for any valid profile of that layout.
kavra::resources::StadiumTemplate blank_template(int layout) {
    kavra::resources::StadiumTemplate t;
    t.base_layout = layout;
    t.length_units = kavra::profile::TEMPLATES[layout].length_units;
    t.width_units = kavra::profile::TEMPLATES[layout].width_units;
    // The stride grows with the number of pages across. One page gives a stride of 64 and
    // dimensions {1, 64}, two give 128 and {2, 32}; in both cases the stride times the second
    // figure is 4096, the length of each world map below.
    t.stride = 64 * kavra::profile::PAGES_X[layout];
    t.page_dimensions = {t.stride / 64, 4096 / t.stride};
    t.metatiles = {kavra::Bytes(8192), kavra::Bytes(8192)};
    t.world_maps = {kavra::Bytes(4096), kavra::Bytes(4096)};
    return t;
}

// Builds a stadium entry with a profile. The profile is what makes staging read a template and
// compile geometry; an entry without one causes no template read.
Json stadium(int id, int layout) {
    return {{"stadium_id", id}, {"name", "Ground"}, {"stadium_profile", kavra::profile::template_profile(layout)}};
}

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    void set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before setenv can invalidate the pointer. emplace keeps the
        // first entry for a name, so setting a variable twice still restores what was there before
        // the test.
        saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            // An empty optional means that the variable did not exist, so it is removed again
            // instead of being left with an empty value.
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Starts each test with a request that stages successfully, so that a test changes just the part
// it is about and a refusal can be put down to that change.
struct StageFixture : ::testing::Test {
    TempDir dir;
    std::map<int, int> reads;            // template reads per layout
    std::size_t image_size = 0;          // size of the image the reader was given
    // A test can replace this to make the template read fail or return the wrong layout.
    std::function<kavra::resources::StadiumTemplate(int)> make_template = blank_template;
    LaunchRequest request;

    void SetUp() override {
        write_file(dir / "game" / "kavra-native", "#!/bin/sh\n");
        // The file holds 2560 bytes, the 512 of the header and 2048 of image, so the size seen by
        // the reader tells whether the header was removed.
        write_file(dir / "game.sfc", std::string(2048 + 512, '\x5a'));  // with a copier header
        fs::create_directories(dir / "pack");
        // The detour through ".." gives staging a path to normalise; the first test expects the
        // short form back.
        request.executable = dir / "game" / ".." / "game" / "kavra-native";
        request.rom = dir / "game.sfc";
        // With 9 slots the numbers run from 0 to 8, so this is the highest one accepted and 9 is
        // the first to be refused.
        request.stadium_id = 8;
        request.pack = {{"name", "My Pack"},
                        {"stadium_count", 9},
                        {"stadiums", Json::array({stadium(8, 0)})},
                        {"teams", Json::array()}};
        request.source_dir = dir / "pack";
        // Neither this folder nor its parent exists yet; staging has to make both.
        request.test_root = dir / "runs" / "kavra-studio-tests";
    }

    // Stages the current request with a reader that takes the place of decoding a cartridge. It
    // counts the reads for each layout and notes the image size before calling make_template, so a
    // read that throws is counted too.
    StagedRun run_stage() {
        return stage(request, [this](std::span<const std::uint8_t> image, int layout) {
            ++reads[layout];
            image_size = image.size();
            return make_template(layout);
        });
    }

    // Staging fails with `message` and leaves no run directory.
    void expect_refused(const std::string& message) {
        try {
            run_stage();
            ADD_FAILURE() << "staged";
        } catch (const kavra::Error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        // Both outcomes are allowed, because staging may already have made the test root when it
        // refuses; what must not be left is a run inside it.
        EXPECT_TRUE(!fs::exists(request.test_root) || fs::is_empty(request.test_root));
    }
};

}  // namespace

TEST_F(StageFixture, WritesAnIsolatedRunDirectory) {
    // Copied before staging, to show later that the pack in the returned request was not renamed
    // along with the staged one.
    const Json pack_before = request.pack;
    const StagedRun run = run_stage();

    // The temporary folder may itself be reached through a link, so the expected root is resolved
    // before it is compared with the paths that staging returns.
    const fs::path root = fs::weakly_canonical(request.test_root);
    EXPECT_EQ(run.directory.parent_path(), root);
    EXPECT_TRUE(std::regex_match(run.directory.filename().string(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(run.config, run.directory / "isolated.cfg");
    EXPECT_EQ(run.mods, run.directory / "mods");
    EXPECT_EQ(run.saves, run.directory / "saves");
    EXPECT_EQ(run.script, run.directory / "input.txt");
    EXPECT_EQ(run.log, run.directory / "native.log");
    EXPECT_TRUE(fs::is_directory(run.saves) && fs::is_empty(run.saves));
    // Staging only chooses the log's path; the file does not exist before the game is started.
    EXPECT_FALSE(fs::exists(run.log));

    const Json staged = kavra::parse_json(read_file(run.mods / "mod.json"));
    const std::string test_name = staged["name"].get<std::string>();
    EXPECT_TRUE(std::regex_match(test_name, std::regex("Studio Test [0-9a-f]{12}")));
    // Taking the original and changing only its name proves that the rest of the pack was written
    // as it was.
    Json expected_staged = pack_before;
    expected_staged["name"] = test_name;
    EXPECT_EQ(staged, expected_staged);
    // The configuration selects the pack by name, so it has to carry the generated name from
    // mod.json. With the pack's own name it would not point at the staged copy.
    EXPECT_EQ(read_file(run.config), "active_mod_packs = " + test_name +
                                         "\nengine_mode = 0\ninternal_res = 0\ngameplay_goalkeeper_ai = false\n"
                                         "gameplay_player_ai = false\ngameplay_bug_fixes = false\n");
    EXPECT_EQ(read_file(run.script), kavra::launch::menu_script(8, 9));

    // The request comes back normalised, with the pack's own name.
    EXPECT_EQ(run.request.executable, fs::weakly_canonical(dir / "game" / "kavra-native"));
    EXPECT_EQ(run.request.rom, fs::weakly_canonical(dir / "game.sfc"));
    EXPECT_EQ(run.request.source_dir, fs::weakly_canonical(dir / "pack"));
    EXPECT_EQ(run.request.test_root, root);
    EXPECT_EQ(run.request.stadium_id, 8);
    EXPECT_EQ(run.request.pack, pack_before);

    // The dump's copier header is dropped before the template is read.
    EXPECT_EQ(image_size, 2048u);
    EXPECT_EQ(reads, (std::map<int, int>{{0, 1}}));
}

TEST_F(StageFixture, EnvironmentLeavesOutTheGamesOwnVariables) {
    ScopedEnvironment environment;
    environment.set("KAVRA_LOG_LEVEL", "9");
    environment.set("MORTAVE_TRACE", "1");
    environment.set("SDL_AUDIODRIVER", "dummy");
    environment.set("SDL_VIDEODRIVER", "offscreen");
    // This name and the next mark the limits of the filter: the prefix includes the underscore and
    // counts only at the start of a name. SDL_RENDER_DRIVER shows that SDL variables are not
    // dropped as a group, unlike the audio and video drivers.
    environment.set("KAVRA", "not a prefix");
    environment.set("MY_KAVRA_SETTING", "kept");
    environment.set("SDL_RENDER_DRIVER", "kept too");
    const StagedRun run = run_stage();
    for (const char* dropped : {"KAVRA_LOG_LEVEL", "MORTAVE_TRACE", "SDL_AUDIODRIVER", "SDL_VIDEODRIVER"})
        EXPECT_EQ(run.environment.count(dropped), 0u) << dropped;
    EXPECT_EQ(run.environment.at("KAVRA"), "not a prefix");
    EXPECT_EQ(run.environment.at("MY_KAVRA_SETTING"), "kept");
    EXPECT_EQ(run.environment.at("SDL_RENDER_DRIVER"), "kept too");
    // Stops the test if PATH is unset, since comparing a string with a null pointer is undefined.
    ASSERT_NE(std::getenv("PATH"), nullptr);
    EXPECT_EQ(run.environment.at("PATH"), std::getenv("PATH"));
}

TEST_F(StageFixture, ReadsEachLayoutsTemplateOnce) {
    request.pack["stadium_count"] = 12;
    request.pack["stadiums"] = Json::array({stadium(8, 0), stadium(9, 3), stadium(10, 0), stadium(11, 3)});
    request.pack["stadiums"].push_back({{"stadium_id", 2}, {"name", "Stock"}});
    run_stage();
    // Four stadiums share layouts 0 and 3, and each layout is read once, not twice. The entry
    // without a profile adds no read for its own number, 2.
    EXPECT_EQ(reads, (std::map<int, int>{{0, 1}, {3, 1}}));
}

TEST_F(StageFixture, FailuresBeforeTheRunDirectoryLeaveNothing) {
    struct Case {
        std::string label;
        std::function<void(StageFixture&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing game", [](StageFixture& f) { f.request.executable = f.dir / "none"; },
         "Choose an existing game executable"},
        {"game is a folder", [](StageFixture& f) { f.request.executable = f.dir / "game"; },
         "Choose an existing game executable"},
        {"missing dump", [](StageFixture& f) { f.request.rom = f.dir / "none.sfc"; }, "Choose your cartridge dump"},
        {"checker error", [](StageFixture& f) { f.request.pack.erase("name"); },
         "<export>: no \"name\"; it is how the menu lists the pack and how the saved selection finds it again"},
        {"template unreadable",
         [](StageFixture& f) {
             // An error from the reader has to come through with its text unchanged, while a
             // refusal by the geometry compiler, in the next case, gets the stadium's number in
             // front.
             f.make_template = [](int) -> kavra::resources::StadiumTemplate {
                 throw kavra::Error("Supply the original cartridge and a layout from 0 to 7");
             };
         },
         "Supply the original cartridge and a layout from 0 to 7"},
        {"geometry refused", [](StageFixture& f) { f.make_template = [](int) { return blank_template(1); }; },
         "Stadium 8: Template does not match the selected base layout"},
        {"null stadium_count",
         [](StageFixture& f) {
             // A null count is refused, not replaced by a default. The pack and the request both
             // move to stadium 3, which any permitted count would include, so the count is the
             // only thing left to refuse.
             f.request.pack["stadium_count"] = nullptr;
             f.request.pack["stadiums"] = Json::array({stadium(3, 0)});
             f.request.stadium_id = 3;
         },
         "Choose a stadium within this pack's 8\xE2\x80\x93" "32 slots"},
        {"stadium outside the slots", [](StageFixture& f) { f.request.stadium_id = 9; },
         "Choose a stadium within this pack's 8\xE2\x80\x93" "32 slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StageFixture& fixture = *this;
        // All the cases run on one fixture, so the request and the reader are saved here and put
        // back after each; otherwise the first change would make every later case fail for the
        // wrong reason.
        const LaunchRequest saved = request;
        const auto saved_template = make_template;
        c.change(fixture);
        expect_refused(c.message);
        request = saved;
        make_template = saved_template;
    }
}

TEST_F(StageFixture, FailedExportLeavesTheRunWithoutMods) {
    // The text starts with "BM", the signature of a BMP file, so it gets as far as the header
    // check. The header length is the little-endian number at offset 14, where the characters "a
    // pi" stand: 0x69702061, the 1768956001 in the message.
    write_file(dir / "pack" / "photo.bmp", "BM not really a picture");
    request.pack["teams"] = Json::array({{{"new_team", true}, {"name", "Rovers"}, {"photo", "photo.bmp"}}});
    try {
        run_stage();
        ADD_FAILURE() << "staged";
    } catch (const kavra::Error& e) {
        EXPECT_STREQ(e.what(), "added team 'Rovers': photo must be a BMP file: photo.bmp: its information header is "
                               "1768956001 bytes long; a BMP's is 12, 16, 40, 52, 56, 64, 108 or 124");
    }
    // The run directory and its saves stay; the export left no "mods".
    ASSERT_TRUE(fs::exists(request.test_root));
    std::vector<fs::path> runs;
    for (const auto& entry : fs::directory_iterator(request.test_root)) runs.push_back(entry.path());
    ASSERT_EQ(runs.size(), 1u);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(runs[0])) left.insert(entry.path().filename().string());
    // The exact set also shows that neither the configuration nor the script is present after a
    // failed export, so what stays behind is not a complete run.
    EXPECT_EQ(left, std::set<std::string>{"saves"});
}

// The staged run holds the pack as edited: with the usual umask of 022 every
// folder of it is still 0700 and every file 0600, the test root too.
TEST_F(StageFixture, TheStagedRunIsTheUsersAlone) {
    // symlink_status looks at the entry itself and not at a link's target, and the mask leaves
    // only the permission bits to compare.
    const auto mode = [](const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::mask; };
    // Under this umask, ordinary creation would give 0755 for folders and 0644 for files, so the
    // stricter modes can only come from staging itself. The umask belongs to the whole process,
    // which is why the old one is put back right after the run.
    const mode_t old_mask = ::umask(022);
    const StagedRun run = run_stage();
    ::umask(old_mask);
    EXPECT_EQ(mode(request.test_root), fs::perms::owner_all);
    EXPECT_EQ(mode(run.directory), fs::perms::owner_all);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(run.directory)) {
        SCOPED_TRACE(entry.path().string());
        // A link's own mode says nothing about who can read its target, so links are left out.
        if (entry.is_symlink()) continue;
        if (entry.is_directory()) {
            EXPECT_EQ(mode(entry.path()), fs::perms::owner_all);
        } else {
            EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write);
            ++files;
        }
    }
    // Without this count the loop would also pass on an empty run directory.
    EXPECT_GE(files, 3u) << "the pack, the configuration and the script";
}

// A test root that another user could have made or pointed elsewhere is
// refused before anything is written: a link (even to a folder of the
// user's), a folder others can write, another user's folder, a file.
TEST_F(StageFixture, RefusesATestRootThatIsNotTheUsersOwnFolder) {
    const fs::path elsewhere = dir / "elsewhere";
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"link", [&] { fs::create_directory_symlink(elsewhere, request.test_root); }, "is a link"},
        {"writable by others",
         [&] {
             fs::create_directory(request.test_root);
             // The mode is set in a separate step because the umask would take write permission
             // away from a newly created folder.
             fs::permissions(request.test_root, fs::perms::all);
         },
         "can be written by other users"},
        {"another user's",
         [&] {
             fs::create_directory(request.test_root);
             // A group of -1 leaves the group as it is, so only the owner changes. A failed
             // assertion here leaves just the lambda, not the test.
             ASSERT_EQ(::chown(request.test_root.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)), 0);
         },
         "belongs to another user"},
        {"a file", [&] { write_file(request.test_root, "x"); }, "is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "another user's" && ::geteuid() != 0) continue;  // only root can give a folder away
        // Every case begins with an empty target folder and no test root. The parent is made again
        // because plant() creates its entry directly inside it.
        fs::remove_all(dir / "runs");
        fs::remove_all(elsewhere);
        fs::create_directories(dir / "runs");
        fs::create_directories(elsewhere);
        c.plant();
        try {
            run_stage();
            ADD_FAILURE() << "staged";
        } catch (const kavra::Error& e) {
            // The message also names the path, so only the reason is searched for.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Nothing may have been written through the planted link.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        // symlink_status does not follow a link, so only a real folder is listed here; the link
        // and the plain file have no contents of their own to check.
        if (fs::is_directory(fs::symlink_status(request.test_root))) {
            EXPECT_TRUE(fs::is_empty(request.test_root));
        }
    }
}

// Runs go to the user's runtime folder when there is one, else to a folder
// named for the user in the temporary folder, never to one shared name.
TEST(TestRoot, IsTheUsersOwn) {
    ScopedEnvironment environment;
    // Setting the variable through the guard also records its real value, so the plain unsetenv
    // further down is undone at the end of the test as well.
    environment.set("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(kavra::launch::user_test_root(), fs::path("/run/user/4242/kavra-studio-tests"));
    TempDir temporary;
    environment.set("TMPDIR", temporary.path().string());
    ::unsetenv("XDG_RUNTIME_DIR");
    // With no runtime folder the choice falls to TMPDIR, and the effective user id ends the name:
    // for user 1000 it is kavra-studio-tests-1000.
    EXPECT_EQ(kavra::launch::user_test_root(),
              temporary.path() / ("kavra-studio-tests-" + std::to_string(::geteuid())));
}
