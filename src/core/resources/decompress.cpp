// SPDX-License-Identifier: GPL-3.0-or-later
// The game's resource compression: a 16-bit header (length, interleaved flag)
// followed by a command stream decoded through a 1 KiB ring window.
#include "resources/cartridge_words.hpp"

#include <array>

namespace kavra::resources {

// Maps bus addresses to image positions and unpacks the resource stored there. _decompress bounds
// the command stream by the header's length and hands it to a Decoder, whose run loop passes each
// command byte to command(). All output goes through emit, which keeps the ring window in step
// with it. Interleaving is only reported, so the caller applies deinterleave.
std::size_t _offset(std::uint32_t address) {
    return static_cast<std::size_t>((address >> 16) & 0x7F) * 32768 + (address & 0x7FFF);
}

namespace {

constexpr std::size_t WINDOW = 1024;
// The stored 10-bit positions number the ring so that the first emitted byte sits here.
constexpr std::size_t FIRST_POSITION = 991;

class Decoder {
public:
    Decoder(CartridgeView image, std::size_t position, std::size_t end, std::size_t maximum)
        : image_(image), position_(position), end_(end), maximum_(maximum) {}

    Bytes run() {
        while (position_ < end_) command(next());
        return std::move(output_);
    }

private:
    std::uint8_t next() {
        if (position_ >= end_) throw Error("Truncated compressed command");
        return image_[position_++];
    }

    void emit(std::uint8_t value) {
        if (output_.size() >= maximum_) throw Error("Decompressed resource exceeds its allocation");
        output_.push_back(value);
        window_[cursor_] = value;
        cursor_ = (cursor_ + 1) % WINDOW;
    }

    void command(std::uint8_t c) {
        if (c < 0x80) {
            const std::size_t p = (static_cast<std::size_t>(c & 3) << 8) | next();
            // Position 991 maps to ring index 0, the first byte emitted, and position 0 maps to
            // 33. Adding WINDOW first keeps the unsigned subtraction from wrapping.
            std::size_t source = (p + WINDOW - FIRST_POSITION) % WINDOW;
            for (int n = (c >> 2) + 2; n > 0; --n) {
                // Copying byte by byte matters: when source runs into the cursor, the command
                // repeats bytes it has just emitted. Ring cells not yet written read as zero.
                emit(window_[source]);
                source = (source + 1) % WINDOW;
            }
        } else if (c < 0xA0) {
            // Literal runs have no +2, so 0x80 emits nothing.
            for (int n = c & 0x1F; n > 0; --n) emit(next());
        } else if (c < 0xC0) {
            for (int n = (c & 0x1F) + 2; n > 0; --n) {
                const std::uint8_t value = next();
                emit(0x00);
                emit(value);
            }
        } else if (c < 0xE0) {
            const std::uint8_t value = next();
            for (int n = (c & 0x1F) + 2; n > 0; --n) emit(value);
        } else if (c < 0xFF) {
            for (int n = (c & 0x1F) + 2; n > 0; --n) emit(0x00);
        } else {
            // The count takes its own byte, giving 2 to 257 zeros; the shorter form above stops at
            // 32.
            for (int n = next() + 2; n > 0; --n) emit(0x00);
        }
    }

    CartridgeView image_;
    std::size_t position_;
    std::size_t end_;
    std::size_t maximum_;
    Bytes output_;
    std::array<std::uint8_t, WINDOW> window_{};
    std::size_t cursor_ = 0;
};

}  // namespace

Decompressed _decompress(CartridgeView image, std::uint32_t address, std::size_t maximum) {
    const std::size_t start = _offset(address);
    const std::uint16_t header = word_at(image, start, "Compressed resource lies outside the cartridge");
    // The length counts the two header bytes, so 3 is the smallest accepted: one command byte.
    const std::size_t end = start + (header & 0x7FFF);
    if (end > image.size() || end <= start + 2) throw Error("Invalid compressed resource extent");
    return {Decoder(image, start + 2, end, maximum).run(), (header & 0x8000) != 0};
}

Bytes deinterleave(std::span<const std::uint8_t> data) {
    Bytes out(data.size());
    // A tail shorter than 16 bytes is left as zeros.
    for (std::size_t group = 0; group + 16 <= data.size(); group += 16) {
        for (std::size_t i = 0; i < 8; ++i) {
            out[group + 2 * i] = data[group + i];
            out[group + 2 * i + 1] = data[group + 8 + i];
        }
    }
    return out;
}

}  // namespace kavra::resources
