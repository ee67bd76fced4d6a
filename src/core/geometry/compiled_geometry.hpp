// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native structures of one ground, as compile_geometry builds them. The
// record lives in profile, below this module, because the manifest compiler
// builds its geometry half too.
#include "profile/compiled_geometry.hpp"
#include "resources/template.hpp"

namespace kavra::geometry {

using profile::CameraValues;
using profile::CompiledGeometry;
using profile::DerivedFields;

}  // namespace kavra::geometry
