// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace kavra {

namespace {

// Overlong forms, surrogates and values past U+10FFFF are invalid.
std::size_t decode_one(std::string_view s, std::size_t i, char32_t& out) {
    // The caller must keep i below s.size(). The result is the number of bytes used, or 0 for an
    // invalid sequence, in which case out is left untouched.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len;
    char32_t cp;
    // C0 and C1 could only start overlong forms, and bytes from F5 up would pass U+10FFFF, so both
    // fall to the final else, as do stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // s.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Two-byte forms need no overlong check, since the smallest lead, C2, already gives 0x80. E0
    // 80 80 passes the loop but yields 0 and is refused here.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    out = cp;
    return len;
}

bool is_unicode_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::size_t utf8_decode_one(std::string_view s, std::size_t i, char32_t& out) { return decode_one(s, i, out); }

bool is_valid_utf8(std::string_view s) {
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        // Plain ASCII is checked eight bytes at a time.
        if (s.size() - i >= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, s.data() + i, 8);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter. A chunk with any other byte, or a tail shorter than eight, goes through
            // decode_one one character at a time.
            if ((chunk & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t n = decode_one(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string repair_utf8(std::string_view s) {
    if (is_valid_utf8(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 16);
    char32_t cp;
    std::size_t valid_from = 0;  // start of the stretch copied as it stands
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = decode_one(s, i, cp);
        if (n == 0) {
            out.append(s.substr(valid_from, i - valid_from));
            // These three bytes are U+FFFD, the replacement character, in UTF-8.
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped per failure, so a valid character right after a bad byte is
            // kept. A cut-off E2 82 becomes two replacement characters.
            valid_from = ++i;
        } else {
            i += n;
        }
    }
    out.append(s.substr(valid_from));
    return out;
}

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is always enough room.
    out.reserve(s.size());
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = decode_one(s, i, cp);
        if (n == 0) {
            out += U'\uFFFD';
            ++i;
        } else {
            out += cp;
            i += n;
        }
    }
    return out;
}

// Picks the shortest form for the value and spreads its bits six at a time from the right: 0x20AC
// gives E2 82 AC.
std::string utf8_encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string utf8_encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += utf8_encode(c);
    return out;
}

// An invalid byte counts as one character, because utf8_decode puts one U+FFFD in its place.
std::size_t utf8_length(std::string_view s) { return utf8_decode(s).size(); }

std::string normalize_newlines(std::string_view s) {
    // A byte order mark is dropped only at the very start; anywhere else it stays as text.
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t cr = s.find('\r', i);
        if (cr == std::string_view::npos) break;
        out.append(s.data() + i, cr - i);
        out += '\n';
        i = cr + 1;
        // Takes the second half of a CR LF pair, so "a\r\nb\rc" becomes "a\nb\nc" with a single
        // newline for each line end.
        if (i < s.size() && s[i] == '\n') ++i;
    }
    out.append(s.data() + i, s.size() - i);
    return out;
}

// The text readers read through the bounded reader, as plain text files.
std::string read_file_bytes(const std::filesystem::path& path) { return read_bounded(path, read_limit::TEXT); }

std::string read_text_strict(const std::filesystem::path& path) { return read_bounded_text(path, read_limit::TEXT); }

std::string read_text_lenient(const std::filesystem::path& path) {
    // Invalid bytes are replaced rather than refused, so the text returned is always valid UTF-8.
    return normalize_newlines(repair_utf8(read_file_bytes(path)));
}

std::string trim(std::string_view s) {
    // Works on code points, because spaces such as U+3000 take several bytes. Invalid bytes
    // therefore come back as U+FFFD even when nothing is trimmed.
    const std::u32string cps = utf8_decode(s);
    std::size_t b = 0, e = cps.size();
    while (b < e && is_unicode_space(cps[b])) ++b;
    while (e > b && is_unicode_space(cps[e - 1])) --e;
    // For a text of nothing but spaces b has reached e, and the result is empty.
    return utf8_encode(cps.substr(b, e - b));
}

std::string trim_right(std::string_view s) {
    const std::u32string cps = utf8_decode(s);
    std::size_t e = cps.size();
    while (e > 0 && is_unicode_space(cps[e - 1])) --e;
    return utf8_encode(cps.substr(0, e));
}

std::string to_lower_ascii(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they never match and pass
    // through unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string to_upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The measuring call uses up its argument list, so it gets a copy and args stays fresh for the
    // real call.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // vsnprintf also writes a terminating zero, hence the size plus one; it lands on the string's
    // own terminator. A formatting error or empty output leaves out empty.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

}  // namespace kavra
