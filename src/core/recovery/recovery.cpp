// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/platform_files.hpp"
#include "base/platform_process.hpp"
#include "base/text.hpp"
#include "pack/model.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kavra::recovery {
namespace fs = std::filesystem;
namespace {

// Writes, finds and clears recovery copies of packs. A copy is one line of JSON, the record,
// followed by the pack's text; copy_text builds it and read_copy checks it. Store::write locks the
// store's own owner name before its first copy. Store::find and Store::prune walk the folder and
// must claim a copy's owner before reading or removing it, which keeps them off copies whose
// editor still runs. File names join key_of, for the pack, with the owner, for the editor.
constexpr int FORMAT = 1;

// 64-bit FNV-1a, where the multiplication wraps by design. Bytes are taken as unsigned so that
// those above 127 hash alike on every platform. The result becomes part of file names, so changing
// it would hide existing copies from find.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The modification time of a folder entry itself (a link is not followed).
std::optional<double> entry_seconds(const fs::path& file) {
    const FileStatus status = file_status(file, Links::as_themselves);
    if (status.kind == FileKind::missing) return std::nullopt;
    // Whole seconds and the remainder are converted apart, because a present-day nanosecond count
    // exceeds what a double holds exactly. 1,500,000,000 gives 1 + 0.5.
    return static_cast<double>(status.mtime / 1'000'000'000) + static_cast<double>(status.mtime % 1'000'000'000) * 1e-9;
}

// Whether a folder entry is a regular file, looked at without following a
// link or opening it: a pipe, device or link is never handed to a reader.
bool is_plain_file(const fs::directory_entry& entry) {
    std::error_code error;
    return fs::is_regular_file(entry.symlink_status(error)) && !error;
}

constexpr const char* NOT_A_FILE = "it is not a regular file";

// The record's members, checked; throws Error naming what is wrong.
Record read_record(const Json& head, double now) {
    // Tells a missing member from a null one: null is a valid value for some members, absence is
    // an error. The reference points into `head`.
    const auto need = [&](const char* key) -> const Json& {
        const Json* value = member(head, key);
        if (!value) throw Error(std::string("the record lacks \"") + key + "\"");
        return *value;
    };
    const Json* mark = member(head, "kavra_recovery");
    // Tested before the other members, so a file of another kind or format gets this message and
    // not one about a missing member.
    if (!mark || *mark != FORMAT) throw Error("this is not a recovery copy");
    Record record;
    const Json& path = need("pack_path");
    if (path.is_string())
        record.pack_path = fs::path(path.get<std::string>());
    else if (!path.is_null())
        throw Error("the record's \"pack_path\" is neither a path nor null");
    const Json& time = need("time");
    if (!time.is_number()) throw Error("the record's \"time\" is not a number");
    const double seconds = time.get<double>();
    // Fractions are refused too, as write stores whole seconds. Ruling out infinities, NaN and
    // far-off values also keeps the cast below within range.
    if (!std::isfinite(seconds) || seconds != std::floor(seconds) || seconds < EARLIEST_TIME ||
        seconds > now + FUTURE_SLACK_SECONDS)
        throw Error("the record's \"time\" is not a plausible time: " + dump_json_line(time));
    record.time = static_cast<std::int64_t>(seconds);
    const Json& pid = need("pid");
    if (!is_whole(pid)) throw Error("the record's \"pid\" is not a whole number");
    record.pid = pid.get<long long>();
    const Json& size = need("file_size");
    const Json& modified = need("file_modified_ns");
    // A stamp is complete or absent: both null means no stamp, and one null alone is refused.
    if (size.is_null() != modified.is_null()) throw Error("the record's file size and time do not go together");
    if (!size.is_null()) {
        if (!size.is_number_unsigned() || !is_whole(modified))
            throw Error("the record's file size or time is not a whole number");
        record.stamp = FileStamp{size.get<std::uintmax_t>(), modified.get<std::int64_t>()};
    }
    return record;
}

}  // namespace

// Follows links, and turns any failure into "no stamp". The nanoseconds count from the file
// clock's own epoch, so they serve for comparing stamps and not as a calendar time.
std::optional<FileStamp> stamp_of(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const fs::file_time_type modified = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return FileStamp{size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

// Gives different spellings of one path, and links to it, the same form. weakly_canonical allows
// the last parts to be missing, so a file not yet saved works; if resolving fails, the path is
// only tidied as text.
fs::path normal_path(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) absolute = path;
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

// A path gives 16 hex digits, padded with zeros, so the key holds no dash and owner_of can split
// the name after it. Packs without a path share one key.
std::string key_of(const std::optional<fs::path>& pack_path) {
    if (!pack_path) return UNTITLED_KEY;
    return format("%016llx", static_cast<unsigned long long>(fnv1a(normal_path(*pack_path).string())));
}

std::string copy_text(const Json& pack, const Record& record) {
    const std::string body = pack::canonical_text(pack);
    Json head = Json::object();
    head["kavra_recovery"] = FORMAT;
    head["pack_path"] = record.pack_path ? Json(record.pack_path->string()) : Json(nullptr);
    head["time"] = record.time;
    head["pid"] = record.pid;
    head["file_size"] = record.stamp ? Json(record.stamp->size) : Json(nullptr);
    head["file_modified_ns"] = record.stamp ? Json(record.stamp->modified_ns) : Json(nullptr);
    // Counts the pack's bytes alone, without the record or the line break. This is how read_copy
    // notices a copy that was cut short.
    head["pack_bytes"] = body.size();
    return dump_json_line(head) + "\n" + body;
}

Copy read_copy(const fs::path& file, double now) {
    const std::string text = read_bounded(file, read_limit::RECOVERY_COPY);
    // The first line break ends the record, so the record must be written on a single line.
    const std::size_t line_end = text.find('\n');
    if (line_end == std::string::npos) throw Error("the copy is cut off before its pack");
    try {
        const Json head = parse_json(std::string_view(text).substr(0, line_end));
        Copy copy{file, read_record(head, now), {}, {}};
        const Json* bytes = member(head, "pack_bytes");
        if (!bytes || !bytes->is_number_unsigned()) throw Error("the record lacks the pack's length");
        const std::size_t expected = bytes->get<std::size_t>();
        const std::string_view body = std::string_view(text).substr(line_end + 1);
        // Lengths are compared before parsing, so a short copy is reported as cut off and not as
        // bad JSON. With 120 bytes recorded, 80 fail here and 121 fail below.
        if (body.size() < expected)
            throw Error(format("the copy is cut off: %zu of %zu bytes of the pack are there", body.size(), expected));
        if (body.size() > expected) throw Error("the copy holds more than its pack");
        copy.pack = parse_json(body);
        if (!copy.pack.is_object()) throw Error("the copy's pack is not a JSON object");
        return copy;
    } catch (const JsonSyntaxError& e) {
        throw Error(format("the copy is damaged (line %d, column %d: %s)", e.line, e.column, e.reason.c_str()));
    } catch (const Json::exception& e) {
        throw Error(std::string("the copy is damaged: ") + e.what());
    }
}

// A file that had no stamp and still has none is unchanged; one that has since appeared or
// vanished is changed. Without a path there is nothing to compare.
bool file_changed(const Record& record) {
    if (!record.pack_path) return false;
    return stamp_of(*record.pack_path) != record.stamp;
}

// A file that is already gone counts as removed, since that sets no error.
bool remove_copy(const fs::path& file) noexcept {
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

double Store::system_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The random part keeps owners apart when a process id is reused or one process has several
// stores. The folder is not touched until the first write.
Store::Store(fs::path folder, Clock clock)
    : folder_(std::move(folder)),
      clock_(std::move(clock)),
      owner_(std::to_string(process_id()) + "-" + random_hex(8)) {}

// The name stays the same for one pack and one store, so each write replaces the previous copy.
fs::path Store::copy_file(const std::optional<fs::path>& pack_path) const {
    return folder_ / (key_of(pack_path) + "-" + owner_ + SUFFIX);
}

void Store::make_folder() const {
    const auto fail = [&](const std::string& why) { throw Error(folder_.string() + ": " + why); };
    std::error_code error;
    if (folder_.has_parent_path()) fs::create_directories(folder_.parent_path(), error);
    if (error) fail(error.message());
    // An existing folder is fine at this point; the status check below then makes sure that the
    // name really is a folder and belongs to the user.
    if (const std::error_code made = create_private_folder(folder_); made && made != std::errc::file_exists)
        fail(made.message());
    const FileStatus status = file_status(folder_, Links::follow);
    if (status.error) fail(status.error.message());
    if (status.kind != FileKind::directory) fail("not a folder");
    if (!status.owned_by_user) fail("the folder belongs to another user, so copies there would not be private");
    // Created under any umask, or left open by an older editor: the user's alone.
    if ((status.mode & 07777) != 0700)
        if (const std::error_code refused = make_private(folder_, true)) fail(refused.message());
}

fs::path Store::write(const Json& pack, const std::optional<fs::path>& pack_path,
                      const std::optional<FileStamp>& stamp) {
    make_folder();
    // Taken before the first copy exists, so another editor never finds one of these copies
    // unlocked, and kept for later writes.
    if (!own_lock_) {
        own_lock_ = OwnerLock::try_take(folder_, owner_);
        if (!own_lock_) throw Error(folder_.string() + ": cannot lock this editor's recovery copies");
    }
    // Stored in the forms the readers expect: find compares normalized paths, and read_record
    // refuses a time with a fraction.
    Record record{pack_path ? std::optional<fs::path>(normal_path(*pack_path)) : std::nullopt,
                  static_cast<std::int64_t>(std::floor(now())), process_id(), stamp};
    const fs::path file = copy_file(pack_path);
    write_file_atomic(file, copy_text(pack, record));
    // A new file took the umask's mode (a replaced one keeps this one); the
    // folder keeps others out meanwhile.
    if (const std::error_code cause = make_private(file, false)) {
        remove_copy(file);
        throw Error(file.string() + ": " + cause.message());
    }
    return file;
}

// True with an empty `lock` means that the name carries no owner, so there is nobody to wait for.
// False means that the copy is this store's own or its editor still holds the lock.
bool Store::claim(const fs::path& copy, std::shared_ptr<OwnerLock>& lock) const {
    const std::optional<std::string> owner = owner_of(copy);
    if (!owner) return true;
    lock = claim_owner(*owner);
    return lock != nullptr;
}

std::shared_ptr<OwnerLock> Store::claim_owner(const std::string& owner) const {
    if (owner == owner_) return nullptr;
    // Copies of one ended editor share a single lock, because a second try_take would fail while
    // the first is held. The weak pointer lets the lock go with its last user, after which it is
    // taken anew.
    std::weak_ptr<OwnerLock>& held = claimed_[owner];
    std::shared_ptr<OwnerLock> lock = held.lock();
    if (!lock) {
        lock = OwnerLock::try_take(folder_, owner);
        held = lock;
    }
    return lock;
}

Found Store::find(const std::optional<fs::path>& pack_path) const {
    Found found;
    std::error_code error;
    if (!fs::exists(folder_, error)) return found;
    const std::string prefix = key_of(pack_path) + "-";
    const std::optional<fs::path> wanted = pack_path ? std::optional<fs::path>(normal_path(*pack_path)) : std::nullopt;
    const double time = now();
    fs::directory_iterator it(folder_, error);
    if (error) throw Error(folder_.string() + ": " + error.message());
    for (; it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !ends_with(name, SUFFIX)) continue;
        std::shared_ptr<OwnerLock> lock;
        if (!claim(it->path(), lock)) continue;  // its editor is still running
        if (!is_plain_file(*it)) {
            // The lock travels with the entry, as it does with a good copy below, so the owner
            // stays claimed while the caller decides what to do.
            found.damaged.push_back({it->path(), NOT_A_FILE, lock});
            continue;
        }
        try {
            Copy copy = read_copy(it->path(), time);
            copy.lock = lock;
            // Equal keys do not prove equal paths, so the recorded path decides. A search without
            // a path accepts only copies that record none.
            const bool same = wanted ? copy.record.pack_path && normal_path(*copy.record.pack_path) == *wanted
                                     : !copy.record.pack_path;
            if (same) found.copies.push_back(std::move(copy));  // else another pack whose path hashes alike
        } catch (const Error& e) {
            found.damaged.push_back({it->path(), e.what(), lock});
        }
    }
    // A failed increment ends the loop by turning the iterator into the end one, so the error
    // shows only here.
    if (error) throw Error(folder_.string() + ": " + error.message());
    // Newest first; copies of the same second keep the order of the listing.
    std::stable_sort(found.copies.begin(), found.copies.end(),
                     [](const Copy& a, const Copy& b) { return a.record.time > b.record.time; });
    return found;
}

// Unlike find, it treats a listing that fails as the end of the work and returns what was removed
// so far.
std::vector<fs::path> Store::prune() const {
    std::vector<fs::path> removed;
    std::error_code error;
    if (!fs::exists(folder_, error)) return removed;
    const double time = now();
    const double oldest = time - MAX_AGE_SECONDS;
    // Held to the end, so lock files are removed after their copies.
    std::vector<std::shared_ptr<OwnerLock>> locks;
    fs::directory_iterator it(folder_, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (ends_with(name, LOCK_SUFFIX)) {
            // An ended editor's lock file goes once its last copy has gone.
            const std::string owner = name.substr(0, name.size() - std::strlen(LOCK_SUFFIX));
            // Claiming is enough: when the last reference goes, OwnerLock's destructor removes the
            // lock file if it finds no copies left.
            if (std::shared_ptr<OwnerLock> lock = claim_owner(owner)) locks.push_back(std::move(lock));
            continue;
        }
        const bool copy = ends_with(name, SUFFIX);
        const bool half_written =
            ends_with(name, ".tmp") && name.find(SUFFIX) != std::string::npos;  // the atomic writer's leftovers
        if (!copy && !half_written) continue;
        std::shared_ptr<OwnerLock> lock;
        // A copy whose editor still runs is kept, whatever its age. Half-written files skip this
        // test and are judged by age alone.
        if (copy && !claim(it->path(), lock)) continue;
        if (lock) locks.push_back(lock);
        std::optional<double> when;
        if (copy && is_plain_file(*it)) {
            try {
                when = static_cast<double>(read_copy(it->path(), time).record.time);
            } catch (const Error&) {
            }
        }
        // Without a readable record, the entry's own modification time decides, so a damaged copy
        // also stays until it is old enough.
        if (!when) when = entry_seconds(it->path());
        // A copy exactly at the age limit is kept, and a file that could not be removed is left
        // out of the result.
        if (when && *when < oldest && remove_copy(it->path())) removed.push_back(it->path());
    }
    return removed;
}

}  // namespace kavra::recovery
