// SPDX-License-Identifier: GPL-3.0-or-later
// Greedy encoder for the game's resource compression. At each position it
// takes the command that saves the most bytes; bytes no command saves on
// gather into literal runs.
#include "compressor.hpp"

#include <algorithm>
#include <stdexcept>

namespace kavra::synthetic {

namespace {

// Turns a byte block into a command stream behind a 2-byte header; compress checks the sizes and
// Encoder does the work in one pass. Encoder keeps the data behind 1024 zeros in one vector, so a
// copy can reach into the ring's starting contents by plain indexing. choose compares the commands
// and write emits the winner, while literals wait in pending_literal_ and must be flushed before
// another command goes out. Positions are indexed only after they are encoded, so longest_copy
// finds earlier ones only. An Encoder serves for a single run.
constexpr std::size_t WINDOW = 1024;
constexpr std::size_t FIRST_POSITION = 991;  // ring position of the first emitted byte
// The length field has five bits and counts from 2, so the longest copy is 31 + 2 = 33 bytes.
constexpr std::size_t COPY_MAX = 33;
constexpr std::size_t LITERAL_MAX = 31;
// One less than the other five-bit lengths allow: 32 zeros give 0xE0 | 30 = 0xFE, and 33 would
// give 0xFF, which marks the long form. That form stores length - 2 in a whole byte, hence 257.
constexpr std::size_t SHORT_ZERO_MAX = 32;
constexpr std::size_t LONG_ZERO_MAX = 257;
constexpr std::size_t FILL_MAX = 33;
constexpr std::size_t PAIRS_MAX = 33;
// Caps the candidates tried at each position; a higher number may find longer copies but costs
// time.
constexpr int CHAIN_STEPS = 24;
constexpr std::size_t KEYS = 4096;  // hash of the next two bytes

struct Choice {
    enum Kind { none, copy, zero_fill, byte_fill, zero_pairs } kind = none;
    std::size_t covered = 0;  // output bytes produced
    std::size_t cost = 0;     // command bytes spent
    std::size_t distance = 0;
    long saving() const { return static_cast<long>(covered) - static_cast<long>(cost); }
};

class Encoder {
public:
    explicit Encoder(std::span<const std::uint8_t> data) : history_(WINDOW, 0), heads_(KEYS, -1) {
        // The ring starts as 1024 zero bytes; they come before the data.
        history_.insert(history_.end(), data.begin(), data.end());
        previous_.assign(history_.size(), -1);
        // The zeros are indexed too, so data can copy from them. Position 1023 takes the first
        // data byte into its key, so the data must already be in place.
        for (std::size_t p = 0; p < WINDOW; ++p) remember(p);
    }

    std::vector<std::uint8_t> run() {
        std::size_t at = WINDOW;
        while (at < history_.size()) {
            const Choice best = choose(at);
            // A two-byte copy costs two bytes and saves nothing, so its first byte goes out as a
            // literal as well.
            if (best.saving() <= 0) {
                pending_literal_.push_back(history_[at]);
                if (pending_literal_.size() == LITERAL_MAX) flush_literal();
                remember(at);
                ++at;
                continue;
            }
            flush_literal();
            write(best, at);
            // Positions inside the command are indexed too, so later copies can start in its
            // middle.
            for (std::size_t i = 0; i < best.covered; ++i) remember(at + i);
            at += best.covered;
        }
        flush_literal();
        if (history_.size() == WINDOW) stream_.push_back(0x80);  // an empty resource still needs a command
        return std::move(stream_);
    }

private:
    std::size_t run_of(std::size_t at, std::uint8_t value, std::size_t limit) const {
        std::size_t n = 0;
        while (at + n < history_.size() && n < limit && history_[at + n] == value) ++n;
        return n;
    }

    // Counts pairs whose first byte is 0; the second may be anything, and a lone last byte makes
    // no pair.
    std::size_t pairs_at(std::size_t at) const {
        std::size_t n = 0;
        while (n < PAIRS_MAX && at + 2 * n + 1 < history_.size() && history_[at + 2 * n] == 0) ++n;
        return n;
    }

    // Walks the positions with the same key from newest to oldest. Different byte pairs can share
    // a key, so the bytes themselves are compared, and only a strictly longer match replaces a
    // nearer one.
    Choice longest_copy(std::size_t at) const {
        Choice best;
        if (at + 1 >= history_.size()) return best;
        const std::size_t limit = std::min(COPY_MAX, history_.size() - at);
        int candidate = heads_[key(at)];
        for (int steps = 0; candidate >= 0 && steps < CHAIN_STEPS; ++steps) {
            const std::size_t from = static_cast<std::size_t>(candidate);
            // Positions along a chain only get older, so the first one out of reach ends the
            // search.
            if (at - from > WINDOW) break;
            // The comparison may run past the current position, so a copy can overlap its own
            // output: after one 7, four more 7s match at distance 1.
            std::size_t n = 0;
            while (n < limit && history_[from + n] == history_[at + n]) ++n;
            if (n >= 2 && n > best.covered) best = {Choice::copy, n, 2, at - from};
            if (n == limit) break;
            candidate = previous_[from];
        }
        return best;
    }

    Choice choose(std::size_t at) const {
        Choice best = longest_copy(at);
        const auto consider = [&best](Choice c) {
            if (c.covered >= 2 && c.saving() > best.saving()) best = c;
        };
        const std::size_t zeros = run_of(at, 0, LONG_ZERO_MAX);
        consider({Choice::zero_fill, zeros, zeros > SHORT_ZERO_MAX ? 2u : 1u, 0});
        consider({Choice::byte_fill, run_of(at, history_[at], FILL_MAX), 2, 0});
        const std::size_t pairs = pairs_at(at);
        // One command byte plus the second byte of each pair: 5 pairs cover 10 bytes for 6.
        consider({Choice::zero_pairs, 2 * pairs, pairs + 1, 0});
        return best;
    }

    void write(const Choice& c, std::size_t at) {
        switch (c.kind) {
        case Choice::copy: {
            // The copy reads ring position p; the ring index of a byte `distance` back.
            const std::size_t ring = (at - c.distance) % WINDOW;
            // Index 1024, the first data byte, has ring index 0 and p = 991; index 1057 has ring
            // index 33 and p = 1024 % 1024 = 0.
            const std::size_t p = (ring + FIRST_POSITION) % WINDOW;
            // The length takes bits 2 to 6 and the top of p bits 0 and 1, so bit 7 stays clear;
            // the other commands all set it.
            stream_.push_back(static_cast<std::uint8_t>(((c.covered - 2) << 2) | (p >> 8)));
            stream_.push_back(static_cast<std::uint8_t>(p & 0xFF));
            break;
        }
        case Choice::zero_fill:
            if (c.covered > SHORT_ZERO_MAX) {
                stream_.push_back(0xFF);
                stream_.push_back(static_cast<std::uint8_t>(c.covered - 2));
            } else {
                stream_.push_back(static_cast<std::uint8_t>(0xE0 | (c.covered - 2)));
            }
            break;
        case Choice::byte_fill:
            stream_.push_back(static_cast<std::uint8_t>(0xC0 | (c.covered - 2)));
            stream_.push_back(history_[at]);
            break;
        case Choice::zero_pairs:
            stream_.push_back(static_cast<std::uint8_t>(0xA0 | (c.covered / 2 - 2)));
            for (std::size_t i = 0; i < c.covered; i += 2) stream_.push_back(history_[at + i + 1]);
            break;
        case Choice::none:
            break;
        }
    }

    void flush_literal() {
        if (pending_literal_.empty()) return;
        stream_.push_back(static_cast<std::uint8_t>(0x80 | pending_literal_.size()));
        stream_.insert(stream_.end(), pending_literal_.begin(), pending_literal_.end());
        pending_literal_.clear();
    }

    std::size_t key(std::size_t at) const {
        const std::uint8_t next = at + 1 < history_.size() ? history_[at + 1] : 0;
        // The bytes 0x12 0x34 give 0x120 ^ 0x34 = 0x114.
        return ((static_cast<std::size_t>(history_[at]) << 4) ^ next) % KEYS;
    }

    void remember(std::size_t at) {
        const std::size_t k = key(at);
        // The old head must be saved before the next line replaces it, or the rest of the chain is
        // lost.
        previous_[at] = heads_[k];
        heads_[k] = static_cast<int>(at);
    }

    std::vector<std::uint8_t> history_;
    std::vector<int> heads_;  // latest position of each key
    std::vector<int> previous_;
    std::vector<std::uint8_t> pending_literal_;
    std::vector<std::uint8_t> stream_;
};

}  // namespace

std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data, bool interleaved) {
    if (data.size() > 65536) throw std::length_error("resource too large to compress");
    const std::vector<std::uint8_t> stream = Encoder(data).run();
    const std::size_t total = stream.size() + 2;
    // Bit 15 carries the interleaved flag, which leaves 15 bits for the total, header included.
    // Empty data gives the bytes 03 00 80.
    if (total > 0x7FFF) throw std::length_error("compressed resource exceeds 32 KiB");
    const std::uint16_t header = static_cast<std::uint16_t>(total | (interleaved ? 0x8000 : 0));
    std::vector<std::uint8_t> out(total);
    out[0] = static_cast<std::uint8_t>(header & 0xFF);
    out[1] = static_cast<std::uint8_t>(header >> 8);
    std::copy(stream.begin(), stream.end(), out.begin() + 2);
    return out;
}

}  // namespace kavra::synthetic
