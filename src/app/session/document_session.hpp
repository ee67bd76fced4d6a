// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open pack as the editor works on it: the pack kept by its edit history,
// its file, the stadium drafts of its entries, and whether changes are being
// applied by the history itself (then the panes' fields store nothing).
#include "base/json.hpp"
#include "pack/disk_version.hpp"
#include "pack/history.hpp"
#include "session/stadium_drafts.hpp"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace kavra::app {

class DocumentSession {
public:
    // A new, saved pack.
    DocumentSession();

    Json& pack() { return document_->pack(); }
    const Json& pack() const { return document_->pack(); }
    pack::Document& document() { return *document_; }
    const std::optional<std::filesystem::path>& path() const { return path_; }
    void set_path(std::optional<std::filesystem::path> file) { path_ = std::move(file); }
    // The folder of the pack's file (absolute), or nothing while never saved.
    std::optional<std::filesystem::path> folder() const;
    // Where the pack's resource files are: its folder, or the working folder.
    std::filesystem::path resource_folder() const;
    // True when the pack differs from what was last saved, opened or created,
    // or its file has gone from disk since.
    bool dirty() const { return document_->dirty() || file_missing_; }
    StadiumDrafts& drafts() { return drafts_; }

    // Replaces the pack and its history at once; the new pack counts as saved,
    // the drafts of the old one are dropped and nothing is known of its file.
    void replace(Json pack);
    // The history records the pack's state now as saved under the current
    // path, which is then on disk.
    void settle();

    // The pack's file as this window last read or wrote it, and whether that
    // text held comments (a save drops them); nothing when unknown.
    const std::optional<pack::DiskVersion>& on_disk() const { return on_disk_; }
    bool had_comments() const { return had_comments_; }
    void set_on_disk(std::optional<pack::DiskVersion> version, bool had_comments) {
        on_disk_ = std::move(version);
        had_comments_ = had_comments;
    }
    // The file went from disk: the pack counts as unsaved until it is written.
    bool file_missing() const { return file_missing_; }
    void set_file_missing(bool missing) { file_missing_ = missing; }
    // Opened while another window has the file: Save asks for another name.
    bool read_only() const { return read_only_; }
    void set_read_only(bool read_only) { read_only_ = read_only; }
    // The memory budget of this and every later pack's history, in bytes.
    void set_history_budget(std::size_t bytes);

    // While true, the history is writing the pack and fields must not react.
    bool suspended() const { return suspended_; }
    void set_suspended(bool suspended) { suspended_ = suspended; }

    // The changes every field and command makes: each is recorded in the
    // history as a step named `step` (see pack::Document) and then shown
    // (set_on_change). While suspended they change nothing and give false.
    bool set(const JsonPath& at, Json value, const QString& step, pack::Document::Group group = nullptr);
    bool erase(const JsonPath& at, const QString& step);
    bool insert(const JsonPath& at, Json value, const QString& step);
    bool remove(const JsonPath& at, const QString& step);
    // Several changes as one step: begin, the changes, end (which shows them).
    void begin_step(const QString& step);
    void end_step();
    // Changes made to the pack by a helper that writes into it directly (an
    // import, a merge): found by comparing the pack, recorded as one step.
    bool record_direct_changes(const QString& step = {});
    // Shows changes the history recorded by itself (the stadium draft's).
    void changed() const;
    // What shows a change: the window's title, tree, live check and history view.
    void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

private:
    std::unique_ptr<pack::Document> document_;
    std::optional<std::filesystem::path> path_;
    StadiumDrafts drafts_;
    bool suspended_ = false;
    std::optional<pack::DiskVersion> on_disk_;
    bool had_comments_ = false;
    bool file_missing_ = false;
    bool read_only_ = false;
    std::size_t budget_ = pack::Document::DEFAULT_BUDGET;
    std::function<void()> on_change_;
};

}  // namespace kavra::app
