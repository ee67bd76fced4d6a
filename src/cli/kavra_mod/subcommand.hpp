// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Subcommands of kavra-mod register themselves at start-up:
//   static int run_fmt(const std::vector<std::string>& args);
//   KAVRA_SUBCOMMAND("fmt", "PACK [-o OUT]  load a pack and save it canonically", run_fmt);
// `args` holds the words after the subcommand's name. A subcommand prints its
// own errors on standard error and returns the exit status.
#include <functional>
#include <string>
#include <vector>

namespace kavra::cli {

using SubcommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Subcommand {
    std::string name;
    std::string help;  // one line: arguments, two spaces, what it does
    SubcommandFn run;
};

std::vector<Subcommand>& subcommands();

struct Registrar {
    Registrar(std::string name, std::string help, SubcommandFn run) {
        subcommands().push_back({std::move(name), std::move(help), std::move(run)});
    }
};

}  // namespace kavra::cli

#define KAVRA_SUBCOMMAND_CAT2(a, b) a##b
#define KAVRA_SUBCOMMAND_CAT(a, b) KAVRA_SUBCOMMAND_CAT2(a, b)
#define KAVRA_SUBCOMMAND(name, help, fn) \
    static ::kavra::cli::Registrar KAVRA_SUBCOMMAND_CAT(kavra_subcommand_, __COUNTER__)(name, help, fn)
