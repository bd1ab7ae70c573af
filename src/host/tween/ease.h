#pragma once

#include <cstdint>

namespace host {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuint,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  InOutFlash,  ///< A single flash: it eases in and out as `InOutQuad` does.
};

inline constexpr float kDefaultOvershoot = 1.70158F;

/// The eased progress at `t` in [0, 1]. Only the back eases use `overshoot`.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace host
