// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged cartridge images: the decompressor and both stadium readers return
// or refuse with kavra::Error, never another exception, a crash, a read past
// the image or an endless loop.
#include "base/error.hpp"
#include "base/text.hpp"
#include "handmade_rom.hpp"
#include "listed_stadiums.hpp"
#include "test_support.hpp"
#include "stadium_resources_builder.hpp"

#include "damage_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <typeinfo>

namespace kavra {
using kavra::test::returns_or_refuses;

namespace {

using resources::_decompress;
using resources::_offset;
using resources::read_preview_resources;
using resources::read_template;
using test::Bytes;

// Bytes of the tables, descriptor lists and palette records of the listed
// stadium image (everything below the resources that is not zero), and their
// neighbours.
const std::vector<std::size_t>& table_bytes() {
    static const std::vector<std::size_t> bytes = [] {
        const Bytes& image = test::listed_stadiums().image;
        std::vector<std::size_t> found;
        for (std::size_t at = 0; at < 0x100000; ++at)
            if (image[at] != 0)
                for (std::size_t near = at > 2 ? at - 2 : 0; near <= at + 2; ++near) found.push_back(near);
        return found;
    }();
    return bytes;
}

std::size_t resource_length(const Bytes& image, std::uint32_t address) {
    const std::size_t at = _offset(address);
    return (image[at] | (image[at + 1] << 8)) & 0x7FFF;
}

std::uint8_t damaged(std::mt19937& random, std::uint8_t old) {
    const std::uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80, 0xFE, static_cast<std::uint8_t>(old ^ (1u << (random() % 8))),
                                   static_cast<std::uint8_t>(random())};
    return values[random() % std::size(values)];
}

TEST(DamagedStadiumResources, MutatedTablesListsAndResourcesReadOrRefuse) {
    const test::ListedStadiums& intact = test::listed_stadiums();
    std::mt19937 random(917);
    Bytes image = intact.image;
    for (int round = 0; round < 240; ++round) {
        std::string what = "round " + std::to_string(round) + ":";
        std::vector<std::pair<std::size_t, std::uint8_t>> undo;
        const int damages = 1 + static_cast<int>(random() % 4);
        for (int d = 0; d < damages; ++d) {
            std::size_t at;
            if (random() % 2 == 0) {
                at = table_bytes()[random() % table_bytes().size()];
            } else {
                // Inside one resource, its header more often than its commands.
                const auto& resource = intact.placed[random() % intact.placed.size()];
                const std::size_t length = resource_length(intact.image, resource.address);
                at = _offset(resource.address) + (random() % 3 == 0 ? random() % 2 : random() % length);
            }
            undo.emplace_back(at, image[at]);
            image[at] = damaged(random, image[at]);
            what += format(" [0x%zX]=0x%02X", at, image[at]);
        }
        const int layout = static_cast<int>(random() % 8);
        what += " layout " + std::to_string(layout);
        returns_or_refuses(what + ", template", [&] { read_template(image, layout); });
        returns_or_refuses(what + ", preview", [&] { read_preview_resources(image, layout); });
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) image[it->first] = it->second;
    }
}

TEST(DamagedStadiumResources, TruncatedImagesReadOrRefuse) {
    const test::ListedStadiums& intact = test::listed_stadiums();
    std::mt19937 random(4242);
    for (int round = 0; round < 60; ++round) {
        // Cuts inside the tables, inside the lists and inside the resources.
        const std::size_t limits[] = {0x10000, 0x18000, intact.image.size()};
        const std::size_t keep = random() % limits[random() % std::size(limits)];
        const Bytes image(intact.image.begin(), intact.image.begin() + static_cast<std::ptrdiff_t>(keep));
        const int layout = static_cast<int>(random() % 8);
        const std::string what = "cut to " + std::to_string(keep) + ", layout " + std::to_string(layout);
        returns_or_refuses(what + ", template", [&] { read_template(image, layout); });
        returns_or_refuses(what + ", preview", [&] { read_preview_resources(image, layout); });
    }
}

TEST(DamagedStadiumResources, RandomCommandStreamsDecodeOrRefuse) {
    std::mt19937 random(31337);
    for (int round = 0; round < 3000; ++round) {
        // A header claiming some length (sometimes past the end), then noise.
        const std::size_t size = 2 + random() % 300;
        Bytes image(size);
        for (auto& b : image) b = static_cast<std::uint8_t>(random());
        const std::uint16_t claimed = static_cast<std::uint16_t>(random() % 3 == 0 ? random() : random() % (size + 4));
        image[0] = claimed & 0xFF;
        image[1] = claimed >> 8;
        const std::size_t maximum = random() % 2 == 0 ? resources::RESOURCE_MAXIMUM : random() % 600;
        returns_or_refuses("stream " + std::to_string(round), [&] {
            const auto out = _decompress(image, 0x808000, maximum);
            EXPECT_LE(out.data.size(), maximum);
        });
    }
}

TEST(DamagedStadiumResources, ResourceAddressesAtTheImageEnd) {
    // Resources whose header or stream runs into the end of the image.
    const struct {
        Bytes tail;  // the last bytes of a 64 KiB image, where the resource starts
        const char* message;
    } cases[] = {
        {{}, "Compressed resource lies outside the cartridge"},
        {{0x03}, "Compressed resource lies outside the cartridge"},
        {{0x03, 0x00}, "Invalid compressed resource extent"},
        {{0x04, 0x00, 0x81}, "Invalid compressed resource extent"},
        {{0x04, 0x80, 0x81, 0x07}, "(no error)"},
        {{0xFF, 0x7F, 0x00}, "Invalid compressed resource extent"},
    };
    for (const auto& c : cases) {
        Bytes image(0x10000 - 8, 0);
        image.insert(image.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(test::message_of([&] { _decompress(image, 0x81FFF8); }), c.message) << c.tail.size();
    }
}

}  // namespace
}  // namespace kavra
