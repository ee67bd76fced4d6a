// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/document_session.hpp"

#include "pack/model.hpp"

namespace kavra::app {

// Forwards edits to the current pack::Document and announces them through one callback. While
// suspended_ is set, the recording edits return false before they touch the document, so a field
// refreshed by an undo cannot add a step of its own. A pack is taken in by replace, then set_path,
// then settle, which copies the path into the history. Facts about the file on disk come after
// that, because replace resets them.
DocumentSession::DocumentSession() : document_(std::make_unique<pack::Document>(pack::new_pack())) {}

std::optional<std::filesystem::path> DocumentSession::folder() const {
    if (!path_) return std::nullopt;
    // Made absolute before the name is cut off: for a bare "a.json", parent_path alone would give
    // an empty path instead of the working folder.
    return std::filesystem::absolute(*path_).parent_path();
}

std::filesystem::path DocumentSession::resource_folder() const {
    return folder().value_or(std::filesystem::current_path());
}

void DocumentSession::replace(Json pack) {
    // The drafts were built on the document that the next statement destroys, so they go first.
    drafts_.clear();
    document_ = std::make_unique<pack::Document>(std::move(pack), path_);
    on_disk_.reset();
    had_comments_ = false;
    file_missing_ = false;
    read_only_ = false;
    // The budget belongs to the session, so each new history has to be given it again.
    document_->set_budget(budget_);
}

bool DocumentSession::set(const JsonPath& at, Json value, const QString& step, pack::Document::Group group) {
    if (suspended_) return false;
    const bool stored = document_->set(at, std::move(value), step.toStdString(), group);
    if (stored) changed();
    return stored;
}

bool DocumentSession::erase(const JsonPath& at, const QString& step) {
    if (suspended_) return false;
    const bool erased = document_->erase(at, step.toStdString());
    if (erased) changed();
    return erased;
}

bool DocumentSession::insert(const JsonPath& at, Json value, const QString& step) {
    if (suspended_) return false;
    document_->insert(at, std::move(value), step.toStdString());
    // Announced without a result to check: insert and remove report none, unlike set and erase.
    changed();
    return true;
}

bool DocumentSession::remove(const JsonPath& at, const QString& step) {
    if (suspended_) return false;
    document_->remove(at, step.toStdString());
    changed();
    return true;
}

void DocumentSession::begin_step(const QString& step) { document_->begin_edit(step.toStdString()); }

void DocumentSession::end_step() {
    if (document_->commit_edit()) changed();
}

bool DocumentSession::record_direct_changes(const QString& step) {
    if (suspended_) return false;
    const bool recorded = document_->checkpoint(step.toStdString());
    // Runs even when checkpoint recorded no step, so the display is refreshed either way.
    changed();
    return recorded;
}

void DocumentSession::changed() const {
    if (on_change_) on_change_();
}

void DocumentSession::set_history_budget(std::size_t bytes) {
    budget_ = bytes;
    document_->set_budget(bytes);
}

void DocumentSession::settle() {
    document_->path = path_;
    document_->mark_saved();
    file_missing_ = false;
}

}  // namespace kavra::app
