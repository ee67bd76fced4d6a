// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace kavra {

// An operation that acts (load, save, export, staging...) failed; what() is the
// user-readable message, several messages joined by line breaks.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Malformed JSON text: the reason without position, and where it happened.
struct JsonSyntaxError : Error {
    JsonSyntaxError(std::string reason, int line, int column);
    std::string reason;
    int line;
    int column;
};

}  // namespace kavra
