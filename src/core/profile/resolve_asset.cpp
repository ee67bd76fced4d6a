// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/error.hpp"
#include "base/platform_files.hpp"
#include "profile/asset_resolver.hpp"
#include "profile/profile_cache.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <system_error>

namespace kavra::profile {
namespace fs = std::filesystem;

namespace {

// Turns a name from a manifest into the path of a regular file inside one root folder, or throws
// an Error with one of these messages. The text of the name is checked first, then a walk without
// links settles the common case, and only names that meet a link or a missing component are fully
// resolved and compared with the root.
constexpr char FORWARD_SLASHES[] = "Use a nonempty relative path with forward slashes";
constexpr char STAY_INSIDE[] = "Asset must stay inside the pack directory";
constexpr char RESOLVES_OUTSIDE[] = "Asset resolves outside the pack directory";
constexpr char DOES_NOT_EXIST[] = "Asset file does not exist";

bool starts_with_drive(std::string_view name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

// Compares whole components, so "a/../b" is refused while "a..b" passes.
bool has_parent_component(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// Comparing by component keeps "/packs2/x" from counting as inside "/packs", which a plain string
// prefix would allow.
bool lies_within(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

// root/name when no component of `name` below the (already resolved) root is a
// link: then nothing needs resolving and the last component's own status
// decides. nullopt when a link or a missing component needs the full walk.
std::optional<fs::path> link_free_regular_file(const fs::path& root, std::string_view name, bool& regular) {
    fs::path candidate = root;
    FileStatus status;
    bool any = false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        // Empty and "." components, as in "a//./b", name no new folder and are skipped.
        if (part.empty() || part == ".") continue;
        candidate /= part;
        status = file_status(candidate, Links::as_themselves);
        if (status.kind == FileKind::missing || status.kind == FileKind::link) return std::nullopt;
        any = true;
    }
    // A name such as "." has no component left to judge, so it goes to the full walk.
    if (!any) return std::nullopt;
    regular = status.kind == FileKind::regular;
    return candidate;
}

}  // namespace

// A failure is not thrown here; root_resolved_ stays false and resolve reports it for each name.
AssetResolver::AssetResolver(const fs::path& directory) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(directory, ec);
    if (ec) return;
    root_ = fs::weakly_canonical(absolute, ec);
    root_resolved_ = !ec;
}

fs::path AssetResolver::resolve(const Json& name) const {
    if (!name.is_string()) throw Error(FORWARD_SLASHES);
    const std::string& text = name.get_ref<const std::string&>();
    if (text.empty() || text.find('\\') != std::string::npos) throw Error(FORWARD_SLASHES);
    if (text.front() == '/' || starts_with_drive(text) || has_parent_component(text)) throw Error(STAY_INSIDE);
    if (!root_resolved_) throw Error(DOES_NOT_EXIST);
    // Noted before the file is looked for, so that a cache can also notice when an absent file
    // appears.
    FileNotes::note(root_ / text);

    bool regular = false;
    if (auto plain = link_free_regular_file(root_, text, regular)) {
        if (!regular) throw Error(DOES_NOT_EXIST);
        return std::move(*plain);
    }
    std::error_code ec;
    // Links are followed here, which is why the result must be compared with the root again. A
    // missing tail is no error for weakly_canonical; the regular file test below catches it.
    const fs::path resolved = fs::weakly_canonical(root_ / text, ec);
    // A link loop or an unreadable folder on the way leaves nothing to read.
    if (ec) throw Error(DOES_NOT_EXIST);
    if (!lies_within(root_, resolved)) throw Error(RESOLVES_OUTSIDE);
    if (!fs::is_regular_file(resolved, ec)) throw Error(DOES_NOT_EXIST);
    return resolved;
}

// Resolves the folder anew on each call; for many names, keep one AssetResolver.
fs::path resolve_asset(const fs::path& directory, const Json& name) { return AssetResolver(directory).resolve(name); }

}  // namespace kavra::profile
