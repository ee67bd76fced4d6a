// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verbs of `kavra-mod artwork VERB ...`. A verb defined in its own file
// registers itself at start-up:
//   static int run_create(const std::vector<std::string>& args);
//   KAVRA_ARTWORK_VERB("create", "ARGS  what it does", run_create);
// `args` holds the words after the verb.
#include <functional>
#include <string>
#include <vector>

namespace kavra::cli {

struct ArtworkVerb {
    std::string name;
    std::string help;  // arguments, two spaces, what it does
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<ArtworkVerb>& artwork_verbs();

struct ArtworkVerbRegistrar {
    ArtworkVerbRegistrar(std::string name, std::string help, std::function<int(const std::vector<std::string>&)> run) {
        artwork_verbs().push_back({std::move(name), std::move(help), std::move(run)});
    }
};

}  // namespace kavra::cli

#define KAVRA_ARTWORK_VERB_CAT2(a, b) a##b
#define KAVRA_ARTWORK_VERB_CAT(a, b) KAVRA_ARTWORK_VERB_CAT2(a, b)
#define KAVRA_ARTWORK_VERB(name, help, fn) \
    static ::kavra::cli::ArtworkVerbRegistrar KAVRA_ARTWORK_VERB_CAT(kavra_artwork_verb_, __COUNTER__)(name, help, fn)
