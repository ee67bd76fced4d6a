// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "profile/stadium_assets.hpp"

namespace kavra::profile {

namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

Json read_manifest(const std::filesystem::path& path) {
    const std::string text = read_bounded(path, read_limit::MANIFEST);
    if (!is_valid_utf8(text)) throw Error(path.string() + ": the file is not valid UTF-8 text");
    // The JSON parser would skip a byte-order mark silently; the game's reader does not.
    if (text.starts_with(BYTE_ORDER_MARK)) throw JsonSyntaxError("unexpected UTF-8 byte-order mark", 1, 1);
    if (nesting_beyond(text))
        throw Error(path.string() + ": the JSON text is nested more than " + std::to_string(MAX_JSON_NESTING) + " levels deep");
    return parse_json(text);
}

}  // namespace kavra::profile
