// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How dump_json lays out an array or object, for writers that decide
// themselves what goes into each entry.
#include <cstddef>
#include <string>

namespace kavra {

// `open` and `close` around `count` entries, each on its own line, indented
// for nesting `depth + 1`; `write_entry(i, depth + 1)` writes entry i after
// its indentation. No entries give `open` and `close` side by side.
template <typename WriteEntry>
void append_container(std::string& out, char open, char close, std::size_t count, int indent, int depth,
                      WriteEntry&& write_entry) {
    out += open;
    if (count == 0) {
        out += close;
        return;
    }
    out += '\n';
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ",\n";
        out.append(static_cast<std::size_t>(indent * (depth + 1)), ' ');
        write_entry(i, depth + 1);
    }
    out += '\n';
    out.append(static_cast<std::size_t>(indent * depth), ' ');
    out += close;
}

}  // namespace kavra
