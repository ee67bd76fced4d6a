// SPDX-License-Identifier: GPL-3.0-or-later
// The white-space skips that every parser of the port's source shares.
#include "knowledge/source_scan.hpp"

#include <gtest/gtest.h>

namespace kavra::knowledge::scan {
namespace {

TEST(SourceScan, SkipSpaceCrossesLinesAndSkipBlanksKeepsToTheLine) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view text;
        std::size_t at, after_space, after_blanks;
    } cases[] = {
        {"  \t x", 0, 4, 4},           // spaces and tabs: both
        {"a \n\r\f\v b", 1, 7, 2},     // line breaks: skip_space only
        {" \t\n", 0, 3, 2},            // to the end
        {"x   ", 4, 4, 4},             // at the end already
        {"x", 0, 0, 0},                // nothing to skip
        {" \0 "sv, 0, 1, 1},           // a NUL is no white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(skip_space(c.text, c.at), c.after_space) << c.at;
        EXPECT_EQ(skip_blanks(c.text, c.at), c.after_blanks) << c.at;
    }
    Cursor cursor("\t\n y");
    EXPECT_TRUE(cursor.skip_space());
    EXPECT_EQ(cursor.pos(), 3u);
    EXPECT_FALSE(cursor.skip_space());
}

}  // namespace
}  // namespace kavra::knowledge::scan
