// SPDX-License-Identifier: GPL-3.0-or-later
// The checker reads packs past the size the editor opens, and refuses FIFOs
// and devices as unreadable without waiting on them.
#include "checker_cases.hpp"

#include "base/bounded_read.hpp"
#include "test_support.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kavra::checker {
namespace {

using testing::FixedFormations;

TEST(CheckerFiles, APackPastTheEditorsLimitIsStillChecked) {
    FixedFormations formations({"4-4-2"});
    kavra::test::TempDir dir;
    const std::string pack = R"({"name": "N", "teams": [{"team_id": 1, "formation": "5-5-0"}]})";
    kavra::test::write_file(dir / "big.json", pack + std::string(read_limit::PACK.bytes + 1 - pack.size(), '\n'));
    Report report;
    validate(dir / "big.json", report);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("5-5-0"), std::string::npos) << report.errors[0];
}

#ifndef _WIN32
TEST(CheckerFiles, FifosAndDevicesCannotBeRead) {
    kavra::test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    for (const char* name : {"fifo.json", "zero.json"}) {
        Report report;
        validate(dir / name, report);
        EXPECT_EQ(report.errors, testing::Texts{(dir / name).string() + ": cannot be read: not a regular file"});
    }
}
#endif

}  // namespace
}  // namespace kavra::checker
