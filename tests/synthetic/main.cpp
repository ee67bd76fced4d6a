// SPDX-License-Identifier: GPL-3.0-or-later
// synthetic-cartridge OUT [--header]: writes the synthetic test cartridge, a
// 2 MiB image of invented data (optionally behind a 512-byte copier header).
#include "roster_builder.hpp"

#include "base/error.hpp"
#include "base/json.hpp"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string out;
    bool header = false;
    bool usage_error = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--header")
            header = true;
        else if (out.empty() && !arg.starts_with("--"))
            out = arg;
        else
            usage_error = true;
    }
    if (out.empty() || usage_error) {
        std::fprintf(stderr, "usage: synthetic-cartridge OUT [--header]\n");
        return 2;
    }
    try {
        const auto image = kavra::synthetic::build_image();
        std::string bytes(header ? 512 : 0, '\0');
        bytes.append(image.begin(), image.end());
        kavra::write_file_atomic(out, bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
