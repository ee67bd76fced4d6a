// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/report.hpp"

namespace kavra {

// Turns finding paths and severities into report text, and moves a finding below a longer path by
// building a new one.
std::string dotted(const JsonPath& path) {
    std::string out;
    for (const PathStep& step : path) {
        if (!out.empty()) out += '.';
        if (const auto* name = std::get_if<std::string>(&step))
            out += *name;
        else
            out += std::to_string(std::get<int>(step));
    }
    return out;
}

std::string_view severity_text(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

Diagnostic Diagnostic::prefixed(const JsonPath& prefix) const {
    JsonPath joined = prefix;
    // Prefix {"stadiums", 2} and path {"version"} join as stadiums, 2, version; this finding keeps
    // its own path.
    joined.insert(joined.end(), path_.begin(), path_.end());
    return {severity_, std::move(joined), message_};
}

}  // namespace kavra
