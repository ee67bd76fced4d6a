// SPDX-License-Identifier: GPL-3.0-or-later
// The cartridge's own letter test says what Qt's Unicode tables say, for every
// character up to the end of Latin Extended-B.
#include "cartridge/cartridge.hpp"

#include <QChar>

#include <gtest/gtest.h>

namespace kavra::cartridge {
namespace {

TEST(NameLetters, AgreeWithQtUpToLatinExtendedB) {
    int letters = 0;
    for (char32_t c = 0; c <= 0x24F; ++c) {
        const bool qt = QChar(static_cast<char16_t>(c)).isLetter();
        EXPECT_EQ(is_name_letter(c), qt) << "U+" << std::hex << static_cast<unsigned>(c);
        letters += qt;
    }
    // 52 ASCII letters, three more in Latin-1's signs, 62 of its letters and the 336 of the extensions.
    EXPECT_EQ(letters, 52 + 3 + 62 + 336);
}

}  // namespace
}  // namespace kavra::cartridge
