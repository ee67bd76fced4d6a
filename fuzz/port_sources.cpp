// SPDX-License-Identifier: GPL-3.0-or-later
// The port-source parsers of the knowledge tables. Input: four files
// separated by lines "--8<--": KAVRANative/kavra_formation.c,
// KAVRANative/kavra_formation.h, KAVRANative/kavra_mod_rom.c and
// docs/MODDING.md. Each input runs one parser, which keeps runs cheap: a
// first byte below 8 picks it, otherwise the input's size does. Each parser returns or raises kavra::Error; the checker's
// formation-name reader never raises; the layout and the snapshot written
// from what was parsed read back equal.
#include "fuzz_support.hpp"

#include "base/json.hpp"
#include "checker/validate_mod.hpp"
#include "knowledge/port_constants.hpp"
#include "knowledge/repo.hpp"

using namespace kavra;

namespace {

std::filesystem::path make_root() {
    const auto root = fuzz::fresh_folder("port");
    std::filesystem::create_directories(root / "KAVRANative");
    std::filesystem::create_directories(root / "docs");
    return root;
}

enum Parser : unsigned char { BY_SIZE, PARSE_C, FORMATIONS, TEAM_NAMES, STADIUMS, FORMATION_NAMES, GATHER, PARSERS };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto root = make_root();
    Parser parser = BY_SIZE;
    if (size > 0 && data[0] < 8) {
        parser = static_cast<Parser>(data[0] % PARSERS);
        ++data;
        --size;
    }
    if (parser == BY_SIZE) parser = static_cast<Parser>(1 + size % (PARSERS - 1));
    const auto runs = [&](Parser p) { return parser == p; };
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 4);
    fuzz::write_bytes(root / "KAVRANative" / "kavra_formation.c", parts[0]);
    fuzz::write_bytes(root / "KAVRANative" / "kavra_formation.h", parts[1]);
    fuzz::write_bytes(root / "KAVRANative" / "kavra_mod_rom.c", parts[2]);
    fuzz::write_bytes(root / "docs" / "MODDING.md", parts[3]);

    knowledge::Layout layout;
    if (runs(PARSE_C) && fuzz::refuses_cleanly("_parse_c", [&] { layout = knowledge::_parse_c(root); })) {
        knowledge::Layout back;
        fuzz::never_raises("layout_from_json", [&] {
            back = knowledge::layout_from_json(parse_json(dump_json(knowledge::layout_to_json(layout), 1, true)));
        });
        fuzz::check(back.values == layout.values && back.charset == layout.charset,
                    "the layout does not survive the snapshot");
    }
    if (runs(FORMATIONS)) fuzz::refuses_cleanly("parse_formations", [&] { knowledge::parse_formations(root); });
    if (runs(TEAM_NAMES)) fuzz::refuses_cleanly("parse_team_names", [&] { knowledge::parse_team_names(root); });
    if (runs(STADIUMS))
        fuzz::refuses_cleanly("parse_stock_stadiums", [&] { knowledge::parse_stock_stadiums(root); });
    if (runs(FORMATION_NAMES)) fuzz::never_raises("formation_names_in", [&] {
        if (const auto names = checker::formation_names_in(root))
            for (const auto& name : *names) fuzz::check(!name.empty(), "an empty formation name");
    });

    Json record;
    if (runs(GATHER) && fuzz::refuses_cleanly("gather", [&] { record = knowledge::gather(root); })) {
        Json again;
        fuzz::never_raises("reading the snapshot", [&] { again = parse_json(dump_json(record, 1, true)); });
        fuzz::check(again == record, "the snapshot does not read back equal");
    }
    return 0;
}
