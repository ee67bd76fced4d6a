// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points the knowledge module at a data folder for one test and starts its
// cache afresh; everything is put back when the test ends.
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace kavra::test {

class RepoTest : public ::testing::Test {
protected:
    void SetUp() override { knowledge::_reset_cache_for_tests(); }
    void TearDown() override {
        knowledge::_set_data_dir_for_tests(std::nullopt);
        knowledge::_set_packaged_for_tests(std::nullopt);
        knowledge::_reset_cache_for_tests();
    }
    // A copy of the fixture port tree under a temporary folder, with an empty
    // data folder "mod_studio" inside it (so the tree is found above it).
    std::filesystem::path copy_port_tree() {
        const auto root = temp_ / "port";
        std::filesystem::copy(fixture("port"), root, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root / "mod_studio");
        return root;
    }
    TempDir temp_;
};

}  // namespace kavra::test
