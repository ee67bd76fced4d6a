// Formation names: set by a host program, or read from the port's source tree.
#include "checker/validate_mod.hpp"

#include "base/error.hpp"
#include "base/text.hpp"

namespace kavra::checker {

FormationNames FORMATION_NAMES;

void FormationNames::set(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    names_ = std::move(names);
}

void FormationNames::clear() {
    std::lock_guard lock(mutex_);
    names_.reset();
}

std::optional<std::vector<std::string>> FormationNames::get() const {
    std::lock_guard lock(mutex_);
    return names_;
}

const std::filesystem::path& REPO() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : program.parent_path().parent_path();
    }();
    return root;
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && is_blank(text[at])) ++at;
    return at;
}

// The first quoted name of a table row beginning at `at`:
//   {  "name",  "...
std::optional<std::string> row_name(std::string_view text, std::size_t at) {
    at = skip_blanks(text, at);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    at = skip_blanks(text, at + 1);
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    const std::size_t close = text.find('"', at + 1);
    if (close == std::string_view::npos || close == at + 1) return std::nullopt;
    std::size_t next = close + 1;
    if (next >= text.size() || text[next] != ',') return std::nullopt;
    next = skip_blanks(text, next + 1);
    if (next >= text.size() || text[next] != '"') return std::nullopt;
    return std::string(text.substr(at + 1, close - at - 1));
}

}  // namespace

std::optional<std::vector<std::string>> formation_names_in(const std::filesystem::path& root) {
    if (root.empty()) return std::nullopt;
    std::string source;
    try {
        source = read_text_strict(root / "KAVRANative" / "kavra_formation.c");
    } catch (const Error&) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t line = 0; line < source.size();) {
        if (auto name = row_name(source, line)) names.push_back(std::move(*name));
        const std::size_t end = source.find('\n', line);
        if (end == std::string::npos) break;
        line = end + 1;
    }
    if (names.empty()) return std::nullopt;
    return names;
}

std::optional<std::vector<std::string>> known_formations() {
    if (auto names = FORMATION_NAMES.get(); names && !names->empty()) return names;
    return formation_names_in(REPO());
}

}  // namespace kavra::checker
