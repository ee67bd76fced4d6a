// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small hand-made cartridge images for the stadium resource readers.
#include "resources/stadium_resources.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kavra::test {

using Bytes = std::vector<std::uint8_t>;

// A compressed resource: header word (length, interleaved flag) and `stream`.
Bytes packed(const Bytes& stream, bool interleaved = false);
// `data` as literal runs only.
Bytes literal_stream(const Bytes& data);

class HandmadeRom {
public:
    explicit HandmadeRom(std::size_t size) : image(size, 0) {}

    void word(std::uint32_t bus, std::uint16_t value);
    void put(std::uint32_t bus, const Bytes& bytes);
    // A resource of literal runs at `bus`; returns `bus`.
    std::uint32_t resource(std::uint32_t bus, const Bytes& data, bool interleaved = false);

    Bytes image;
};

// Descriptor list builders.
struct WramRecord {
    std::uint32_t destination;
    std::uint32_t source;  // bit 22 marks a byte map
};
Bytes wram_list(const std::vector<WramRecord>& records, std::uint16_t type = 1, bool terminated = true);

struct Upload {
    std::uint16_t destination;  // VRAM word address
    std::uint32_t source;
};
Bytes graphics_list(const std::vector<Upload>& uploads, std::uint16_t type = 0, bool terminated = true);

// 0, 1, 2, ... (count bytes, wrapping at 256) plus `first`.
Bytes counting(std::size_t count, std::uint8_t first = 0);

}  // namespace kavra::test
