// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project's own picture type: 8-bit RGBA, rows top to bottom. It knows
// no picture format: decoding, encoding and Qt's QImage live in image/.
#include <cstdint>
#include <vector>

namespace kavra {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba pixel(int x, int y) const {
        const std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set_pixel(int x, int y, Rgba c) {
        std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void fill(Rgba c);

    std::uint8_t* data() { return data_.data(); }
    const std::uint8_t* data() const { return data_.data(); }
    const std::vector<std::uint8_t>& bytes() const { return data_; }

    friend bool operator==(const Raster&, const Raster&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace kavra
