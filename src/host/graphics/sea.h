#pragma once

#include <span>

#include "host/math/math.h"
#include "host/scene/component.h"

namespace host {

struct SeaColors {
  Color deep{0.2F, 0.659F, 0.859F};
  Color shallows{0.451F, 0.871F, 0.871F};
  Color foam{0.965F, 0.996F, 1};
  Color haze{0.827F, 0.941F, 0.969F};  ///< Where the water meets the sky.
  Color sky{0.494F, 0.784F, 0.961F};
};

/// Water out to the horizon, at its node's height.
class Sea final : public Component {
 public:
  void Describe(Fields& fields) override;

  SeaColors colors;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Where something meets the water: a rounded rectangle that moves, turns and scales with its node.
/// The sea foams along it and is shallow around it. Shores that line up merge into one.
class Shore final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 size{1};  ///< Along the node's x and z.
  float rounding = 0.5F;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The one enabled last; empty when there is none.
Ref<Sea> LiveSea();

/// Valid until one is enabled or disabled.
std::span<Shore* const> LiveShores();

}  // namespace host
