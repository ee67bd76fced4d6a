// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the tests that feed readers damaged input (GoogleTest suites).
#include "base/error.hpp"
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kavra::test {

// Passes when `call` returns or throws kavra::Error; anything else fails the
// test with `what` describing the input.
inline void returns_or_refuses(const std::string& what, const std::function<void()>& call) {
    try {
        call();
    } catch (const Error&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": " << typeid(e).name() << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << what << ": an exception that is no std::exception";
    }
}

// The three ways a BMP was found damaged, made from a complete BMP `good` of
// 16 x 16 pixels with a 54-byte header: the pixel offset points past the end,
// the last 200 bytes are cut off, the header claims 20000 x 16 pixels over
// 768 bytes. Each pair is a description and the file's bytes.
inline std::vector<std::pair<std::string, std::string>> damaged_bmps(const std::string& good) {
    const auto put32 = [](std::string& file, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
    };
    std::string past_end = good;
    put32(past_end, 10, static_cast<std::uint32_t>(good.size() + 64));
    std::string wide = good.substr(0, 768);
    // Wide enough to need far more bytes than there are, and within the
    // largest edge a picture may have (wider ones are refused as too large).
    put32(wide, 18, 20000);
    return {{"pixel offset past the end", past_end},
            {"last 200 bytes cut off", good.substr(0, good.size() - 200)},
            {"20000 x 16 over 768 bytes", wide}};
}

// Every place in `value` (containers too), as JSON pointers.
inline void json_places(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) json_places(child, at / key, out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) json_places(value[i], at / i, out);
    }
}

}  // namespace kavra::test
