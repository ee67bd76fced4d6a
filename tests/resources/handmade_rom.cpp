// SPDX-License-Identifier: GPL-3.0-or-later
#include "handmade_rom.hpp"
#include "base/error.hpp"

#include <algorithm>

namespace kavra::test {

// Builds test input by running the reader's formats backwards: raw bytes become literal commands,
// gain a two-byte header and are copied into an image at the offset of a bus address. The list
// builders emit little-endian records that a caller places with put. The header length counts its
// own two bytes, so a stream can hold at most 0x7FFD.
Bytes packed(const Bytes& stream, bool interleaved) {
    const std::size_t total = stream.size() + 2;
    Bytes out{static_cast<std::uint8_t>(total & 0xFF), static_cast<std::uint8_t>(((total >> 8) & 0x7F) | (interleaved ? 0x80 : 0))};
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

Bytes literal_stream(const Bytes& data) {
    Bytes out;
    // A literal command has five bits for its count, so 40 bytes become 0x9F with 31 bytes, then
    // 0x89 with 9.
    for (std::size_t i = 0; i < data.size(); i += 31) {
        const std::size_t n = std::min<std::size_t>(31, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(0x80 | n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i), data.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    // The decoder refuses a header with no command after it, so empty data becomes a run of zero
    // bytes.
    if (out.empty()) out.push_back(0x80);
    return out;
}

void HandmadeRom::word(std::uint32_t bus, std::uint16_t value) {
    put(bus, {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)});
}

// The bytes must fit between that offset and the image end; the image never grows.
void HandmadeRom::put(std::uint32_t bus, const Bytes& bytes) {
    const std::size_t at = resources::_offset(bus);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

std::uint32_t HandmadeRom::resource(std::uint32_t bus, const Bytes& data, bool interleaved) {
    put(bus, packed(literal_stream(data), interleaved));
    return bus;
}

namespace {
void append(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}
}  // namespace

Bytes wram_list(const std::vector<WramRecord>& records, std::uint16_t type, bool terminated) {
    Bytes out;
    append(out, type, 2);
    for (const auto& r : records) {
        append(out, r.destination, 3);
        append(out, r.source, 3);
    }
    if (terminated) append(out, 0xFFFF, 2);
    return out;
}

Bytes graphics_list(const std::vector<Upload>& uploads, std::uint16_t type, bool terminated) {
    Bytes out;
    append(out, type, 2);
    for (const auto& u : uploads) {
        append(out, u.destination, 2);
        append(out, u.source, 3);
    }
    // This end marker is one byte, while the WRAM list ends with two.
    if (terminated) out.push_back(0xFF);
    return out;
}

Bytes counting(std::size_t count, std::uint8_t first) {
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

}  // namespace kavra::test
