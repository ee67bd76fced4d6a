// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which editor has a pack file open. An editor showing a pack file holds the
// owner lock "open-<key>" (owner_lock.hpp, key as key_of) in the recovery
// folder for as long as it shows that file, with the file
// "open-<key>.kavra-open" beside it naming its process. A second editor that
// cannot take the lock knows the pack is open elsewhere; it may leave
// "open-<key>.kavra-ask" there to ask the holder to come forward. The kernel
// drops the lock with the process, however it ends.
#include "recovery/owner_lock.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kavra::recovery {

inline constexpr const char* HOLDER_SUFFIX = ".kavra-open";
inline constexpr const char* ASK_SUFFIX = ".kavra-ask";

class OpenClaim {
public:
    enum class Outcome {
        claimed,         // this editor now holds the pack
        held_elsewhere,  // another running editor holds it
        unavailable,     // the folder cannot be used: nobody can tell
    };
    struct Result {
        Outcome outcome = Outcome::unavailable;
        std::unique_ptr<OpenClaim> claim;  // when claimed
    };
    // Claims `pack` in `folder` (created private when missing) without waiting.
    static Result try_claim(const std::filesystem::path& folder, const std::filesystem::path& pack);

    // Removes the holder's file and any request, then lets the lock go.
    ~OpenClaim();
    OpenClaim(const OpenClaim&) = delete;
    OpenClaim& operator=(const OpenClaim&) = delete;

    const std::filesystem::path& pack() const { return pack_; }
    const std::filesystem::path& folder() const { return folder_; }
    // True once when another editor has asked this one to come forward
    // since the last call; the request is removed.
    bool take_request();

private:
    OpenClaim(std::filesystem::path folder, std::filesystem::path pack, std::unique_ptr<OwnerLock> lock);

    std::filesystem::path folder_;
    std::filesystem::path pack_;
    std::unique_ptr<OwnerLock> lock_;
};

// The owner name of the lock on `pack` ("open-<key>").
std::string open_owner(const std::filesystem::path& pack);
// The process id the holder of `pack` wrote, or nothing when none is known.
std::optional<long long> claim_holder(const std::filesystem::path& folder, const std::filesystem::path& pack);
// Asks the holder of `pack` to come forward. Throws Error.
void ask_holder_forward(const std::filesystem::path& folder, const std::filesystem::path& pack);

}  // namespace kavra::recovery
