// SPDX-License-Identifier: GPL-3.0-or-later
#include "locate/fold.hpp"

#include "base/text.hpp"

namespace kavra::locate {

namespace {

// The Latin-1 letters U+00C0 to U+00FF without their accents; '\0' where a
// letter spells as two (Æ, ß, Þ, æ, þ) or the code point is no letter.
constexpr char LATIN1[] =
    "aaaaaa\0ceeeeiiii"  // C0-CF
    "dnooooo\0ouuuuy\0\0"  // D0-DF
    "aaaaaa\0ceeeeiiii"  // E0-EF
    "dnooooo\0ouuuuy\0y";  // F0-FF

// Latin Extended-A (U+0100 to U+017F), one letter per code point, in pairs of
// capital and small letter; '\0' for the ligatures.
constexpr char EXTENDED_A[] =
    "aaaaaaccccccccdd"  // 0100-010F
    "ddeeeeeeeeeegggg"  // 0110-011F
    "gggghhhhiiiiiiii"  // 0120-012F
    "ii\0\0jjkkklllllll"  // 0130-013F
    "lllnnnnnnnnnoooo"  // 0140-014F
    "oo\0\0rrrrrrssssss"  // 0150-015F
    "ssttttttuuuuuuuu"  // 0160-016F
    "uuuuwwyyyzzzzzzs";  // 0170-017F

void append_folded(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return;
    }
    if (c >= 0xC0 && c <= 0xFF && LATIN1[c - 0xC0] != '\0') {
        out += LATIN1[c - 0xC0];
        return;
    }
    if (c >= 0x100 && c <= 0x17F && EXTENDED_A[c - 0x100] != '\0') {
        out += EXTENDED_A[c - 0x100];
        return;
    }
    switch (c) {
        case 0xC6: case 0xE6: out += "ae"; return;
        case 0xDF: out += "ss"; return;
        case 0xDE: case 0xFE: out += "th"; return;
        case 0xD7: out += 'x'; return;
        case 0xF7: out += '/'; return;
        case 0x132: case 0x133: out += "ij"; return;
        case 0x152: case 0x153: out += "oe"; return;
        default: out += utf8_encode(c); return;
    }
}

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }

}  // namespace

std::string fold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = utf8_decode_one(text, i, c);
        if (length == 0) {
            c = 0xFFFD;
            i += 1;
        } else {
            i += length;
        }
        if (is_space(c)) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        append_folded(out, c);
    }
    return out;
}

}  // namespace kavra::locate
