#pragma once

#include <cstdint>
#include <string_view>

namespace host {

/// Sorts nodes for collision queries. Layer 0 is "Default".
using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A name gets its number on first use. There is room for 32.
Layer LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << layer; }

}  // namespace host
