// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod cartridge: what the editor's import window would offer from a dump.
#include "base/platform_utf8.hpp"
#include "subcommand.hpp"

#include "base/text.hpp"
#include "cartridge/cartridge.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

// Reads a cartridge dump and prints one team or one stadium as indented JSON, or a list of both
// when neither is asked for. All words are parsed before the dump is opened. Wrong usage returns
// 2, and a kavra::Error while reading or printing returns 1 with its message on stderr.
constexpr const char* kUsage = "usage: kavra-mod cartridge DUMP [--team N | --stadium N]\n";

std::optional<int> parse_number(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Accepts a whole number from 0 up; trailing characters, overflow and negative values all give
    // nothing.
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

void print_list(const kavra::cartridge::Image& rom) {
    namespace cart = kavra::cartridge;
    for (const auto& row : cart::summary(rom))
        std::printf("%s\n", kavra::format("%2d  %-18s %s", row.team, row.name.c_str(), row.players.c_str()).c_str());
    const int stadiums = cart::stadium_count(rom);
    // The printed slot counts from 0 and is the number that --stadium takes, since both go to
    // read_stadium unchanged.
    for (int slot = 0; slot < stadiums; ++slot) {
        const kavra::Json s = cart::read_stadium(rom, slot);
        std::printf("%s\n", kavra::format("%d  %-9s %d x %d yards", slot, s["name"].get<std::string>().c_str(),
                                          s["pitch_length"].get<int>(), s["pitch_width"].get<int>())
                                .c_str());
    }
}

int run_cartridge(const std::vector<std::string>& args) {
    std::optional<std::string> dump;
    std::optional<int> team, stadium;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if ((arg == "--team" || arg == "--stadium") && i + 1 < args.size()) {
            const auto number = parse_number(args[++i]);
            // Refused here because an empty number, once stored, would look as if the option had
            // not been given.
            if (!number) {
                std::fprintf(stderr, "%s", kUsage);
                return 2;
            }
            (arg == "--team" ? team : stadium) = number;
        } else if (arg == "-h" || arg == "--help") {
            std::printf("%s", kUsage);
            return 0;
        } else if (!dump && !arg.starts_with("--")) {
            // The first plain word is the dump; a second one fails the !dump test and ends in the
            // usage error.
            dump = arg;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    // A team and a stadium exclude each other, because one run prints a single record or the list.
    if (!dump || (team && stadium)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    try {
        const auto rom = kavra::cartridge::load_rom(kavra::path_from_utf8(*dump));
        if (team)
            std::printf("%s\n", kavra::dump_json(kavra::cartridge::read_team(rom, *team), 2, false).c_str());
        else if (stadium)
            std::printf("%s\n", kavra::dump_json(kavra::cartridge::read_stadium(rom, *stadium), 2, false).c_str());
        else
            print_list(rom);
    } catch (const kavra::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

KAVRA_SUBCOMMAND("cartridge", "DUMP [--team N | --stadium N]  list or show the teams and grounds of a cartridge dump",
                 run_cartridge);
