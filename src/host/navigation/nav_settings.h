#pragma once

namespace host::navigation {

/// What a surface is built for. All are world units.
struct Settings {
  bool operator==(const Settings&) const = default;

  float agentRadius = 0.4F;  ///< Paths keep this far from obstacles and edges.
  float agentHeight = 1.8F;  ///< The headroom needed.
  float stepHeight = 0.3F;

  /// Nothing that lies higher above the surface's node is walked on. This is what tells the ground
  /// from the tops of props and walls.
  float maxHeight = 0.3F;
};

}  // namespace host::navigation
