// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the user's dump.
#include "cartridge/cartridge.hpp"

#include "base/bounded_read.hpp"
#include "base/text.hpp"

namespace kavra::cartridge {

bool is_name_letter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    // Feminine and masculine ordinal indicators and the micro sign are letters too.
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    // Latin-1's letters, less the multiplication and division signs, then
    // Latin Extended-A and -B, all letters.
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

namespace {

bool starts_with_letter(const std::string& text) {
    const std::u32string cps = utf8_decode(text);
    return !cps.empty() && is_name_letter(cps.front());
}

}  // namespace

Image load_rom(const std::filesystem::path& path) {
    const std::string bytes = read_bounded(path, read_limit::CARTRIDGE);
    const std::string name = path.filename().string();
    const std::size_t skip = bytes.size() % 1024 == 512 ? 512 : 0;  // a copier header
    if (bytes.size() - skip < ROM_SIZE_MIN) throw NotACartridge(name + " is too small to be a cartridge");
    Image rom(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());

    const knowledge::Layout& layout = constants();
    if (static_cast<long long>(rom.size()) <= layout.need("ROM_ATTR_BASE"))
        throw NotACartridge(name + " does not reach the roster tables");
    const long long names = layout.need("ROM_NAME_BASE");
    if (names < 0 || names > static_cast<long long>(rom.size()) - 8)
        throw NotACartridge(name + " does not reach the roster tables");
    // The first stock name, always 8 bytes whatever the name size says.
    const std::string first = decode_name(std::span(rom).subspan(static_cast<std::size_t>(names), 8));
    if (!starts_with_letter(first))
        throw NotACartridge(name + " is not Goalvane (USA), or is a revision these offsets do not fit");
    return rom;
}

}  // namespace kavra::cartridge
