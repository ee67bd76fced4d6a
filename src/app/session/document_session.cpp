// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/document_session.hpp"

#include "pack/model.hpp"

namespace kavra::app {

DocumentSession::DocumentSession() : document_(std::make_unique<pack::Document>(pack::new_pack())) {}

std::optional<std::filesystem::path> DocumentSession::folder() const {
    if (!path_) return std::nullopt;
    return std::filesystem::absolute(*path_).parent_path();
}

std::filesystem::path DocumentSession::resource_folder() const {
    return folder().value_or(std::filesystem::current_path());
}

void DocumentSession::replace(Json pack) {
    drafts_.clear();
    document_ = std::make_unique<pack::Document>(std::move(pack), path_);
    on_disk_.reset();
    had_comments_ = false;
    file_missing_ = false;
    read_only_ = false;
}

void DocumentSession::settle() {
    document_->path = path_;
    document_->mark_saved();
    file_missing_ = false;
}

}  // namespace kavra::app
