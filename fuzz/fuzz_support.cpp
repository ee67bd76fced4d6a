// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace kavra::fuzz {

namespace fs = std::filesystem;

// Gives the fuzz targets their failure report, their scratch files and their input splitting. A
// broken contract ends in fail, which aborts so that the fuzzer sees a crash, while a clean
// refusal is at most printed. The scratch folder is made on the first call of scratch and shared
// by everything the process writes.
void fail(std::string_view what) {
    std::fprintf(stderr, "\nFUZZ CONTRACT BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

bool verbose() {
    static const bool on = std::getenv("KAVRA_FUZZ_VERBOSE") != nullptr;
    return on;
}

void note_refusal(std::string_view what, const char* message) {
    std::fprintf(stderr, "  %.*s refused: %s\n", static_cast<int>(what.size()), what.data(), message);
}

namespace {

fs::path make_scratch() {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("kavra-fuzz-" + std::to_string(::getpid()));
    // An aborted run skips static destructors and leaves its folder behind, so one from an earlier
    // process with the same id is cleared first.
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

struct Scratch {
    fs::path dir = make_scratch();
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

}  // namespace

const fs::path& scratch() {
    static const Scratch folder;
    return folder.dir;
}

fs::path fresh_folder(const std::string& name) {
    const fs::path dir = scratch() / name;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failed flush counts too.
    if (!out) fail("cannot write the scratch file " + path.string());
}

std::vector<std::string_view> split_parts(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    // Stops one part early so the last keeps any further separators: with count 2, three separated
    // pieces give the first piece and the other two unsplit.
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(SEPARATOR);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + SEPARATOR.size());
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

}  // namespace kavra::fuzz
