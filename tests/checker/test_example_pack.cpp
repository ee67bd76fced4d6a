// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled example pack stays loadable and clean.
#include "checker_cases.hpp"

#include "knowledge/repo.hpp"
#include "pack/model.hpp"
#include "test_support.hpp"

namespace kavra::checker {
namespace {

TEST(ExamplePack, LoadsAndDrawsNoFindings) {
    const auto folder = kavra::test::source_dir() / "assets" / "examples";
    const Json pack = pack::load(folder / "example_pack.json");
    testing::FixedFormations formations(knowledge::formation_names());
    Report report;
    validate_data(pack, report, folder, "example_pack.json");
    testing::expect_findings(report, {}, {});
    EXPECT_TRUE(report.diagnostics.empty());
}

}  // namespace
}  // namespace kavra::checker
