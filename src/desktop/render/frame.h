#pragma once

#include <array>
#include <string_view>

#include "desktop/render/gl.h"

namespace desktop::render {

/// What is traded for speed on a driver without a GPU.
struct Detail {
  int samples = 0;  ///< Of multisampling. Without it, edges are smoothed afterwards.
  int shadowMapSize = 0;
  bool softShadows = false;
  float smallestCaster = 0;  ///< Things lower than so many shadow texels cast none.
};

inline constexpr Detail kLightDetail{0, 1024, false, 11};
inline constexpr Detail kBestDetail{4, 2048, true, 6};

/// The shore map's side, in world units.
inline constexpr float kShoreMapSpan = 160;

/// What every shader knows of the frame. Laid out as `kFrameBlock`.
struct Frame {
  /// The current run's, as its main camera sees it.
  static Frame OfScene(Size size, const Detail& detail);

  bool HasSea() const { return seaLevel > kNoSea; }

  static constexpr float kNoSea = -1e6F;

  Mat4 worldToClip{1};
  Mat4 worldToShadow{1};  ///< To the shadow map's clip space.
  Mat4 clipToRay{1};      ///< From (x, y, 1, 0) to a direction in the world.
  Vec4 deep;
  Vec4 shallows;
  Vec4 foam;
  Vec4 haze;
  Vec4 sky;
  Vec3 eye;
  float farClip = 1;
  Vec2 screenSize{1};
  Vec2 shoreMapCorner;  ///< Its least x and z.
  float seaLevel = 0;
  float time = 0;         ///< Wraps; what it drives repeats every 1,000 seconds.
  float shadowTexel = 0;  ///< In world units.
  float pixelAngle = 0;   ///< A pixel's size, one unit ahead.
};

inline constexpr std::string_view kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 worldToClip, worldToShadow, clipToRay;
  vec4 deep, shallows, foam, haze, sky;
  vec3 eye;
  float farClip;
  vec2 screenSize, shoreMapCorner;
  float seaLevel, time, shadowTexel, pixelAngle;
};
)";

/// The part of the world that a matrix takes into clip space.
class Volume {
 public:
  explicit Volume(const Mat4& worldToClip);

  /// May err toward true.
  bool Touches(const host::Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// Shader functions for the light: `SunShare`, `Light` and `Hazed`.
std::string LightFunctions(const Detail& detail);

/// Declares `kSun`, the direction toward the sun.
std::string SunConstant();

}  // namespace desktop::render
