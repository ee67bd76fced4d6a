// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod render against the synthetic cartridge.
#include "geometry/artwork_preview.hpp"

#include "base/json.hpp"
#include "image/decode.hpp"
#include "profile/stadium_profile.hpp"
#include "roster_builder.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavra::geometry {
using namespace kavra::resources;
namespace {

// Runs the kavra-mod program as a separate process and checks its image, exit status and messages.
// The suite writes one cartridge and one pack into a shared temporary directory, and the tests
// pass different options to render. Drawn images are compared with what preview_artwork_scene
// returns in this process for the same cartridge.
class RenderCommand : public ::testing::Test {
protected:
    // Runs once for the suite. The order of the stadiums matters, since --stadium counts positions
    // in the pack and not stadium ids: 0 is shortened to 1536, 1 has no profile, and 2 has a
    // length that is refused.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        const Bytes image = synthetic::build_image();
        test::write_file(*dir_ / "cart.sfc", std::string(image.begin(), image.end()));
        Json pack = {{"name", "render"}, {"stadiums", Json::array()}};
        Json shortened = profile::template_profile(0);
        shortened["geometry"]["length_units"] = 1536;
        pack["stadiums"].push_back({{"stadium_id", 8}, {"name", "Short"}, {"stadium_profile", shortened}});
        pack["stadiums"].push_back({{"stadium_id", 13}, {"name", "Stock"}});
        Json too_long = profile::template_profile(0);
        too_long["geometry"]["length_units"] = 1537;
        pack["stadiums"].push_back({{"stadium_id", 9}, {"name", "Odd"}, {"stadium_profile", too_long}});
        test::write_file(*dir_ / "pack.json", dump_json(pack, 2, true));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    // Returns the exit status and collects the printed text. All calls write the same out.png, so
    // a test must read the image before it renders again.
    static int render(const std::string& arguments, std::string* output) {
        const std::string command = "\"" + (test::bin_dir() / "kavra-mod").string() + "\" render \"" +
                                    (*dir_ / "cart.sfc").string() + "\" \"" + (*dir_ / "pack.json").string() + "\" " +
                                    arguments + " -o \"" + (*dir_ / "out.png").string() + "\"";
        return test::run_command(command, output);
    }

    static Bytes cartridge() {
        const std::string bytes = test::read_file(*dir_ / "cart.sfc");
        return Bytes(bytes.begin(), bytes.end());
    }

    static test::TempDir* dir_;
};

// Owned by the suite: created in SetUpTestSuite, deleted and reset in TearDownTestSuite.
test::TempDir* RenderCommand::dir_ = nullptr;

TEST_F(RenderCommand, DrawsWhatThePreviewDraws) {
    struct Case {
        std::string arguments;
        Json profile;
        LayerChoice layer;
        std::optional<Region> region;
    };
    Json shortened = profile::template_profile(0);
    shortened["geometry"]["length_units"] = 1536;
    // Options count layers from 1 and the library from 0, so bg1 is layer 0 and bg2 is layer 1;
    // without --layer both are combined. The named regions depend on the pitch, so they are
    // computed from the length and width of the profile in use.
    const Case cases[] = {
        {"--stadium 0 --region -8,300,40,24", shortened, std::nullopt, Region{-8, 300, 40, 24}},
        // No profile: the stock ground of stadium id 13 modulo 8.
        {"--stadium 1 --layer bg2 --region camera", profile::template_profile(5), 1,
         preview_region(RegionChoice::initial_camera, 1920, 576)},
        {"--stadium 0 --layer bg1 --region right-goal", shortened, 0, preview_region(RegionChoice::right_goal, 1536, 576)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string output;
        ASSERT_EQ(render(c.arguments, &output), 0) << output;
        const Raster written = image::decode_file(*dir_ / "out.png");
        // Decoded pixels are compared, so the way the PNG is compressed does not matter.
        EXPECT_EQ(written, preview_artwork_scene(cartridge(), c.profile, nullptr, c.layer, c.region));
    }
}

// Requests that parse but cannot be met exit with 1, and an unknown layer name exits with 2 and
// the usage text. The message only has to occur somewhere in the output.
TEST_F(RenderCommand, RefusalsPrintTheirMessage) {
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--stadium 2", 1, "stadiums.2.stadium_profile.geometry.length_units: Use a multiple of 32 between 1536 and 1792"},
        {"--stadium 0 --region 0,0,0,5", 1, "Preview region must have positive integer dimensions"},
        {"--stadium 0 --region 1.5,0,4,4", 1, "Preview region must have positive integer dimensions"},
        {"--stadium 0 --region 1,2,3", 1, "Preview region must have positive integer dimensions"},
        {"--stadium 3", 1, "The pack has no stadium 3"},
        {"--stadium 0 --layer bg3", 2, "usage: kavra-mod render"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string output;
        EXPECT_EQ(render(c.arguments, &output), c.status);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace kavra::geometry
