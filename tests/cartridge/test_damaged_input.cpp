// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged dumps and damaged layouts: every reader returns or refuses with
// kavra::Error, never another exception, a crash or a read past the image.
#include "cartridge_fixture.hpp"
#include "damage_support.hpp"
#include "roster_builder.hpp"

#include <climits>
#include <functional>
#include <random>
#include <typeinfo>

namespace kavra::test {
namespace {

using namespace kavra::cartridge;
using namespace kavra::knowledge;

// Each reader separately, so that one refusal does not hide the others.
void read_everything(const Image& rom, const std::string& what, const std::vector<int>& teams) {
    // A team number goes through both read_team and the away kit, because the away kit is asked
    // for separately and has a pointer table of its own.
    for (const int team : teams) {
        returns_or_refuses(what + ", read_team " + std::to_string(team), [&] { read_team(rom, team); });
        returns_or_refuses(what + ", away kit " + std::to_string(team), [&] { read_kit(rom, team, true); });
    }
    returns_or_refuses(what + ", summary", [&] { summary(rom); });
    returns_or_refuses(what + ", stadiums", [&] {
        // The count comes from the layout, which a test may have set to a huge value; the cap of
        // 64 keeps the loop short. A count of zero or less reads nothing, and the first refusal
        // ends the loop, since the exception leaves the lambda.
        for (int slot = 0; slot < std::min(stadium_count(rom), 64); ++slot) read_stadium(rom, slot);
    });
}

// The image is built once for the suite, while the base fixture still resets layout and caches
// around each test. intact() hands it out as const, so a test that wants damage has to work on its
// own copy.
class DamagedCartridge : public CartridgeTest {
protected:
    static void SetUpTestSuite() { image_ = new Image(synthetic::build_image()); }
    static void TearDownTestSuite() {
        delete image_;
        image_ = nullptr;
    }
    static const Image& intact() { return *image_; }
    static Image* image_;
};

Image* DamagedCartridge::image_ = nullptr;

// The tables the readers walk, as (offset, length) in the fixture layout.
std::vector<std::pair<std::size_t, std::size_t>> table_regions() {
    const Layout& layout = synthetic::fixture_layout();
    // need() is used so that the regions follow the fixture layout: if a table moves there, the
    // damage moves with it.
    const auto at = [&](const char* name) { return static_cast<std::size_t>(layout.need(name)); };
    const std::size_t teams = at("ROM_STOCK_TEAMS");
    // A pointer takes two bytes, so 42 teams make a region of 84. Bank n of the image starts at n
    // * 0x8000; the mask drops bit 7 of the kit bank, so a bank of 0x81 would count as 1 and start
    // at 0x8000.
    return {
        {at("ROM_ROSTER_PTRS"), 2 * teams},
        {at("ROM_FORMATION_PTRS"), 2 * teams},
        {at("ROM_KIT_PTRS_HOME"), 2 * teams},
        {at("ROM_KIT_PTRS_AWAY"), 2 * teams},
        {at("ROM_STADIUM_PITCH_BASE"), 16},
        {at("ROM_NAME_BASE"), 8},
        {at("ROM_FORMATION_BANK") * 0x8000, 0x8000},  // where formation pointers lead
        {(at("ROM_KIT_BANK") & 0x7F) * 0x8000, 0x8000},  // kit records
    };
}

TEST_F(DamagedCartridge, MutatedTablesAndTruncatedImagesReadOrRefuse) {
    const auto regions = table_regions();
    // The fixed seed makes a failing round repeat on the next run. Plain % is used on the
    // generator's output, which the standard defines exactly, unlike the results of its
    // distribution classes. Adding or removing a draw changes all the rounds after it.
    std::mt19937 random(20240611);
    // One working copy serves all rounds and is repaired after each, which avoids copying the
    // whole image 200 times.
    Image rom = intact();
    for (int round = 0; round < 200; ++round) {
        std::string what = "round " + std::to_string(round) + ":";
        std::vector<std::pair<std::size_t, std::uint8_t>> undo;
        const int damages = 1 + static_cast<int>(random() % 6);
        for (int d = 0; d < damages; ++d) {
            const auto& [start, length] = regions[random() % regions.size()];
            const std::size_t at = start + random() % length;
            // The old byte has to be saved before the write below, or the repair would put the
            // damage back.
            undo.emplace_back(at, rom[at]);
            // Edge values are mixed with one flipped bit and one random byte. As the high byte of
            // a pointer, 0x7F and 0x80 fall on either side of 0x8000, the lowest address the
            // readers accept.
            const std::uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80, static_cast<std::uint8_t>(rom[at] ^ (1u << (random() % 8))),
                                           static_cast<std::uint8_t>(random())};
            rom[at] = values[random() % std::size(values)];
            // Collects each write, such as " [0x20003]=0xFF", so that a failure names the exact
            // damage of its round.
            what += format(" [0x%zX]=0x%02X", at, rom[at]);
        }
        // Two teams vary with the round; the fixed ones are tried in all rounds, and 41 is the
        // last stock team.
        const std::vector<int> teams = {static_cast<int>(random() % 42), static_cast<int>(random() % 42), 5, 36, 41};
        if (round % 3 == 0) {
            // Cut the image somewhere inside or just after the tables.
            const std::size_t keep = 0x20000 + random() % 0x30000;
            // The cut is a separate vector of exactly keep bytes, so the readers see a smaller
            // size() while rom keeps its full length for the repair below.
            Image cut(rom.begin(), rom.begin() + static_cast<std::ptrdiff_t>(keep));
            read_everything(cut, what + format(" cut to 0x%zX", keep), teams);
        } else {
            read_everything(rom, what, teams);
        }
        // Repairs run backwards because one offset can be hit twice. If 0x12 became 0xFF and then
        // 0x80, the list holds 0x12 and 0xFF; undoing from the end writes 0xFF and then 0x12,
        // while going forwards would leave 0xFF.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) rom[it->first] = it->second;
    }
}

TEST_F(DamagedCartridge, ImpossibleLayoutValuesReadOrRefuse) {
    const Image& rom = intact();
    const long long size = static_cast<long long>(rom.size());
    // The extremes overflow if something is added or subtracted carelessly, 1 << 40 becomes 0 when
    // cut to 32 bits, and size - 1 leaves room for a single byte, so a two-byte read there must be
    // refused.
    const long long values[] = {LLONG_MIN, -1, 0, size - 1, 1LL << 40, LLONG_MAX};
    std::vector<std::string> names(NEEDED.begin(), NEEDED.end());
    names.push_back("ROM_ROSTER_BYTES");
    for (const std::string& name : names) {
        for (const long long value : values) {
            // A fresh copy for each value keeps the rest of the layout right, so one wrong value
            // is tested at a time.
            Layout layout = synthetic::fixture_layout();
            layout.values[name] = value;
            _set_layout_for_tests(layout);
            read_everything(rom, name + " = " + std::to_string(value), {0, 5, 41});
        }
    }
}

TEST_F(DamagedCartridge, ImpossibleLayoutsRefuseDumpsWithoutCrashing) {
    TempDir temp;
    write_file(temp / "dump.sfc", std::string(intact().begin(), intact().end()));
    const long long size = static_cast<long long>(intact().size());
    const std::string unreachable = "dump.sfc does not reach the roster tables";
    // The name table must have 8 bytes inside the image: at size - 7 the name would end one byte
    // past it. LLONG_MAX - 4 plus 8 doesn't fit in a long long, so that case catches a bounds
    // check that adds before it compares.
    const struct {
        const char* name;
        long long value;
        std::string message;  // empty: the dump is accepted
    } cases[] = {
        {"ROM_ATTR_BASE", size, unreachable},
        {"ROM_ATTR_BASE", LLONG_MAX, unreachable},
        {"ROM_ATTR_BASE", -1, ""},  // the image is longer; read_team refuses later
        {"ROM_ATTR_BASE", LLONG_MIN, ""},
        {"ROM_NAME_BASE", size - 7, unreachable},
        {"ROM_NAME_BASE", LLONG_MAX - 4, unreachable},
        {"ROM_NAME_BASE", LLONG_MAX, unreachable},
        {"ROM_NAME_BASE", -1, unreachable},
        {"ROM_NAME_BASE", LLONG_MIN, unreachable},
    };
    for (const auto& c : cases) {
        Layout layout = synthetic::fixture_layout();
        layout.values[c.name] = c.value;
        _set_layout_for_tests(layout);
        const std::string what = std::string(c.name) + " = " + std::to_string(c.value);
        try {
            load_rom(temp / "dump.sfc");
            EXPECT_EQ(c.message, "") << what << " was accepted";
        } catch (const NotACartridge& e) {
            // Also fails when a dump that should be accepted is refused, since the expected text
            // is empty then and the refusal's is not.
            EXPECT_EQ(e.what(), c.message) << what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
    }
}

TEST_F(DamagedCartridge, DamagedDumpFilesGiveTheirMessages) {
    TempDir temp;
    const std::string intact_bytes(intact().begin(), intact().end());
    const std::size_t first_name = static_cast<std::size_t>(synthetic::fixture_layout().need("ROM_NAME_BASE"));
    std::string no_letter = intact_bytes;
    no_letter[first_name] = '\x35';  // a full stop
    std::string blank_name = intact_bytes;
    // All 8 bytes of the name are cleared, because one letter left over would make it something
    // other than blank.
    std::fill_n(blank_name.begin() + static_cast<std::ptrdiff_t>(first_name), 8, '\0');
    std::string unknown_codes = intact_bytes;
    // The fixture charset has no code 0xEE. Unknown codes decode to blanks, so this name reads as
    // empty although its bytes are not zero.
    std::fill_n(unknown_codes.begin() + static_cast<std::ptrdiff_t>(first_name), 8, '\xEE');
    const std::string not_cartridge = "dump.sfc is not Goalvane (USA), or is a revision these offsets do not fit";
    // The size is checked before the name: the file cut at first_name + 4 is far below 1 MiB and
    // reports its size, not its broken name. The last three keep the full length, so only the name
    // can be at fault.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty file", "", "dump.sfc is too small to be a cartridge"},
        {"only a copier header", std::string(512, '\x01'), "dump.sfc is too small to be a cartridge"},
        {"cut inside the name table", intact_bytes.substr(0, first_name + 4), "dump.sfc is too small to be a cartridge"},
        {"one byte short of 1 MiB", intact_bytes.substr(0, ROM_SIZE_MIN - 1), "dump.sfc is too small to be a cartridge"},
        {"first name starts with a full stop", no_letter, not_cartridge},
        {"first name blank", blank_name, not_cartridge},
        {"first name of codes outside the set", unknown_codes, not_cartridge},
    };
    for (const auto& c : cases) {
        write_file(temp / "dump.sfc", c.bytes);
        try {
            load_rom(temp / "dump.sfc");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const NotACartridge& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace kavra::test
