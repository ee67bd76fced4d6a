// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "profile/asset_resolver.hpp"
#include "profile/hd_bitmap.hpp"
#include "profile/preview_atlas.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kavra::profile {
namespace fs = std::filesystem;

namespace {

// Turns an artwork manifest and the files it names into the assets of one stadium, collecting
// problems as diagnostics with their JSON paths instead of stopping at the first. A single-use
// object does the work in a fixed order: the header picks the layout whose tables bound the later
// checks, the layers set the map size that tile placements are measured against, then come tiles,
// palette and HD pictures. Named files go through the asset resolver, and those accepted are
// recorded as dependencies. What was accepted is assembled together with a preview picture even
// when there are diagnostics, so callers have to look at those first.
constexpr char PLACEMENT_RULE[] = "Use an image-sized rectangle on the 8px background grid with a palette bank";
constexpr int PAGE_PIXELS = 256;
constexpr int MAP_PAGES = 64;
// A character's upload moves 16 two-byte words, the 32 bytes that _tile_pixels unpacks; slot
// addresses and the overlap test count in these words, not in bytes.
constexpr int WORDS_PER_CHARACTER = 16;
constexpr int HD_KEY_DIGITS = 16;

// Accepts exactly 16 hex digits of either case, which fill 64 bits, so from_chars cannot overflow.
// "00000000000000ff" and "00000000000000FF" both give 255 and therefore count as the same key. An
// absent key, a non-string or a wrong length gives nullopt.
std::optional<std::uint64_t> hd_key_value(const Json* key) {
    if (!key || !key->is_string()) return std::nullopt;
    const std::string& text = key->get_ref<const std::string&>();
    if (text.size() != HD_KEY_DIGITS) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

// Only the last four characters are lowered and compared, so "Tile.BMP" passes; the length test
// keeps substr from starting before the name.
bool ends_with_bmp(const std::string& name) {
    return name.size() >= 4 && to_lower_ascii(std::string_view(name).substr(name.size() - 4)) == ".bmp";
}

// The bytes of a resolved artwork file; when `required` is nonzero, a file of
// another size fails with the size message before it is read.
std::string read_bytes(const fs::path& path, std::size_t required = 0) {
    // The size limit applies to each artwork file, also where no exact size is asked for, as with
    // HD pictures.
    BoundedFile file(path, read_limit::ARTWORK_FILE);
    if (required && file.size() != required)
        throw Error("Resource must contain exactly " + std::to_string(required) + " bytes");
    return file.read_all();
}

class ManifestCompiler {
public:
    // A manifest that is not an object is replaced by the shared empty one, so the checks can look
    // up members without testing for it again. manifest_ is a reference and not a copy: the
    // caller's Json has to outlive this object.
    ManifestCompiler(const Json& manifest, const fs::path& folder)
        : manifest_(manifest.is_object() ? manifest : EMPTY), resolver_(folder) {
        if (!manifest.is_object()) error({}, "Artwork manifest must be an object");
    }

    // The order matters: base_ from the header selects the tables of the later checks, and pages_
    // from the layers must be set before placements are measured. Call it once, since assemble
    // moves the members out.
    CompiledAssets run() {
        check_header();
        check_layers();
        check_tiles();
        check_palette();
        check_hd();
        return assemble();
    }

private:
    static inline const Json EMPTY = Json::object();

    void error(JsonPath path, std::string message) {
        diagnostics_.push_back(Diagnostic::error(std::move(path), std::move(message)));
    }

    // Reads a named file of exactly `size` bytes; nullopt after reporting the
    // failure at `at`.
    std::optional<Bytes> read(const Json* name, std::size_t size, JsonPath at) {
        // An absent name is passed on as a null Json, which the resolver refuses with its own
        // message, so *name below is reached only when the name exists. The dependency is recorded
        // after the read, so a file of the wrong size is not listed.
        try {
            const fs::path path = resolver_.resolve(name ? *name : Json());
            const std::string content = read_bytes(path, size);
            depend_on(path, *name);
            return Bytes(content.begin(), content.end());
        } catch (const Error& failure) {
            error(std::move(at), failure.what());
            return std::nullopt;
        }
    }

    void check_header() {
        const Json* version = member(manifest_, "version");
        if (!version || whole_value(*version) != 1) error({"version"}, "Only artwork version 1 is supported");

        const auto base = whole_member(manifest_, "base_layout");
        // On failure base_ keeps its initial 0, so the later checks still index the layout tables
        // within range and can report their own findings, measured against layout 0.
        base_valid_ = base && *base >= 0 && *base < profile::LAYOUT_COUNT;
        if (base_valid_)
            base_ = static_cast<int>(*base);
        else
            error({"base_layout"}, "Choose an original layout from 0 to 7");

        const Json* allocation = member(manifest_, "allocation_profile");
        if (!allocation || *allocation != ALLOCATION_PROFILE)
            error({"allocation_profile"}, "Use the measured original-scenery-v1 allocation");

        // Geometry may be left out, and is judged only when present. With an invalid base layout
        // there is no template to compare with, so a present geometry is then reported as well.
        if (const Json* geometry = member(manifest_, "geometry"); geometry && !geometry_fits(*geometry))
            error({"geometry"}, "Artwork map geometry must use the validated template envelope");
    }

    bool geometry_fits(const Json& geometry) const {
        if (!base_valid_ || !geometry.is_object()) return false;
        const auto& layout = profile::TEMPLATES[base_];
        const auto length = whole_member(geometry, "length_units");
        // The length may be shorter than the template's, down to the minimum and in whole grid
        // steps, whereas the width has to equal the template's exactly.
        if (!length || *length < profile::MIN_LENGTH_UNITS || *length > layout.length_units ||
            *length % profile::UNIT_GRID != 0)
            return false;
        const Json* width = member(geometry, "width_units");
        return width && *width == layout.width_units;
    }

    void check_layers() {
        const Json* layers = member(manifest_, "layers");
        if (!layers || !layers->is_array()) {
            error({"layers"}, "Supply both native layer records");
        } else {
            int i = 0;
            for (const Json& record : *layers) check_layer(record, i++);
        }
        // A layer counts as seen once its record has a valid number, even if its page size or
        // files were refused. This message therefore means a record is absent or unusable, and it
        // also follows when "layers" is not an array.
        if (!(layer_seen_[0] && layer_seen_[1]))
            error({"layers"}, "Both native layer records are required");
    }

    void check_layer(const Json& record, int i) {
        if (!record.is_object()) {
            error({"layers", i}, "Layer must be an object");
            return;
        }
        const auto layer = whole_member(record, "layer");
        // The range test comes first because *layer then indexes layer_seen_, which has two
        // elements. A second record for the same layer is refused here, before its files are read,
        // so it cannot replace the first one's data.
        if (!layer || (*layer != 0 && *layer != 1) || layer_seen_[*layer]) {
            error({"layers", i, "layer"}, "Each native layer 0 and 1 must appear once");
            return;
        }
        const int pages_x = PAGES_X[base_];
        const auto px = whole_member(record, "pages_x");
        const auto py = whole_member(record, "pages_y");
        // The width in pages is fixed by the layout and the height is limited by the 64-page
        // total: with pages_x 4, pages_y may run from 1 to 16. A missing pages_x compares unequal
        // and is refused too.
        if (px != pages_x || !py || *py < 1 || *py > MAP_PAGES / pages_x) {
            error({"layers", i}, "Page dimensions exceed the original template map envelope");
        } else {
            const std::pair<int, int> dimensions{pages_x, static_cast<int>(*py)};
            if (pages_set_ && dimensions != pages_)
                error({"layers", i}, "Both native layers must use the same page dimensions");
            // A page size problem does not end the record; its layer number is valid, so its files
            // are still read and their own faults reported in the same run.
            pages_ = dimensions;
            pages_set_ = true;
        }
        const int l = static_cast<int>(*layer);
        layer_seen_[l] = true;
        // Record order is kept apart from the layer number because the preview lets the first
        // metatile that names a character decide its bank.
        layer_order_.push_back(l);
        if (auto bytes = read(member(record, "metatiles"), METATILES_BYTES, {"layers", i, "metatiles"}))
            geometry_.metatiles[l] = std::move(*bytes);
        if (auto bytes = read(member(record, "world_map"), WORLD_MAP_BYTES, {"layers", i, "world_map"}))
            geometry_.world_maps[l] = std::move(*bytes);
    }

    void check_tiles() {
        const Json* tiles = member(manifest_, "tiles");
        if (!tiles) return;
        if (!tiles->is_array()) {
            error({"tiles"}, "Tile uploads must be an array");
            return;
        }
        int i = 0;
        for (const Json& record : *tiles) check_tile(record, i++);
    }

    // Needs pages_ from check_layers; without an accepted page size the map is 0 by 0 and no
    // placement fits. The caller has already found "placement", as the const operator[] does not
    // insert a missing member.
    bool placement_fits(const Json& record, std::int64_t tile_count) const {
        const Json& placement = record["placement"];
        if (!placement.is_object()) return false;
        const auto layer = whole_member(placement, "layer");
        const auto x = whole_member(placement, "x");
        const auto y = whole_member(placement, "y");
        const auto w = whole_member(record, "image_width");
        const auto h = whole_member(record, "image_height");
        if (!layer || !x || !y || !w || !h) return false;
        if (*layer != 0 && *layer != 1) return false;
        // Bounds are compared by subtraction so that no sum can overflow.
        const std::int64_t width = std::int64_t{pages_.first} * PAGE_PIXELS;
        const std::int64_t height = std::int64_t{pages_.second} * PAGE_PIXELS;
        if (*w <= 0 || *h <= 0 || *w % 8 != 0 || *h % 8 != 0 || *w > width || *h > height) return false;
        // Each character covers 8 by 8 pixels, so an image of 16 by 24 must come with 6 tiles.
        // Both sides were limited to the map size just before, which keeps the product small.
        if (*w * *h / 64 != tile_count) return false;
        if (*x < 0 || *y < 0 || *x % 8 != 0 || *y % 8 != 0) return false;
        if (*x > width - *w || *y > height - *h) return false;
        // A placed image needs a bank to be drawn with, though a plain upload may omit it. The
        // bank's range was already checked in check_tile.
        return record.contains("palette_bank");
    }

    void check_tile(const Json& record, int i) {
        if (!record.is_object()) {
            error({"tiles", i}, "Tile upload must be an object");
            return;
        }
        const auto slot = whole_member(record, "slot");
        const auto offset = whole_member(record, "offset_tiles");
        const auto count = whole_member(record, "tile_count");
        const auto& layout_slots = SLOTS[base_];
        if (!slot || !offset || !count || *slot < 0 || *slot >= static_cast<std::int64_t>(layout_slots.size())) {
            error({"tiles", i}, "Use integer slot, offset and tile count values from the template");
            return;
        }
        // The bank is optional, so contains separates an absent one, which is accepted, from one
        // that is present but not a whole number, which is refused.
        if (const auto bank = whole_member(record, "palette_bank");
            record.contains("palette_bank") && (!bank || *bank < 0 || *bank >= stadium_banks(base_))) {
            error({"tiles", i, "palette_bank"}, "Choose a palette bank owned by this stadium");
            return;
        }
        const Slot& target = layout_slots[*slot];
        // The count is limited first, so the subtraction cannot go negative, and no sum of two
        // manifest values is formed that could overflow. With capacity 100 and count 40 the offset
        // may be at most 60.
        if (*offset < 0 || *count < 1 || *count > target.capacity || *offset > target.capacity - *count) {
            error({"tiles", i}, "This slot holds " + std::to_string(target.capacity) + " tiles");
            return;
        }
        if (const Json* placement = member(record, "placement");
            placement && !placement->is_null() && !placement_fits(record, *count)) {
            error({"tiles", i, "placement"}, PLACEMENT_RULE);
            return;
        }
        // Slots can share VRAM, so overlap is tested on word addresses and not on slot numbers. At
        // word address 4096, offset 2 and count 3 give the range 4128 to 4176, end excluded;
        // another upload may begin at 4176.
        const int first_word = target.word_address + WORDS_PER_CHARACTER * static_cast<int>(*offset);
        const int end_word = first_word + WORDS_PER_CHARACTER * static_cast<int>(*count);
        for (const auto& [taken_first, taken_end] : taken_words_) {
            if (first_word < taken_end && taken_first < end_word) {
                error({"tiles", i}, "Tile writes overlap another upload, including aliased slots");
                return;
            }
        }
        auto bytes = read(member(record, "file"), static_cast<std::size_t>(CHARACTER_BYTES * *count), {"tiles", i, "file"});
        if (!bytes) return;
        // The range is taken only after the file was read, so an upload that failed does not make
        // a later one overlap it.
        taken_words_.emplace_back(first_word, end_word);
        writes_.push_back({static_cast<int>(*slot), static_cast<int>(*offset), std::move(*bytes)});
    }

    void check_palette() {
        const Json* name = member(manifest_, "palette");
        if (!name) return;
        // A bank is 16 colors of two bytes, hence 32 bytes for each bank the stadium owns. The
        // exact size demanded here lets the loop below read in pairs.
        palette_ = read(name, static_cast<std::size_t>(stadium_banks(base_)) * 32, {"palette"});
        if (!palette_) return;
        bool bit15 = false;
        bool opaque_zero = false;
        for (std::size_t at = 0; at < palette_->size(); at += 2) {
            // Colors are stored low byte first: the bytes 0x1F 0x80 form 0x801F, which has bit 15
            // set. A bank starts at every 32nd byte, where index 0 must be zero. The flags gather
            // the findings so that each fault is reported once, not per color.
            const int word = (*palette_)[at] | (*palette_)[at + 1] << 8;
            bit15 = bit15 || (word & 0x8000) != 0;
            opaque_zero = opaque_zero || (at % 32 == 0 && word != 0);
        }
        if (bit15) error({"palette"}, "BGR555 colors must not set bit 15");
        if (opaque_zero) error({"palette"}, "Each palette bank reserves index 0 for transparency");
    }

    void check_hd() {
        const Json* hd = member(manifest_, "hd");
        if (!hd) return;
        if (!hd->is_array()) {
            error({"hd"}, "HD replacements must be an array");
            return;
        }
        // Too many records are reported, yet the first HD_LIMIT are still examined; the cap bounds
        // how many pictures one manifest can make this read.
        if (hd->size() > HD_LIMIT) error({"hd"}, "A stadium supports at most 512 local HD replacements");
        const int examined = static_cast<int>(std::min<std::size_t>(hd->size(), HD_LIMIT));
        for (int i = 0; i < examined; ++i) check_hd_record((*hd)[i], i);
    }

    void check_hd_record(const Json& record, int i) {
        if (!record.is_object()) {
            error({"hd", i}, "HD replacement must be an object");
            return;
        }
        const auto key = hd_key_value(member(record, "key"));
        if (!key) {
            error({"hd", i, "key"}, "Use the full 16-digit native tile key");
            return;
        }
        try {
            const Json* name = member(record, "file");
            const fs::path path = resolver_.resolve(name ? *name : Json());
            // resolve has thrown by now for an absent or non-string name, which is what makes this
            // dereference and get_ref valid. Keep it after the resolve call.
            if (!ends_with_bmp(name->get_ref<const std::string&>()))
                throw Error("Runtime HD replacements must be BMP files");
            if (const auto problem = hd_bitmap_problem(read_bytes(path))) throw Error(*problem);
            // Keys are compared as numbers, and the first accepted record wins. A record refused
            // at any step enters neither hd_ nor the dependencies.
            if (hd_.contains(*key)) throw Error("Duplicate HD tile key");
            hd_.emplace(*key, path);
            depend_on(path, *name);
        } catch (const Error& failure) {
            error({"hd", i}, failure.what());
        }
    }

    CompiledAssets assemble() {
        // These pointers refer into geometry_, so the preview has to be built before geometry_ is
        // moved into the result. A layer whose metatile file failed is still empty and is left
        // out.
        std::vector<const Bytes*> recorded;
        for (int layer : layer_order_)
            if (!geometry_.metatiles[layer].empty()) recorded.push_back(&geometry_.metatiles[layer]);
        Raster preview = build_preview_atlas(base_, recorded, palette_, writes_);

        // Several records may name one file, and unique removes only neighbours, so each list is
        // sorted first. The two are sorted separately: equal positions in them need not mean the
        // same file.
        for (auto* files : {&dependencies_, &named_files_}) {
            std::sort(files->begin(), files->end());
            files->erase(std::unique(files->begin(), files->end()), files->end());
        }
        geometry_.page_dimensions = pages_;
        // Copied, because diagnostics_ itself is moved into the result below.
        geometry_.diagnostics = diagnostics_;
        return CompiledAssets{std::move(geometry_), std::move(writes_),       std::move(palette_),    std::move(hd_),
                              std::move(dependencies_), std::move(preview), std::move(diagnostics_),
                              std::move(named_files_)};
    }

    // A file was read: `path` resolved, `name` as the manifest gives it (the
    // resolver has accepted it, so it is a relative path inside the folder).
    void depend_on(const fs::path& path, const Json& name) {
        dependencies_.push_back(path);
        // Normalizing is purely textual and makes spellings such as "a/./b.bin" and "a/b.bin"
        // equal, so the later unique merges them.
        named_files_.push_back(fs::path(name.get_ref<const std::string&>()).lexically_normal());
    }

    const Json& manifest_;
    profile::AssetResolver resolver_;
    int base_ = 0;
    bool base_valid_ = false;
    std::array<bool, 2> layer_seen_{false, false};
    std::vector<int> layer_order_;
    std::pair<int, int> pages_{0, 0};
    bool pages_set_ = false;
    std::vector<std::pair<int, int>> taken_words_;  // [first, end) VRAM words of accepted uploads

    CompiledGeometry geometry_{};
    std::vector<TileWrite> writes_;
    std::optional<Bytes> palette_;
    std::map<std::uint64_t, fs::path> hd_;
    std::vector<fs::path> dependencies_;
    std::vector<fs::path> named_files_;
    std::vector<Diagnostic> diagnostics_;
};

}  // namespace

CompiledAssets compile_manifest(const Json& manifest, const fs::path& folder) {
    return ManifestCompiler(manifest, folder).run();
}

}  // namespace kavra::profile
