// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster_builder.hpp"

#include "knowledge/repo.hpp"
#include "stadium_resources_builder.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kavra::synthetic {

namespace {

// Invents squads, kits and formations by arithmetic on team and slot numbers, takes the stadiums
// from the fixture sources, and writes it all into a cartridge image at the places the fixture
// layout gives. make_data builds the values once, roster_data keeps them, and the place functions
// write from that same object, so the data a caller gets from roster_data matches the image.
// build_image starts from zeros and has place_rosters and place_stadium_resources fill them in. No
// clock or random source is used, so the rosters are the same on every run.
constexpr long long kBank = 0x8000;
constexpr long long kRosterBank = 7;

// Teams whose rosters live in bank 7 behind a pointer; the fixed table keeps
// stale names for them.
constexpr std::array<int, 3> kRelocated = {5, 36, 40};
// Teams sharing one kit record with the team before them in this list.
constexpr std::array<int, 2> kSharedKit = {19, 21};

const char* const kSyllables[] = {"ka", "ro", "mi", "vel", "tan", "dor", "is", "ul", "bre", "nov",
                                  "sa", "le", "gor", "pi", "en", "wu", "ha", "zet", "lo", "quin"};

// Joins two or three syllables picked by a seed that is stepped after each one; unsigned
// arithmetic makes its overflow wrap in a defined way. Team 0, slot 0 starts at seed 5, which is
// odd, so it gets three: dor, ro and nov, giving Dorronov. Names are at most 8 letters, and the
// form with an initial is also at most 8: the initial, a dot and up to 6 letters.
std::string invented_name(int team, int slot) {
    std::string name;
    unsigned seed = static_cast<unsigned>(team * 37 + slot * 11 + 5);
    const int syllables = 2 + static_cast<int>(seed % 2);
    for (int i = 0; i < syllables; ++i) {
        name += kSyllables[(seed + static_cast<unsigned>(i) * 7) % 20];
        seed = seed * 1103515245u + 12345u;
    }
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    if (name.size() > 8) name.resize(8);
    // Every fifth player goes by an initial and a surname.
    if (slot % 5 == 3) name = std::string(1, static_cast<char>('A' + (team + slot) % 26)) + "." + name.substr(0, 6);
    return name;
}

// Reverses the layout's code-to-character table. Where several codes show the same character,
// try_emplace keeps the first one met; codes that do not fit a byte are skipped.
std::map<std::string, std::uint8_t> encoder(const knowledge::Layout& layout) {
    std::map<std::string, std::uint8_t> codes;
    for (const auto& [code, character] : layout.charset)
        if (code >= 0 && code <= 255) codes.try_emplace(character, static_cast<std::uint8_t>(code));
    return codes;
}

// The name field: `blanks` leading blank codes, the name, then code 0.
std::vector<std::uint8_t> encode(const std::string& name, int blanks, std::uint8_t blank_code, std::size_t size) {
    // Built at the first call and shared by later ones, from the same layout the place functions
    // use.
    static const auto codes = encoder(fixture_layout());
    std::vector<std::uint8_t> field(size, 0);
    std::size_t at = 0;
    for (int i = 0; i < blanks && at < size; ++i) field[at++] = blank_code;
    // Characters are looked up one byte at a time, and a missing one throws instead of being
    // replaced. A name longer than the field is cut at its end, without a closing 0.
    for (const char c : name) {
        if (at == size) break;
        const auto it = codes.find(std::string(1, c));
        if (it == codes.end()) throw std::logic_error("synthetic name outside the character set: " + name);
        field[at++] = it->second;
    }
    return field;
}

// Fills both forms of a name: stored holds the bytes for the image, name the text with its leading
// blanks as spaces. The numbers are spread by small multipliers and kept to 0-15, since each is
// packed into half a byte later.
SyntheticPlayer make_player(int team, int slot, std::size_t name_bytes) {
    SyntheticPlayer player;
    // Some names carry leading blanks, as stock names do to sit right on screen.
    const int blanks = (team + slot) % 9 == 0 && !(team == 0 && slot == 0) ? 1 + (slot % 2) : 0;
    std::string base = invented_name(team, slot);
    // Cut here rather than left to encode, so that name and stored hold the same letters.
    // name_bytes must be at least the number of blanks, which is up to 2.
    if (base.size() + blanks > name_bytes) base.resize(name_bytes - blanks);
    // Odd slots use 0x3F as their blank and even slots 0x00, so both kinds occur. Team 2, slot 7
    // gets two blanks of 0x3F; team 1, slot 8 gets one of 0x00.
    player.stored = encode(base, blanks, slot % 2 ? 0x3F : 0x00, name_bytes);
    player.name = std::string(static_cast<std::size_t>(blanks), ' ') + base;
    const int seed = team * 20 + slot;
    // Team 1, slot 2 has seed 22, so value 0 is 111 % 16 = 15 and value 1 is 114 % 16 = 2;
    // place_squads packs them as 0xF2.
    for (int i = 0; i < 9; ++i) player.nibbles[i] = (seed * 5 + i * 3 + team) % 16;
    player.skin_tone = (seed * 3) % 16;
    player.hair_style = (seed * 7 + 1) % 16;
    // Indexed by slot - 1: slots 1 to 4 get code 2, slots 5 to 8 code 4, and slots 9 and 10 code
    // 6.
    static constexpr int kOutfield[] = {2, 2, 2, 2, 4, 4, 4, 4, 6, 6};
    if (slot == 0 || slot == 11)
        player.position_code = 1;
    else if (slot >= 1 && slot <= 10)
        player.position_code = kOutfield[slot - 1];
    else
        player.position_code = (seed * 5) % 16;  // reserves: any code, named or not
    return player;
}

std::array<std::uint16_t, 16> make_kit(int team, bool away) {
    std::array<std::uint16_t, 16> words{};
    for (int i = 0; i < 16; ++i) {
        const int r = (team * 3 + i * 2 + (away ? 11 : 0)) % 32;
        const int g = (team * 5 + i * 3) % 32;
        const int b = (team * 7 + i + (away ? 5 : 0)) % 32;
        // Each part is below 32, so the three fill bits 0 to 14 without overlap. Word 1 of team
        // 0's away kit has r 13, g 3 and b 6: 13 + 96 + 6144 = 0x186D.
        words[i] = static_cast<std::uint16_t>(r | g << 5 | b << 10);
        if ((team + i) % 4 == 0) words[i] |= 0x8000;  // the unused bit, set as the game leaves it
    }
    // Fixed words for tests that need known colours; they must come after the loop, which would
    // overwrite them.
    if (team == 0 && !away) {
        words[3] = 0x7FFF;   // white shirt
        words[7] = 0x001F;   // red shorts
        words[11] = 0x8000;  // black socks, bit 15 set
    }
    return words;
}

// Builds the teams in ascending order, which the shared kits rely on, since they read the team
// already stored just before.
RosterData make_data() {
    const auto& layout = fixture_layout();
    const int teams = static_cast<int>(layout.need("ROM_STOCK_TEAMS"));
    const int players = static_cast<int>(layout.need("ROM_PLAYERS_PER_TEAM"));
    const auto name_bytes = static_cast<std::size_t>(layout.need("ROM_NAME_BYTES"));
    const int kit_teams = static_cast<int>(layout.need("ROM_KIT_PTR_TEAMS"));
    RosterData data;
    for (int team = 0; team < teams; ++team) {
        SyntheticTeam t;
        for (int slot = 0; slot < players; ++slot) t.players.push_back(make_player(team, slot, name_bytes));
        // A relocated team's players are made like those of other teams; the flag only changes
        // where place_squads puts their names.
        t.relocated = std::find(kRelocated.begin(), kRelocated.end(), team) != kRelocated.end();
        // Labels the library carries, one it lacks (15), one out of range, and
        // a team whose formation pointer is not valid.
        if (team == 7)
            t.formation_byte = 0x13;
        else if (team == 9)
            t.formation_byte = 15;
        else if (team != 41)
            t.formation_byte = static_cast<int>(std::array{1, 2, 12, 4, 3, 0, 5, 11, 6, 10, 13, 9}[team % 12]);
        if (team < kit_teams) {
            // The shared record comes from the team numbered one lower: 19 takes the home kit of
            // 18, and 21 that of 20. Their away kits are their own. Teams from kit_teams on have
            // no kit at all.
            const bool shares = std::find(kSharedKit.begin(), kSharedKit.end(), team) != kSharedKit.end();
            t.home_kit = shares ? *data.teams[team - 1].home_kit : make_kit(team, false);
            t.away_kit = make_kit(team, true);
        }
        data.teams.push_back(std::move(t));
    }
    for (const Json& s : knowledge::parse_stock_stadiums(KAVRA_FIXTURE_PORT_DIR))
        data.stadiums.push_back({s["name"].get<std::string>(), s["length"].get<int>(), s["width"].get<int>()});
    return data;
}

// Writes the low byte first. at() throws for an offset outside the image, including a negative
// one, which turns into a huge index.
void put_word(std::vector<std::uint8_t>& image, long long offset, int word) {
    image.at(static_cast<std::size_t>(offset)) = static_cast<std::uint8_t>(word & 0xFF);
    image.at(static_cast<std::size_t>(offset + 1)) = static_cast<std::uint8_t>(word >> 8);
}

void put_bytes(std::vector<std::uint8_t>& image, long long offset, const std::vector<std::uint8_t>& bytes) {
    // std::copy checks no bounds, so the whole range is tested first; on failure the image is left
    // untouched.
    if (offset < 0 || offset + static_cast<long long>(bytes.size()) > static_cast<long long>(image.size()))
        throw std::out_of_range("synthetic table outside the image");
    std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
}

// Writes the names and attributes of each team. Relocation moves only the names: the attributes
// stay in one table indexed by team * players + p for all teams.
void place_squads(std::vector<std::uint8_t>& image, const RosterData& data, const knowledge::Layout& layout) {
    const long long name_bytes = layout.need("ROM_NAME_BYTES");
    const long long roster_bytes = layout.need("ROM_ROSTER_BYTES");
    const long long attr_bytes = layout.need("ROM_ATTR_BYTES");
    const long long players = layout.need("ROM_PLAYERS_PER_TEAM");
    int relocated = 0;
    for (int team = 0; team < static_cast<int>(data.teams.size()); ++team) {
        const SyntheticTeam& t = data.teams[team];
        long long roster = layout.need("ROM_NAME_BASE") + team * roster_bytes;
        const long long pointer_slot = layout.need("ROM_ROSTER_PTRS") + team * 2LL;
        if (t.relocated) {
            // The fixed table keeps a stale roster; only the pointer leads to the live one.
            for (long long p = 0; p < players; ++p)
                put_bytes(image, roster + p * name_bytes,
                          encode("Stale", 0, 0, static_cast<std::size_t>(name_bytes)));
            // Relocated rosters are packed in order of team number, starting at pointer 0x8000.
            // Team 5 comes first, at image offset 7 * 0x8000 = 0x38000, and team 36 follows one
            // roster later.
            const long long pointer = kBank + relocated++ * roster_bytes;
            put_word(image, pointer_slot, static_cast<int>(pointer));
            roster = kRosterBank * kBank + (pointer - kBank);
        } else {
            // Both values lie below 0x8000, where the pointers to relocated rosters start.
            put_word(image, pointer_slot, team % 4 == 1 ? 0x7FFF : 0x0000);  // both mean "fixed table"
        }
        for (long long p = 0; p < players; ++p) {
            const SyntheticPlayer& player = t.players[static_cast<std::size_t>(p)];
            put_bytes(image, roster + p * name_bytes, player.stored);
            const auto& n = player.nibbles;
            // Bytes not assigned below, such as byte 5, keep 0xA5, so a reader that uses them by
            // mistake does not just see zeros. The record must have at least 7 bytes.
            std::vector<std::uint8_t> record(static_cast<std::size_t>(attr_bytes), 0xA5);
            record[0] = static_cast<std::uint8_t>(n[0] << 4 | n[1]);
            record[1] = static_cast<std::uint8_t>(n[2] << 4 | n[3]);
            record[2] = static_cast<std::uint8_t>(n[4] << 4 | n[5]);
            record[3] = static_cast<std::uint8_t>(n[6] << 4 | n[7]);
            // The ninth value shares its byte with the position code. For team 1, slot 2 these are
            // 7 and 2, giving 0x27.
            record[4] = static_cast<std::uint8_t>(player.position_code << 4 | n[8]);
            record[6] = static_cast<std::uint8_t>(player.skin_tone << 4 | player.hair_style);
            put_bytes(image, layout.need("ROM_ATTR_BASE") + (team * players + p) * attr_bytes, record);
        }
    }
}

void place_formations(std::vector<std::uint8_t>& image, const RosterData& data, const knowledge::Layout& layout) {
    const long long record_bytes = layout.need("ROM_FORMATION_RECORD_BYTES");
    const long long bank = layout.need("ROM_FORMATION_BANK");
    for (int team = 0; team < static_cast<int>(data.teams.size()); ++team) {
        const long long slot = layout.need("ROM_FORMATION_PTRS") + team * 2LL;
        const auto& byte = data.teams[team].formation_byte;
        if (!byte) {
            // Below 0x8000, unlike the pointers written for the other teams. No record is written,
            // and because records are placed by team number, this team's place in the bank stays
            // empty.
            put_word(image, slot, 0x1234);
            continue;
        }
        const long long pointer = kBank + team * record_bytes;
        put_word(image, slot, static_cast<int>(pointer));
        std::vector<std::uint8_t> record(static_cast<std::size_t>(record_bytes), 0);
        record[0] = static_cast<std::uint8_t>(*byte);
        put_bytes(image, bank * kBank + team * record_bytes, record);
    }
}

// Stores each distinct kit once and points every team that wears it to the same record, so teams
// with a shared home kit end up with equal pointers.
void place_kits(std::vector<std::uint8_t>& image, const RosterData& data, const knowledge::Layout& layout) {
    const long long stride = layout.need("ROM_KIT_STRIDE");
    // Drops bit 7 of the bank number, so that 0x85 and 0x05 lead to the same image offset.
    const long long bank = layout.need("ROM_KIT_BANK") & 0x7F;
    const long long slot_bytes = stride + 2;  // a pointer leads 2 bytes before its record
    int next = 0;
    std::map<std::array<std::uint16_t, 16>, long long> placed;
    auto place = [&](const std::array<std::uint16_t, 16>& words) {
        // Looked up by content, not by team, so any two equal kits share a record, home or away.
        if (const auto it = placed.find(words); it != placed.end()) return it->second;
        // next grows only for a new kit, which keeps the records packed. The first pointer is
        // 0x8000 with its record at bank offset 2; the second is 0x8000 + stride + 2.
        const long long pointer = kBank + next++ * slot_bytes;
        const long long record = bank * kBank + (pointer - kBank) + 2;
        // A stride below 32 bytes cuts the kit short instead of running into the next slot.
        for (std::size_t i = 0; i < words.size() && static_cast<long long>(i) * 2 < stride; ++i)
            put_word(image, record + static_cast<long long>(i) * 2, words[i]);
        placed.emplace(words, pointer);
        return pointer;
    };
    for (int team = 0; team < static_cast<int>(data.teams.size()); ++team) {
        const SyntheticTeam& t = data.teams[team];
        if (t.home_kit) put_word(image, layout.need("ROM_KIT_PTRS_HOME") + team * 2LL, static_cast<int>(place(*t.home_kit)));
        if (t.away_kit) put_word(image, layout.need("ROM_KIT_PTRS_AWAY") + team * 2LL, static_cast<int>(place(*t.away_kit)));
    }
}

void place_grounds(std::vector<std::uint8_t>& image, const RosterData& data, const knowledge::Layout& layout) {
    const long long name_bytes = layout.need("ROM_STADIUM_NAME_BYTES");
    for (int slot = 0; slot < static_cast<int>(data.stadiums.size()); ++slot) {
        const SyntheticStadium& s = data.stadiums[slot];
        // Short names sit one blank in from the left, as the pre-match screen centres them.
        const int blanks = static_cast<long long>(s.name.size()) < name_bytes && slot % 2 == 0 ? 1 : 0;
        put_bytes(image, layout.need("ROM_STADIUM_NAME_BASE") + slot * name_bytes,
                  encode(s.name, blanks, 0, static_cast<std::size_t>(name_bytes)));
        // Length comes first, then width, one byte each, so both must be at most 255 to be stored
        // whole.
        put_bytes(image, layout.need("ROM_STADIUM_PITCH_BASE") + slot * 2LL,
                  {static_cast<std::uint8_t>(s.length), static_cast<std::uint8_t>(s.width)});
    }
    // The cell table is engine data the editor never reads; fill it with a ramp.
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(layout.need("ROM_CELLS")));
    // The ramp wraps at 256: cell 85 holds 255 and cell 86 holds 2.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::uint8_t>(i * 3);
    put_bytes(image, layout.need("ROM_CELL_TABLE"), cells);
}

}  // namespace

const knowledge::Layout& fixture_layout() {
    // Parsed at the first call and kept for the life of the program, so the returned reference
    // stays valid. If parsing throws, the next call tries again.
    static const knowledge::Layout layout = knowledge::_parse_c(KAVRA_FIXTURE_PORT_DIR);
    return layout;
}

const RosterData& roster_data() {
    // make_data must not call this function, as its result is still being built at that point.
    static const RosterData data = make_data();
    return data;
}

void place_rosters(std::vector<std::uint8_t>& image) {
    // Checked before anything is written, so an image that is too small stays unchanged. A larger
    // one is accepted.
    if (image.size() < IMAGE_BYTES) throw std::invalid_argument("the synthetic image must hold 2 MiB");
    const auto& layout = fixture_layout();
    const RosterData& data = roster_data();
    place_squads(image, data, layout);
    place_formations(image, data, layout);
    place_kits(image, data, layout);
    place_grounds(image, data, layout);
}

std::vector<std::uint8_t> build_image() {
    // Whatever no builder writes stays 0.
    std::vector<std::uint8_t> image(IMAGE_BYTES, 0);
    place_rosters(image);
    place_stadium_resources(image);
    return image;
}

}  // namespace kavra::synthetic
