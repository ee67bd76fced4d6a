#pragma once
// Helpers of the tests that feed readers damaged input (GoogleTest suites).
#include "base/error.hpp"
#include "base/json.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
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
