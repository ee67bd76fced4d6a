// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/png_read.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/text.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kavra::image {

namespace {

// Everything the libpng callbacks reach. The reading function below keeps no
// object with a destructor of its own: libpng leaves it by longjmp.
struct PngInput {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Never passes size, which keeps the subtraction in on_png_read from wrapping below zero.
    std::size_t at = 0;
    // Empty until libpng reports an error, then its message, cut to at most 199 characters.
    char reason[200] = {};
    std::uint64_t max_bytes = 0;
    png_uint_32 width = 0, height = 0;
    bool too_large = false;
    std::vector<std::uint8_t>* pixels = nullptr;
    std::vector<png_bytep>* rows = nullptr;
};

void on_png_error(png_structp png, png_const_charp message) {
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input->reason, sizeof input->reason, "%s", message);
    // libpng requires its error handler not to return; this jumps to the setjmp in read_png, which
    // then returns false.
    png_longjmp(png, 1);
}

// An empty handler keeps libpng from printing warnings on standard error, its default; a picture
// with only warnings still decodes.
void on_png_warning(png_structp, png_const_charp) {}

void on_png_read(png_structp png, png_bytep out, png_size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    // Comparing with the bytes left, instead of adding count to the position, cannot overflow.
    // png_error does not return, so the copy below runs only when enough bytes remain.
    if (input->size - input->at < count) png_error(png, "the file ends before its picture does");
    std::memcpy(out, input->data + input->at, count);
    input->at += count;
}

// Reads the whole picture into input.pixels as RGBA; false with
// input.reason (or input.too_large) set when it cannot.
bool read_png(PngInput& input, png_structp png, png_infop info) {
    // The first call returns 0 and reading goes on; a libpng error later in this function comes
    // back here with 1.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &input, on_png_read);
    png_read_info(png, info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &input.width, &input.height, &depth, &colour, &interlace, nullptr, nullptr);
    // A PNG edge is at most 2^31 - 1, so even the largest width times height times 4 fits in 64
    // bits.
    if (std::uint64_t{input.width} * input.height * 4 > input.max_bytes) {
        input.too_large = true;
        return false;
    }
    // These requests bring the colour types and depths to four 8-bit channels and must come before
    // png_read_update_info. A 2-bit grey picture becomes 8-bit grey, then RGB, then gains the
    // filler byte.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte after RGB; pictures with alpha, their own or from tRNS, get no
    // filler.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart, so a longer row would overrun its
    // place.
    if (png_get_rowbytes(png, info) != std::size_t{input.width} * 4) png_error(png, "unexpected row layout");
    input.pixels->assign(std::size_t{input.width} * input.height * 4, 0);
    input.rows->resize(input.height);
    for (png_uint_32 y = 0; y < input.height; ++y)
        (*input.rows)[y] = input.pixels->data() + std::size_t{y} * input.width * 4;
    png_read_image(png, input.rows->data());
    // Reads on to the end chunk, so damage after the last pixel also fails the read.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool is_png(std::string_view bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

Raster decode_png(std::string_view bytes, const std::string& name, int megabytes) {
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    PngInput input;
    input.data = reinterpret_cast<const unsigned char*>(bytes.data());
    input.size = bytes.size();
    input.max_bytes = static_cast<std::uint64_t>(megabytes) * MIB;
    input.pixels = &pixels;
    input.rows = &rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, on_png_error, on_png_warning);
    if (!png) throw Error(name + ": the PNG reader could not start");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw Error(name + ": the PNG reader could not start");
    }
    // The edges past which libpng itself refuses a picture, whatever its header says.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    const bool read = read_png(input, png, info);
    // Success and failure both reach this line, so libpng's structures are freed before the throws
    // below.
    png_destroy_read_struct(&png, &info, nullptr);
    // Tested before the general failure, because read is false here too while reason is still
    // empty.
    if (input.too_large)
        throw Error(name + format(": %u x %u pixels is larger than the studio reads (at most %d MiB of pixels)",
                                  input.width, input.height, megabytes));
    if (!read) throw Error(name + ": the PNG data is damaged (" + input.reason + ")");
    Raster out(static_cast<int>(input.width), static_cast<int>(input.height));
    std::memcpy(out.data(), pixels.data(), pixels.size());
    return out;
}

}  // namespace kavra::image
