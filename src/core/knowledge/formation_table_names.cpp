// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the formation table, for checking a team's formation: every
// row "{ "name", ..." that begins a line of kavra_formation.c.
#include "knowledge/repo.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/source_scan.hpp"

#include <algorithm>

namespace kavra::knowledge {

namespace {

using scan::skip_space;

// The first quoted name of a table row beginning at `at`:
//   {  "name",  "...
std::optional<std::string> row_name(std::string_view text, std::size_t at) {
    at = skip_space(text, at);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    at = skip_space(text, at + 1);
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    const std::size_t close = text.find('"', at + 1);
    if (close == std::string_view::npos || close == at + 1) return std::nullopt;
    std::size_t next = close + 1;
    if (next >= text.size() || text[next] != ',') return std::nullopt;
    next = skip_space(text, next + 1);
    if (next >= text.size() || text[next] != '"') return std::nullopt;
    return std::string(text.substr(at + 1, close - at - 1));
}

}  // namespace

std::optional<std::vector<std::string>> formation_table_names(const std::filesystem::path& root) {
    if (root.empty()) return std::nullopt;
    std::string source;
    try {
        source = read_text_lenient(root / "KAVRANative" / "kavra_formation.c");
    } catch (const Error&) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t line = 0; line < source.size();) {
        if (auto name = row_name(source, line); name && std::find(names.begin(), names.end(), *name) == names.end())
            names.push_back(std::move(*name));
        const std::size_t end = source.find('\n', line);
        if (end == std::string::npos) break;
        line = end + 1;
    }
    if (names.empty()) return std::nullopt;
    return names;
}

}  // namespace kavra::knowledge
