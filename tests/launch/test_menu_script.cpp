// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/menu_script.hpp"

#include "base/error.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kavra::Json;
using kavra::launch::menu_script;

namespace {

// Checks the text that menu_script returns: one frame number and button per line, which together
// steer the game's menus to a chosen stadium. The helpers turn that text into Line values, pick
// out the frames of one button and build the expected series. The first test checks presses,
// releases, order and ending for several stadiums; the others check what the slot count does and
// which arguments are refused.
struct Line {
    long frame;
    std::string button;
};

std::vector<Line> parse(const std::string& script) {
    std::vector<Line> lines;
    std::istringstream in(script);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        Line line;
        words >> line.frame >> line.button;
        // Writing the pair back and comparing it with the line rules out extra spaces, leading
        // zeros and trailing text.
        EXPECT_EQ(std::to_string(line.frame) + " " + line.button, text);
        lines.push_back(line);
    }
    return lines;
}

std::vector<long> frames_of(const std::vector<Line>& lines, const std::string& button) {
    std::vector<long> frames;
    for (const Line& l : lines)
        if (l.button == button) frames.push_back(l.frame);
    return frames;
}

// Builds an evenly spaced series: every(60, 60, 6) is 60, 120 and so on up to 360.
std::vector<long> every(long first, long step, int count) {
    std::vector<long> frames;
    for (int i = 0; i < count; ++i) frames.push_back(first + step * i);
    return frames;
}

std::vector<long> concat(std::vector<long> a, const std::vector<long>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScriptCase {
    int stadium;
    std::vector<long> left;
    std::vector<long> right;
    long first_confirm;
};

}  // namespace

TEST(MenuScript, StadiumFrames) {
    const std::vector<long> menus = {560, 800, 950, 1100, 1250};
    // The selection starts on stadium 1, so 0 needs one LEFT and a higher number n needs n - 1
    // RIGHT presses, 60 frames apart from 1460. The first confirmation comes 200 frames after the
    // last press: for stadium 31 that is 1460 + 29 * 60 = 3200, then 3400. Stadium 1 needs no
    // press but still waits until 1660.
    const std::vector<ScriptCase> cases = {
        {0, {1460}, {}, 1660},
        {1, {}, {}, 1660},
        {2, {}, {1460}, 1660},
        {3, {}, {1460, 1520}, 1720},
        {31, {}, every(1460, 60, 30), 3400},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE("stadium " + std::to_string(c.stadium));
        const std::string script = menu_script(c.stadium, 32);
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(script.back(), '\n');
        const std::vector<Line> lines = parse(script);
        EXPECT_EQ(frames_of(lines, "START"), every(60, 60, 6));
        EXPECT_EQ(frames_of(lines, "LEFT"), c.left);
        EXPECT_EQ(frames_of(lines, "RIGHT"), c.right);
        EXPECT_EQ(frames_of(lines, "A"), concat(menus, every(c.first_confirm, 150, 13)));

        // Every press is released ten frames later, and nothing else is.
        std::multiset<long> expected_releases;
        for (const Line& l : lines)
            if (l.button != "NONE") expected_releases.insert(l.frame + 10);
        const std::vector<long> releases = frames_of(lines, "NONE");
        EXPECT_EQ(std::multiset<long>(releases.begin(), releases.end()), expected_releases);

        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i - 1].frame, lines[i].frame);
        EXPECT_EQ(lines.back().button, "NONE");
        // The last of the 13 confirmations comes 12 steps after the first, and its release 10
        // frames later: 1660 + 1800 + 10 = 3470 for stadium 1.
        EXPECT_EQ(lines.back().frame, c.first_confirm + 150 * 12 + 10);
    }
}

TEST(MenuScript, CountOnlyBoundsTheStadium) {
    EXPECT_EQ(menu_script(5, 8), menu_script(5, 32));
    EXPECT_EQ(menu_script(Json(7), Json(8)), menu_script(7, 20));
}

TEST(MenuScript, RefusesStadiumsOutsideTheSlots) {
    const std::vector<std::pair<Json, Json>> cases = {
        {0, 7},        {0, 33},  {-1, 8},   {8, 8},          {32, 32},
        {true, 8},     {0, true}, {1.0, 8}, {1, 8.0},        {"1", 8},
        {1, nullptr},  {1, "8"}, {nullptr, 8}, {Json::array(), 8},
    };
    // The count has to be an integer from 8 to 32 and the stadium an integer from 0 to count - 1,
    // so 8 of 8 is already one too many. Booleans, 1.0 and "1" are not converted, and every
    // refusal has the same message.
    for (const auto& [id, count] : cases) {
        SCOPED_TRACE(id.dump() + " of " + count.dump());
        try {
            menu_script(id, count);
            ADD_FAILURE() << "accepted";
        } catch (const kavra::Error& e) {
            // The literal is split because a hex escape takes in all the hex digits after it and
            // would swallow the 32.
            EXPECT_STREQ(e.what(), "Choose a stadium within this pack's 8\xE2\x80\x93" "32 slots");
        }
    }
}
