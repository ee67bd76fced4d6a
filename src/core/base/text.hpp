// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kavra {

// UTF-8 helpers. Code points are char32_t; invalid input is reported, never UB.
bool is_valid_utf8(std::string_view s);
// Decodes the code point at s[i]; returns its byte length, or 0 when the
// sequence there is not well-formed UTF-8.
std::size_t utf8_decode_one(std::string_view s, std::size_t i, char32_t& out);
// Replaces every invalid byte sequence by U+FFFD.
std::string repair_utf8(std::string_view s);
// Decodes valid UTF-8 (invalid sequences become U+FFFD).
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(char32_t cp);
std::string utf8_encode(const std::u32string& s);
// Number of code points.
std::size_t utf8_length(std::string_view s);

// Drops a leading byte-order mark and turns CR LF and lone CR into LF.
std::string normalize_newlines(std::string_view s);

// The text readers read through the bounded reader (base/bounded_read.hpp)
// with the limit of a text file (read_limit::TEXT); a reader of a pack,
// picture, tile, manifest, recovery copy, snapshot or cartridge uses
// read_bounded with that kind's own limit.
// Raw bytes of a file; throws Error with the system's reason.
std::string read_file_bytes(const std::filesystem::path& path);
// A text file as UTF-8 (BOM dropped, line ends normalised); throws Error when
// the file cannot be read or is not UTF-8.
std::string read_text_strict(const std::filesystem::path& path);
// A source file: invalid bytes replaced by U+FFFD, line ends normalised; only
// throws when the file cannot be read.
std::string read_text_lenient(const std::filesystem::path& path);

std::string trim(std::string_view s);        // ASCII/Unicode-space white space at both ends
std::string trim_right(std::string_view s);
std::string to_lower_ascii(std::string_view s);
std::string to_upper_ascii(std::string_view s);

// printf-style formatting into std::string.
#ifdef __MINGW32__
// MinGW builds use the C99 printf of its own runtime (__USE_MINGW_ANSI_STDIO), not msvcrt's.
std::string format(const char* fmt, ...) __attribute__((format(gnu_printf, 1, 2)));
#else
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
#endif

}  // namespace kavra
