// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native structures of one ground: both background layers' metatile
// definitions and world maps, the engine values that go with the pitch size,
// and the camera values. Built by geometry::compile_geometry, and as the
// geometry half of compiled artwork by the manifest compiler here, so the
// record lives below both (geometry names it geometry::CompiledGeometry).
#include "base/bytes.hpp"
#include "base/report.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavra::profile {

// (engine variable address, 16-bit unsigned value), in the engine's order.
using DerivedFields = std::vector<std::pair<int, int>>;
// (camera field name, value): the five camera bounds, then initial_x, initial_y.
using CameraValues = std::vector<std::pair<std::string, int>>;

// A result record: treat it as read-only once built. A record with any
// diagnostic must not be rendered or written.
struct CompiledGeometry {
    std::array<Bytes, 2> metatiles;         // per layer: 8192 bytes, empty when compilation failed
    std::array<Bytes, 2> world_maps;        // per layer: 4096 bytes, empty when compilation failed
    std::pair<int, int> page_dimensions;    // (pages_x, pages_y), (0, 0) when unknown
    DerivedFields derived_fields;           // empty when compilation failed early
    CameraValues camera;                    // empty when compilation failed early
    std::vector<Diagnostic> diagnostics;    // empty when compilation succeeded

    bool ok() const { return diagnostics.empty(); }
    // The value of one derived engine variable or camera field, if present.
    std::optional<int> derived(int variable) const;
    std::optional<int> camera_value(std::string_view name) const;
};

}  // namespace kavra::profile
