// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/decode.hpp"

#include "base/bounded_read.hpp"
#include "bitmap/bmp.hpp"
#include "image/png_read.hpp"
#include "image/qimage.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace kavra::image {

namespace {

// Qt's readers say why they fail through its message handler, not through
// errorString() (PNG files are read with libpng itself: Qt's reader leaves
// libpng's reasons on standard error). One handler, installed once, keeps the
// messages of a read in progress on its own thread and passes every other
// message on to the handler it replaced.
thread_local std::vector<std::string>* kept_messages = nullptr;
std::atomic<QtMessageHandler> passed_on{nullptr};

void keep_reader_messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (kept_messages) {
        kept_messages->push_back(message.toStdString());
        return;
    }
    if (const QtMessageHandler next = passed_on.load()) {
        next(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

class KeptMessages {
public:
    KeptMessages() {
        static std::once_flag installed;
        std::call_once(installed, [] { passed_on.store(qInstallMessageHandler(keep_reader_messages)); });
        outer_ = kept_messages;
        kept_messages = &messages_;
    }
    ~KeptMessages() { kept_messages = outer_; }
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    std::vector<std::string>* outer_ = nullptr;
};

std::string too_large(long long width, long long height, int megabytes) {
    return format("%lld x %lld pixels is larger than the studio reads (at most %d MiB of pixels)", width, height,
                  megabytes);
}

// What went wrong, in words: the reader's own reason when it gave one.
std::string failure(const QImageReader& reader, const std::string& format_name, const std::vector<std::string>& messages,
                    int megabytes) {
    std::string reason;
    for (const std::string& message : messages) {
        if (message.find("allocation limit") != std::string::npos) {
            const QSize size = reader.size();
            return too_large(size.width(), size.height(), megabytes);
        }
        if (reason.empty()) reason = message;
    }
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "it is no picture the studio reads (PNG, BMP, GIF, JPEG or WebP)";
    if (reader.error() == QImageReader::DeviceError)
        return "it cannot be read: " + reader.errorString().toStdString();
    if (!reason.empty()) return "the " + format_name + " data is damaged (" + reason + ")";
    // Qt's own words ("Unable to read image data") say no more than this.
    return "the " + format_name + " reader cannot decode it and gives no reason: the file is damaged or cut short";
}

// Whether JPEG file bytes end before the end-of-image marker that follows the
// last scan. Qt's reader paints what a cut-off JPEG lacks in grey without a
// word, so a JPEG is measured first, as a BMP is. Inside a scan's data a 0xFF
// byte is always followed by 0x00 or a restart marker, so the markers found
// are real ones (an embedded thumbnail's scan and end come before the last scan).
bool jpeg_cut_short(std::string_view bytes) {
    if (bytes.size() < 3 || bytes.substr(0, 3) != std::string_view("\xFF\xD8\xFF", 3)) return false;
    const std::size_t scan = bytes.rfind(std::string_view("\xFF\xDA", 2));
    const std::size_t end = bytes.rfind(std::string_view("\xFF\xD9", 2));
    return scan != std::string_view::npos && (end == std::string_view::npos || end < scan);
}

Raster decode_with_qt(std::string_view bytes, const std::string& name, int megabytes) {
    if (jpeg_cut_short(bytes))
        throw Error(name + ": the JPEG file is cut short: it ends before its end-of-picture marker");
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    KeptMessages messages;
    QImageReader reader(&buffer);
    reader.setAllocationLimit(megabytes);
    const QByteArray kind = reader.format().toUpper();
    const std::string format_name = kind.isEmpty() ? std::string("picture") : kind.toStdString();
    // The size the header claims is judged before anything is decoded.
    const QSize claimed = reader.size();
    if (claimed.isValid() && static_cast<long long>(claimed.width()) * claimed.height() * 4 >
                                 static_cast<long long>(megabytes) * static_cast<long long>(MIB))
        throw Error(name + ": " + too_large(claimed.width(), claimed.height(), megabytes));
    QImage picture = reader.read();
    if (picture.isNull()) throw Error(name + ": " + failure(reader, format_name, messages.messages(), megabytes));
    return from_qimage(picture);
}

Raster decode_named(std::string_view bytes, const std::string& name, int megabytes) {
    if (bytes.empty()) throw Error(name + ": the file is empty");
    if (bitmap::is_bmp(bytes)) {
        bitmap::Limits limits;
        limits.max_pixels = std::min<std::int64_t>(limits.max_pixels, std::int64_t{megabytes} * MIB / 4);
        return bitmap::decode_bmp(bytes, name, limits);
    }
    if (is_png(bytes)) return decode_png(bytes, name, megabytes);
    return decode_with_qt(bytes, name, megabytes);
}

}  // namespace

Raster decode_file(const std::filesystem::path& path) {
    return decode_named(read_bounded(path, read_limit::PICTURE), path.string(), DEFAULT_MEGABYTES);
}

Raster decode_bytes(std::string_view bytes, int max_megabytes, const std::string& name) {
    return decode_named(bytes, name, max_megabytes > 0 ? max_megabytes : DEFAULT_MEGABYTES);
}

std::string encode_png(const Raster& raster) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!to_qimage(raster).save(&buffer, "PNG")) throw Error("The picture could not be encoded as PNG");
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void write_png(const std::filesystem::path& path, const Raster& raster) {
    write_file_atomic(path, encode_png(raster));
}

}  // namespace kavra::image
