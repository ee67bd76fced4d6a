// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a pack file on a thread of its own, so that the window paints and
// answers while a large pack is read and parsed; the pack (or the error's
// message) comes back on the GUI thread through `done`. The reader owns only
// the file's name; going away, it waits for a read under way and drops it.
#include "base/json.hpp"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class QThread;

namespace kavra::app {

class PackReader : public QObject {
    Q_OBJECT
public:
    PackReader(std::filesystem::path file, QObject* parent);
    ~PackReader() override;
    PackReader(const PackReader&) = delete;
    PackReader& operator=(const PackReader&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Starts the read; `done` follows on the GUI thread.
    void start();
    // The read pack, once `done` came; taken out by the call.
    std::optional<Json> take_pack();
    // The error's message when the file could not be read.
    const std::string& error() const { return error_; }

signals:
    void done();

private:
    std::filesystem::path file_;
    QThread* thread_ = nullptr;
    // Written by the thread only until it finishes; read after `done`.
    std::shared_ptr<std::variant<std::monostate, Json, std::string>> result_;
    std::string error_;
};

}  // namespace kavra::app
