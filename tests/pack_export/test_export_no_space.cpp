// SPDX-License-Identifier: GPL-3.0-or-later
// An export that runs out of room says so, naming the folder the user chose,
// never the hidden staging folder it was writing, and leaves nothing behind.
// The room runs out for real: the process may write files of at most a few
// KiB (RLIMIT_FSIZE, lowered for the test and raised again after), and the
// team's photo is larger.
#include "pack_export/export.hpp"

#include "base/error.hpp"
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace fs = std::filesystem;
using kavra::test::TempDir;

namespace {

// While it lives, files the process writes stop at `bytes`; a write beyond
// fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = before_;
        lowered.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool ok_ = false;
};

}  // namespace

TEST(ExportNoSpace, AFullDiskIsReportedForTheDestination) {
    TempDir dir;
    const fs::path source = dir / "source";
    const fs::path out = dir / "out";
    fs::create_directories(out);
    kavra::test::write_bmp_file(source / "pics" / "rovers.bmp", 64);  // 16 KiB of pixels
    ASSERT_GT(fs::file_size(source / "pics" / "rovers.bmp"), 8192u);
    kavra::Json pack = kavra::test::minimal_pack();
    pack["teams"][0]["photo"] = "pics/rovers.bmp";

    std::string message;
    {
        const FileSizeLimit limit(8192);
        ASSERT_TRUE(limit.ok());
        try {
            kavra::pack_export::export_pack(pack, source, out / "pack");
            ADD_FAILURE() << "exported";
        } catch (const kavra::Error& e) {
            message = e.what();
        }
    }
    const std::string destination = fs::weakly_canonical(out / "pack").string();
    EXPECT_EQ(message.rfind("Not enough space to export to " + destination + ": pics/rovers.bmp does not fit", 0), 0u)
        << message;
    EXPECT_EQ(message.find(".studio-export-"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(out / "pack"));
    EXPECT_TRUE(fs::is_empty(out));  // the staging folder is gone too

    // With room again the same export goes through.
    EXPECT_NO_THROW(kavra::pack_export::export_pack(pack, source, out / "pack"));
    EXPECT_EQ(kavra::test::read_file(out / "pack" / "pics" / "rovers.bmp"),
              kavra::test::read_file(source / "pics" / "rovers.bmp"));
}
