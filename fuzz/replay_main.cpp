// SPDX-License-Identifier: GPL-3.0-or-later
// The regression replay: an ordinary program (no libFuzzer) that feeds every
// file of the given folders, and every file named, to the target's
// LLVMFuzzerTestOneInput. A broken contract aborts on the file it names.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    bool corpus_found = false;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            corpus_found = true;
        } else if (fs::is_regular_file(arg)) {
            files.push_back(arg);
        }
        // A regression folder that does not exist yet holds nothing to replay.
    }
    if (!corpus_found || files.empty()) {
        std::fprintf(stderr, "nothing to replay: give the seed corpus folder\n");
        return 2;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        std::printf("replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed cleanly\n", files.size());
    return 0;
}
