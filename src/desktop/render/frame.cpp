#include "desktop/render/frame.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "host/core/text.h"
#include "host/graphics/camera.h"
#include "host/graphics/sea.h"
#include "host/scene/node.h"
#include "host/time/time.h"

namespace desktop::render {
namespace {

const Vec3 kSun = glm::normalize(Vec3(-0.5F, 0.8F, -0.35F));

/// Shadows are sure to reach what stands up to this high above the sea.
constexpr float kTallestReceiver = 5;

/// Along the sun's rays, to either side of what is in view.
constexpr float kShadowDepth = 80;

constexpr std::string_view kOneTap = R"(
float Unshadowed(vec3 at) { return textureLod(shadows, at, 0.0); }
)";

constexpr std::string_view kNineTaps = R"(
float Unshadowed(vec3 at) {
  float texel = 1.25 / float(textureSize(shadows, 0).x);
  float sum = 0.0;
  for (int i = 0; i < 9; ++i) {
    sum += textureLod(shadows, at + vec3(i % 3 - 1, i / 3 - 1, 0) * texel, 0.0);
  }
  return sum / 9.0;
}
)";

constexpr std::string_view kLight = R"(
// From 0 in shadow to 1. Shadows fade out toward the map's rim.
float SunShare(vec3 shadowClip) {
  float rim = clamp(max(abs(shadowClip.x), abs(shadowClip.y)) * 20.0 - 19.0, 0.0, 1.0);
  return max(Unshadowed(shadowClip * 0.5 + 0.5), rim);
}

// What to multiply an sRGB colour by. The sum is linear; the last line is close to its 2.2th root.
vec3 Light(float upward, float sun) {
  vec3 light = mix(vec3(0.42, 0.37, 0.33), vec3(0.50, 0.56, 0.68), upward * 0.5 + 0.5) +
               vec3(0.66, 0.57, 0.41) * sun;
  return sqrt(light) * (1.07 - 0.07 * light);
}

vec3 Hazed(vec3 color, float ahead) {
  float share = clamp(ahead / farClip * 1.25 - 0.22, 0.0, 1.0);
  return mix(color, haze.rgb, share * (2.0 - share));
}
)";

/// The sun's own axes. Its x runs as nearly east as it can, which fits the usual view best.
glm::mat3 SunAxes() {
  const Vec3 east = glm::normalize(host::kRight - kSun * kSun.x);
  return glm::transpose(glm::mat3(east, glm::cross(-kSun, east), -kSun));
}

/// The box, in the sun's axes, around the part of the view that gets shadows. It reaches less far
/// the lower the camera is.
host::Bounds ShadowedPart(const Frame& frame) {
  const float floor = frame.HasSea() ? frame.seaLevel : 0;
  const float height = std::abs(frame.eye.y - floor);
  const float reach = std::clamp(3.5F * height, 16.0F, 90.0F);
  const glm::mat3 axes = SunAxes();
  host::Bounds box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 ray = frame.clipToRay * Vec4(corner, 1, 0);
    for (const float drop : {height, height - kTallestReceiver}) {
      const float ahead = drop <= 0 ? 0 : drop / std::max(-ray.y, drop / reach);
      const Vec3 point = axes * (frame.eye + ray * ahead);
      box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
  }
  return box;
}

/// The map grows in steps and moves by whole texels, so that shadows hold still as the camera
/// moves.
void FitShadowMap(Frame& frame, int mapSize) {
  const host::Bounds box = ShadowedPart(frame);
  const Vec2 needed = glm::max(Vec2(box.max - box.min) * 0.53F, 1.0F);
  const Vec3 half(glm::exp2(glm::ceil(glm::log2(needed) * 4.0F) / 4.0F), kShadowDepth);
  const Vec3 texel = half * 2.0F / static_cast<float>(mapSize);
  const Vec3 centre = glm::round((box.min + box.max) / 2.0F / texel) * texel;
  frame.worldToShadow =
      host::Compose(-centre / half, host::kNoRotation, 1.0F / half) * Mat4(SunAxes());
  frame.shadowTexel = std::max(texel.x, texel.y);
}

void TakeCamera(Frame& frame, const host::Camera& camera) {
  const Mat4 projection = camera.Projection();
  const Vec3 halfView(1 / projection[0][0], 1 / projection[1][1], 1);
  frame.worldToClip = projection * camera.View();
  frame.clipToRay = host::Compose(host::kZero, camera.GetNode().Rotation(), halfView);
  frame.eye = camera.GetNode().Position();
  frame.farClip = projection[3][2] / std::min(1 - projection[2][2], -1e-6F);
  frame.pixelAngle = 2 * halfView.y / frame.screenSize.y;

  // Mostly ahead of the camera, and moving in strides so that it seldom needs drawing anew.
  constexpr float kStride = kShoreMapSpan / 16;
  const Vec3 centre = frame.eye + camera.GetNode().Forward() * (kShoreMapSpan / 3);
  frame.shoreMapCorner =
      glm::round(Vec2(centre.x, centre.z) / kStride) * kStride - kShoreMapSpan / 2;
}

}  // namespace

Frame Frame::OfScene(Size size, const Detail& detail) {
  const host::Ref<host::Sea> sea = host::LiveSea();
  const host::SeaColors colors = sea ? sea->colors : host::SeaColors{};
  Frame frame{.deep = ToVector(colors.deep),
              .shallows = ToVector(colors.shallows),
              .foam = ToVector(colors.foam),
              .haze = ToVector(colors.haze),
              .sky = ToVector(colors.sky),
              .screenSize = size,
              .seaLevel = sea ? sea->GetNode().Position().y : kNoSea,
              .time = static_cast<float>(std::fmod(host::GameTime(), 1000))};
  if (host::MainCamera()) {
    TakeCamera(frame, *host::MainCamera());
    FitShadowMap(frame, detail.shadowMapSize);
  }
  return frame;
}

Volume::Volume(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Volume::Touches(const host::Bounds& bounds) const {
  const Vec4 centre((bounds.min + bounds.max) / 2.0F, 1);
  const Vec3 half = (bounds.max - bounds.min) / 2.0F;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

std::string LightFunctions(const Detail& detail) {
  return std::string("uniform sampler2DShadow shadows;")
      .append(detail.softShadows ? kNineTaps : kOneTap)
      .append(kLight);
}

std::string SunConstant() { return Constant("kSun", kSun); }

}  // namespace desktop::render
