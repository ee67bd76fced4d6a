// SPDX-License-Identifier: GPL-3.0-or-later
// Pack text as the editor and `kavra-mod fmt` read it: UTF-8 check, comment
// removal, the JSON reader and the pack loader; then the canonical save, which
// must read back to the same pack.
#include "fuzz_support.hpp"

#include "base/json.hpp"
#include "pack/model.hpp"

using namespace kavra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::scratch();
    const auto source = dir / "pack.json";
    const auto saved = dir / "saved.json";
    fuzz::write_bytes(source, fuzz::as_text(data, size));

    // Comment removal on its own: never raises, never grows the text.
    fuzz::never_raises("strip_comments", [&] {
        fuzz::check(strip_comments(fuzz::as_text(data, size)).size() <= size, "strip_comments grew the text");
    });

    Json pack;
    if (!fuzz::refuses_cleanly("pack::load", [&] { pack = pack::load(source); })) return 0;
    fuzz::check(pack.is_object() && pack.contains("teams") && pack.contains("stadiums"),
                "a loaded pack lacks its object shape or its lists");

    std::string text;
    // Refusing to save a pack whose lists are not lists is a clean refusal.
    if (!fuzz::refuses_cleanly("pack::canonical_text", [&] { text = pack::canonical_text(pack); })) return 0;
    fuzz::never_raises("pack::save", [&] { pack::save(pack, saved); });
    // Containers deeper than eight levels are written on one line, so no save
    // is more than ten times its text (plus the lists the loader adds).
    fuzz::check(text.size() <= 10 * size + 64, "a saved pack is many times larger than its text");

    Json again;
    fuzz::never_raises("pack::load of a saved pack", [&] { again = pack::load(saved); });
    std::string text_again;
    fuzz::never_raises("pack::canonical_text of a saved pack", [&] { text_again = pack::canonical_text(again); });
    fuzz::check(text_again == text, "a saved pack does not read back to the same canonical text");
    // Saving reorders known members only; values survive unchanged.
    for (const auto& [key, value] : pack.items())
        fuzz::check(again.contains(key) && (key == "teams" || key == "stadiums" || again[key] == value),
                    "a saved pack lost or changed the member " + key);
    return 0;
}
