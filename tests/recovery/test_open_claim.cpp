// SPDX-License-Identifier: GPL-3.0-or-later
// Which editor has a pack open: one claim per pack file, named by its holder,
// gone with the holder however it ends.
#include "base/platform_process.hpp"
#include "recovery/open_claim.hpp"

#include "recovery/recovery.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kavra::recovery {
namespace {

namespace fs = std::filesystem;
using Outcome = OpenClaim::Outcome;

struct OpenClaimTest : ::testing::Test {
    kavra::test::TempDir dir;
    fs::path folder = dir / "data" / "recovery";
    fs::path pack = dir / "cup.json";
    OpenClaimTest() { kavra::test::write_file(pack, "{}"); }
};

TEST_F(OpenClaimTest, OneEditorHoldsAPackAndNamesItselfUntilItLetsGo) {
    OpenClaim::Result first = OpenClaim::try_claim(folder, pack);
    ASSERT_EQ(first.outcome, Outcome::claimed);
    ASSERT_TRUE(first.claim);
#ifndef _WIN32
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);  // Windows: the profile's own access list
#endif
    EXPECT_EQ(claim_holder(folder, pack), std::optional<long long>(kavra::process_id()));

    // The same file by another spelling is the same pack; another file is not.
    const OpenClaim::Result second = OpenClaim::try_claim(folder, dir / "." / "cup.json");
    EXPECT_EQ(second.outcome, Outcome::held_elsewhere);
    EXPECT_FALSE(second.claim);
    kavra::test::write_file(dir / "other.json", "{}");
    EXPECT_EQ(OpenClaim::try_claim(folder, dir / "other.json").outcome, Outcome::claimed);

    // A request to come forward is taken once.
    EXPECT_FALSE(first.claim->take_request());
    ask_holder_forward(folder, pack);
    EXPECT_TRUE(first.claim->take_request());
    EXPECT_FALSE(first.claim->take_request());

    // Pruning leaves a held claim alone.
    Store store{folder};
    store.prune();
    EXPECT_EQ(OpenClaim::try_claim(folder, pack).outcome, Outcome::held_elsewhere);

    first.claim.reset();
    EXPECT_FALSE(claim_holder(folder, pack));
    EXPECT_EQ(OpenClaim::try_claim(folder, pack).outcome, Outcome::claimed);
    for (const auto& entry : fs::directory_iterator(folder)) ADD_FAILURE() << "left behind: " << entry.path();
}

#ifndef _WIN32
// (A child holding the claim is made with fork, which Windows has not.)
TEST_F(OpenClaimTest, AClaimEndsWithItsProcess) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        OpenClaim::Result held = OpenClaim::try_claim(folder, pack);
        if (held.outcome == Outcome::claimed) (void)!::write(ready[1], "c", 1);
        for (;;) ::pause();  // until killed, holding the pack
    }
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1) << "the child claimed the pack";
    ::close(ready[0]);
    EXPECT_EQ(OpenClaim::try_claim(folder, pack).outcome, Outcome::held_elsewhere);
    EXPECT_EQ(claim_holder(folder, pack), std::optional<long long>(holder));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Killed: its lock went with it; the file naming it is stale and is rewritten.
    const OpenClaim::Result after = OpenClaim::try_claim(folder, pack);
    EXPECT_EQ(after.outcome, Outcome::claimed);
    EXPECT_EQ(claim_holder(folder, pack), std::optional<long long>(kavra::process_id()));
}
#endif

TEST_F(OpenClaimTest, AFolderThatCannotBeUsedTellsNothing) {
    kavra::test::write_file(dir / "data" / "recovery", "a file where the folder would be");
    const OpenClaim::Result result = OpenClaim::try_claim(folder, pack);
    EXPECT_EQ(result.outcome, Outcome::unavailable);
    EXPECT_FALSE(result.claim);
}

}  // namespace
}  // namespace kavra::recovery
