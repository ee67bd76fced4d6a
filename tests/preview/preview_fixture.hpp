// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the preview tests: a small knowledge record of invented
// formations and a captures folder of the test's own.
#include "image/decode.hpp"
#include "knowledge/repo_testing.hpp"
#include "preview/preview.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kavra::preview::testing {

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        knowledge::_set_packaged_for_tests(true);
        knowledge::_set_data_dir_for_tests(kavra::test::fixture("preview"));
        knowledge::_reset_cache_for_tests();
        use_assets_dir(captures.path());
    }
    void TearDown() override {
        knowledge::_set_data_dir_for_tests(std::nullopt);
        knowledge::_set_packaged_for_tests(std::nullopt);
        knowledge::_reset_cache_for_tests();
    }
    // A solid picture written into the captures folder.
    void write_capture(const std::string& folder, const std::string& name, int w, int h,
                       const std::function<Rgba(int, int)>& colour) {
        std::filesystem::create_directories(captures.path() / folder);
        Raster picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.set_pixel(x, y, colour(x, y));
        image::write_png(captures.path() / folder / name, picture);
    }
    kavra::test::TempDir captures;
};

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// The smallest box holding every pixel of `colour`.
inline Box box_of(const Raster& image, Rgba colour) {
    Box box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

inline bool same_region(const Raster& a, const Raster& b, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) return false;
    return true;
}

}  // namespace kavra::preview::testing
