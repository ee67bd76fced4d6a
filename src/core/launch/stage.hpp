// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "launch/records.hpp"
#include "launch/test_root.hpp"
#include "resources/template.hpp"

#include <cstdint>
#include <functional>
#include <span>

namespace kavra::launch {

// Reads the stock template of one base layout out of the cartridge image.
using TemplateReader = std::function<resources::StadiumTemplate(std::span<const std::uint8_t> image, int base_layout)>;

// Prepares an isolated run directory under the request's test root: the
// pack checked, every profile without artwork compiled, a portable copy of
// the pack under a test name in "mods", "isolated.cfg", "input.txt" and an
// empty "saves". Throws Error with a user-readable message; failures before
// the run directory is made leave nothing behind. Safe on a background thread.
StagedRun stage(const LaunchRequest& request);
// The same, reading stock templates through `read_template`.
StagedRun stage(const LaunchRequest& request, const TemplateReader& read_template);

}  // namespace kavra::launch
