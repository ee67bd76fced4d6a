// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the checker's tests: expected findings as lists of texts.
#include "checker/validate_mod.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavra::checker::testing {

using Texts = std::vector<std::string>;

// One rule's case: the input, then the errors and warnings it must give, in order.
struct Case {
    const char* input;
    Texts errors;
    Texts warnings;
};

inline void expect_findings(const Report& report, const Texts& errors, const Texts& warnings) {
    EXPECT_EQ(report.errors, errors);
    EXPECT_EQ(report.warnings, warnings);
}

// The findings located at exactly `where`.
inline Texts located(const Texts& texts, const std::string& where) {
    Texts out;
    for (const std::string& text : texts)
        if (text.rfind(where + ": ", 0) == 0) out.push_back(text);
    return out;
}

// Formation names a test fixes while it runs.
class FixedFormations {
public:
    explicit FixedFormations(std::vector<std::string> names) { FORMATION_NAMES.set(std::move(names)); }
    ~FixedFormations() { FORMATION_NAMES.clear(); }
};

}  // namespace kavra::checker::testing
