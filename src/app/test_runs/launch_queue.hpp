// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one object a test-run staging thread shares with the window: the thread
// puts its result here and the window takes it on its timer, never waiting.
#include "launch/records.hpp"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace kavra::app {

// A staged run, or the text of the error that stopped the staging.
struct LaunchResult {
    std::optional<launch::StagedRun> run;
    std::string error;
};

class LaunchQueue {
public:
    void put(LaunchResult result) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(result));
    }
    // The oldest result, or nothing when none has arrived yet.
    std::optional<LaunchResult> take() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        LaunchResult result = std::move(items_.front());
        items_.pop_front();
        return result;
    }

private:
    std::mutex mutex_;
    std::deque<LaunchResult> items_;
};

// Staging threads of this process that have not finished yet. A closed window
// leaves its staging thread behind; the program must not tear down what that
// thread still reads, so it ends without waiting while this is above zero.
int stagings_running();

}  // namespace kavra::app
