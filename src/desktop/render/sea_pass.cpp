/*
 * Draws sky and water as two squares whose corners come from the vertex number alone. The sky
 * covers the whole screen at the far plane, and is skipped when the water would hide it all. The
 * water is a level square around the eye, coloured in its shader from the shore map, the time and
 * the sun's shadow. The sky goes first and the water follows.
 */
#include "desktop/render/sea_pass.h"

#include <algorithm>

#include "host/core/text.h"

namespace desktop::render {
namespace {

// A driver without a GPU is slow at textures and sines, so patterns are plain arithmetic.
constexpr std::string_view kPatterns = R"(
// Like a sine from -1 to 1, with a period of 1.
float Wave(float x) {
  float slope = abs(fract(x) * 2.0 - 1.0);
  return slope * slope * (6.0 - 4.0 * slope) - 1.0;
}

vec3 Dice(vec2 cell) {
  vec3 p = fract(cell.xyx * vec3(0.1731, 0.3119, 0.2377) + cell.yxy * vec3(0.4193, 0.0871, 0.6151));
  return fract(p * (dot(p, p.yzx) * 47.3 + 19.1));
}
)";

// With z equal to w the sky lies at the greatest depth, behind the solid meshes. The ray's last
// component is 0, which leaves out any translation in `clipToRay`.
constexpr std::string_view kSkyVertex = R"(
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  ray = (clipToRay * vec4(corner, 1, 0)).xyz;
  gl_Position = vec4(corner, 1, 1);
}
)";

// The horizon has 14 stretches, and `mod` gives the first and the last of them matching neighbours
// where the angle wraps round. The haze fades upward: at a height of 0.2, `low` is 0.56 and its
// square gives about 31% haze, and from about 0.45 up there is none.
constexpr std::string_view kSkyFragment = R"(
// Each stretch of the horizon has one cloud: three puffs on a flat base.
float Cloud(vec3 toward) {
  float around = (atan(toward.x, toward.z) / 6.2831853 + time * 0.001) * 14.0;
  vec3 dice = Dice(vec2(mod(floor(around), 14.0), 3));
  vec2 at = vec2((fract(around) - 0.35 - 0.3 * dice.x) * 0.45, toward.y - 0.04 - 0.17 * dice.y);
  at /= 0.02 + 0.018 * dice.z;
  float away = min(length(at - vec2(0, 0.35)) - 1.0,
                   min(length(at - vec2(1.25, 0.1)) - 0.7, length(at + vec2(1.15, 0)) - 0.6));
  return smoothstep(-0.05, 0.05, -away) * smoothstep(-0.4, 0.4, at.y);
}

void main() {
  vec3 toward = normalize(ray);
  float low = 1.0 - clamp(toward.y * 2.2, 0.0, 1.0);
  result = vec4(mix(mix(sky.rgb, haze.rgb, low * low), foam.rgb, Cloud(toward) * 0.9), 0);
}
)";

constexpr std::string_view kWaterVaryings = R"(
between vec3 place;  // x and z in the world, and the distance ahead.
between vec3 shadowClip;
)";

// The square is centred on the eye and reaches two far-clip distances each way, so 200 units for a
// far clip of 100. It moves with the camera, but the patterns are computed from world positions
// and so stay in place.
constexpr std::string_view kWaterVertex = R"(
void main() {
  vec2 corner = eye.xz + (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * farClip * 2.0;
  vec4 world = vec4(corner.x, seaLevel, corner.y, 1);
  gl_Position = worldToClip * world;
  place = vec3(corner, gl_Position.w);
  shadowClip = (worldToShadow * world).xyz;
}
)";

// `blur` estimates how much water a pixel covers. It grows with distance, and again at a flat
// angle: from 9.9 units up, water 50 units ahead gets a further factor of 5. Details finer than
// that are dimmed rather than left to flicker. `away` undoes the shore map's packing of red, so
// 0.25 is the shoreline and 1 means 1.5 units out or more.
constexpr std::string_view kWaterFragment = R"(
uniform sampler2D shores;

// From 0 to 1 as `inside` passes zero, over about a pixel.
float Edge(float inside, float blur) { return clamp(inside / blur + 0.5, 0.0, 1.0); }

// Each cell of a brick pattern has one sliver of light, which swells and fades in its own time.
float Glint(vec2 at, float blur) {
  const vec2 cellSize = vec2(3.0, 1.5);
  vec2 grid = at / cellSize;
  grid.x += floor(grid.y) * 0.37;
  vec3 dice = Dice(floor(grid));
  float life = max(Wave(time * 0.13 + dice.z) * 0.7 + 0.3, 0.0);
  vec2 offset = (fract(grid) - 0.25 - 0.5 * dice.xy) * cellSize;
  float along = offset.x / (0.2 + 0.45 * dice.y);
  float width = 0.075 * life * (1.0 - along * along);
  return Edge(width - abs(offset.y), blur) * life * min(0.08 / blur, 1.0);
}

void main() {
  vec2 at = place.xy;
  vec2 shore = textureLod(shores, (at - shoreMapCorner) / kSpan, 0.0).rg;
  float blur = pixelAngle * place.z * max(place.z / (abs(eye.y - seaLevel) + 0.1), 1.0) + 0.008;
  float swell = Wave(dot(at, vec2(0.11, 0.07)) + time * 0.11);
  float chop = Wave(dot(at, vec2(-0.23, 0.31)) - time * 0.17 + swell * 0.2);

  float near = min(1.1 - 1.1 * shore.g, 1.0);
  vec3 water = mix(deep.rgb, shallows.rgb,
                   near * near * (3.0 - 2.0 * near) + (1.0 - near) * 0.035 * (swell + 0.4 * chop));

  // A lip of foam breathes at the shore, and thin ripples run in toward it.
  float away = shore.r * 2.0 - 0.5;
  float lip = Edge(0.22 + 0.06 * swell + 0.04 * chop - away, blur);
  float ripple = abs(fract((away + 0.05 * chop + 0.08 * swell) * 1.5 + time * 0.16) - 0.5) / 1.5;
  float ripples = Edge(0.045 - ripple, blur) * clamp(1.4 - away, 0.0, 0.75) * min(0.1 / blur, 1.0);
  float glint = Glint(at + vec2(0.25 * swell, 0.03 * chop), blur) * shore.g * shore.g * 0.4;
  water = mix(water, foam.rgb, max(lip, ripples + glint));

  water *= mix(vec3(0.76, 0.84, 0.9), vec3(1), SunShare(shadowClip));
  result = vec4(Hazed(water, place.z), 1);
}
)";

/// Whether any corner of the view looks past the water.
bool ShowsSky(const Frame& frame) {
  // A corner's ray is the third column plus or minus the first two, so adding their absolute
  // heights gives the highest corner.
  const float height = frame.eye.y - frame.seaLevel;
  const float highestRay =
      frame.clipToRay[2].y + std::abs(frame.clipToRay[0].y) + std::abs(frame.clipToRay[1].y);
  // The ray is followed to the far clip. From 10 units up with a far clip of 100, a highest ray of
  // -0.2 ends at -10, under the water, and the sky can be skipped. One of -0.05 ends at 5, above
  // it.
  return !frame.HasSea() || height <= 0 || height + highestRay * frame.farClip >= 0;
}

}  // namespace

// GLSL needs names declared before their use, so constants and shared functions precede the
// shaders that call them.
SeaPass::SeaPass(const Detail& detail)
    : sky_("between vec3 ray;", {kSkyVertex}, {kPatterns, kSkyFragment}),
      water_(
          kWaterVaryings, {kWaterVertex},
          {Constant("kSpan", kShoreMapSpan), LightFunctions(detail), kPatterns, kWaterFragment}) {}

void SeaPass::Draw(const Frame& frame) const {
  // A core context refuses to draw without a vertex array, even when the shaders read no inputs.
  glBindVertexArray(noInputs_);
  if (ShowsSky(frame)) {
    SetState(Depth::Test, Blend::None);
    sky_.Use();
    DrawSquares(1);
  }
  if (frame.HasSea()) {
    SetState(Depth::Test, Blend::Under);
    water_.Use();
    DrawSquares(1);
  }
}

}  // namespace desktop::render
