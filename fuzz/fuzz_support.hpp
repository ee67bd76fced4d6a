// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets: a private scratch folder for the files a reader
// is handed, splitting one input into several files, and the contract every
// reader of outside files keeps (it returns, or raises kavra::Error; never
// anything else).
#include "base/error.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The entry point every target defines; libFuzzer or the replay program calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kavra::fuzz {

// Stops the run with a message; libFuzzer keeps the input as a crash.
[[noreturn]] void fail(std::string_view what);
inline void check(bool condition, std::string_view what) {
    if (!condition) fail(what);
}

// The folder this process writes its files into, created on first use and
// removed when the process ends (in /dev/shm when there is one).
const std::filesystem::path& scratch();
// A fresh, empty folder `name` inside scratch().
std::filesystem::path fresh_folder(const std::string& name);
void write_bytes(const std::filesystem::path& path, std::string_view bytes);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The parts of an input separated by lines "--8<--" (the separator line and
// its line end dropped); always exactly `count` parts, missing ones empty, the
// last one taking the rest.
inline constexpr std::string_view SEPARATOR = "\n--8<--\n";
std::vector<std::string_view> split_parts(std::string_view input, std::size_t count);

// With KAVRA_FUZZ_VERBOSE set, clean refusals are printed (to see how far the
// seeds reach).
bool verbose();
void note_refusal(std::string_view what, const char* message);

// Runs `step`; a kavra::Error counts as a clean refusal (returns false), any
// other exception breaks the contract and stops the run.
template <typename Step>
bool refuses_cleanly(std::string_view what, Step&& step) {
    try {
        step();
        return true;
    } catch (const kavra::Error& e) {
        if (verbose()) note_refusal(what, e.what());
        return false;
    } catch (const std::exception& e) {
        fail(std::string(what) + " raised a foreign exception: " + e.what());
    } catch (...) {
        fail(std::string(what) + " raised something that is no exception");
    }
}

// Runs `step`, which must not raise at all.
template <typename Step>
void never_raises(std::string_view what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        fail(std::string(what) + " raised: " + e.what());
    } catch (...) {
        fail(std::string(what) + " raised something that is no exception");
    }
}

}  // namespace kavra::fuzz
