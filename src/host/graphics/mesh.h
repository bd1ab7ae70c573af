#pragma once

#include <cstdint>
#include <vector>

#include "host/data/asset.h"
#include "host/math/math.h"

namespace host {

/// Triangles, in the host's space.
class Mesh final : public Asset {
 public:
  const std::vector<Vec3>& Positions() const { return positions_; }

  /// Three to a triangle, each within `Positions`.
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

 private:
  std::vector<Vec3> positions_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace host
