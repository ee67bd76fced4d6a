// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod artwork VERB ...: work on a stadium's artwork folder.
#include "artwork_verbs.hpp"
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "base/report.hpp"
#include "profile/stadium_assets.hpp"

#include <cstdio>
#include <filesystem>

namespace kavra::cli {

// Keeps the list of artwork verbs and passes a command line on to one of them. Registrars append
// to the list while static objects are initialised, in no fixed order between source files, so it
// is a local static that exists from the first call on. run_artwork later matches the first word
// against the names and returns the chosen verb's exit status.
std::vector<ArtworkVerb>& artwork_verbs() {
    static std::vector<ArtworkVerb> all;
    return all;
}

}  // namespace kavra::cli

namespace {
namespace fs = std::filesystem;

void print_usage(std::FILE* out) {
    std::fprintf(out, "usage: kavra-mod artwork VERB ARGS...\n\nVerbs:\n");
    for (const auto& verb : kavra::cli::artwork_verbs())
        std::fprintf(out, "  %-10s %s\n", verb.name.c_str(), verb.help.c_str());
}

// Compiles a manifest with the files beside it and lists its findings as
// "dotted.path: message"; exit status 1 when there is any.
int run_check(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::fprintf(stderr, "usage: kavra-mod artwork check MANIFEST\n");
        return 2;
    }
    // Made absolute first, so that a bare file name still has a parent folder to look for the
    // other files in.
    const fs::path manifest_path = fs::absolute(args[0]);
    const kavra::Json manifest = kavra::profile::read_manifest(manifest_path);
    const auto compiled = kavra::profile::compile_manifest(manifest, manifest_path.parent_path());
    for (const kavra::Diagnostic& finding : compiled.diagnostics)
        std::printf("%s: %s\n", kavra::dotted(finding.path()).c_str(), finding.message().c_str());
    return compiled.diagnostics.empty() ? 0 : 1;
}

KAVRA_ARTWORK_VERB("check", "MANIFEST  list the errors of an artwork manifest and its files", run_check);

int run_artwork(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "-h" || args[0] == "--help") {
        // Help that was asked for goes to stdout with status 0; a missing verb is a usage error on
        // stderr with status 2.
        print_usage(args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    // The first verb of that name wins, and it gets the words after its own name.
    for (const auto& verb : kavra::cli::artwork_verbs())
        if (verb.name == args[0]) return verb.run(std::vector<std::string>(args.begin() + 1, args.end()));
    std::fprintf(stderr, "kavra-mod artwork: unknown verb '%s'\n\n", args[0].c_str());
    print_usage(stderr);
    return 2;
}

}  // namespace

KAVRA_SUBCOMMAND("artwork", kavra::cli::picture_help("artwork"), run_artwork);
