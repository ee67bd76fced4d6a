// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in for the native game in tests of test runs. It writes to standard
// output what it was started with: its command line, working directory,
// environment and the content of the files it was handed; one line goes to
// standard error so that a test can see both streams arrive in one log.
//
// STANDIN_GAME_MODE (a name the stager passes through) says what to do next:
//   exit:N       exit with status N (the default is exit:0)
//   run          run until terminated
//   ignore-term  ignore the polite termination request; run until killed
// Having written everything and set up its signals it prints "ready".
// It never outlives STANDIN_GAME_LIFETIME seconds (default 60), so a failed
// test cannot leave it behind for long.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<unreadable>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void report_file(const std::string& option, const std::string& value) {
    std::cout << "file " << option << " begin\n" << read_all(value) << "file " << option << " end\n";
}

void report_tree(const std::string& option, const std::string& value) {
    std::set<std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(value, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        entries.insert(fs::relative(it->path(), value).generic_string() + (it->is_directory() ? "/" : ""));
    for (const std::string& entry : entries) std::cout << "tree " << option << " " << entry << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) std::cout << "arg " << i << " " << argv[i] << "\n";
    std::cout << "cwd " << fs::current_path().string() << "\n";
    std::set<std::string> environment;
    for (char** e = environ; *e; ++e) environment.insert(*e);
    for (const std::string& variable : environment) std::cout << "env " << variable << "\n";
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--config" || option == "--script") report_file(option, argv[i + 1]);
        if (option == "--mods-dir" || option == "--save-dir") report_tree(option, argv[i + 1]);
    }
    std::cerr << "stderr line\n";

    const char* mode_value = std::getenv("STANDIN_GAME_MODE");
    const std::string mode = mode_value ? mode_value : "exit:0";
    if (mode == "ignore-term") std::signal(SIGTERM, SIG_IGN);
    std::cout << "ready" << std::endl;

    if (mode.rfind("exit:", 0) == 0) return std::atoi(mode.c_str() + 5);
    const char* lifetime_value = std::getenv("STANDIN_GAME_LIFETIME");
    const double lifetime = lifetime_value ? std::atof(lifetime_value) : 60.0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(lifetime);
    while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 3;
}
