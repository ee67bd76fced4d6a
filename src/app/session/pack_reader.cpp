// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/pack_reader.hpp"

#include "base/error.hpp"
#include "pack/model.hpp"

#include <QThread>

namespace kavra::app {

// Loads a pack on a worker thread and hands it over through a shared result that holds nothing,
// the pack or an error message. The worker fills it, `done` follows once the thread has finished,
// and only then may take_pack or error be used.
PackReader::PackReader(std::filesystem::path file, QObject* parent)
    : QObject(parent), file_(std::move(file)), result_(std::make_shared<std::variant<std::monostate, Json, std::string>>()) {}

PackReader::~PackReader() {
    if (thread_) {
        // Destroying a QThread that still runs is fatal in Qt, so the read is waited for first.
        thread_->wait();
        delete thread_;
    }
}

void PackReader::start() {
    // A reader serves one read; a second call does nothing.
    if (thread_) return;
    // The lambda holds copies of the name and the shared pointer, not `this`, so the worker never
    // touches the reader itself.
    thread_ = QThread::create([file = file_, result = result_] {
        try {
            *result = pack::load(file);
        } catch (const std::exception& e) {
            *result = std::string(e.what());
        }
    });
    // With `this` as context, the lambda runs on the reader's thread after the worker has ended,
    // so the result needs no lock.
    connect(thread_, &QThread::finished, this, [this] {
        if (const auto* message = std::get_if<std::string>(result_.get())) error_ = *message;
        emit done();
    });
    thread_->start();
}

std::optional<Json> PackReader::take_pack() {
    Json* pack = std::get_if<Json>(result_.get());
    if (!pack) return std::nullopt;
    Json taken = std::move(*pack);
    *result_ = std::monostate{};
    // The result was emptied above, so a second call gives nothing instead of a moved-from pack.
    return taken;
}

}  // namespace kavra::app
