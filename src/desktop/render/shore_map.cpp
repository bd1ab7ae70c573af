/*
 * Renders the distance to nearby shores into a square texture that the water shader reads.
 * `Gather` turns the live shores into rounded rectangles and keeps those that may touch the map.
 * `Draw` returns early while they and the map's corner are unchanged; otherwise it squares corners
 * where shores join and draws one instance for each outline. Where instances overlap, the darker
 * value stays, which is the nearer shore's.
 */
#include "desktop/render/shore_map.h"

#include <algorithm>

#include "host/core/text.h"
#include "host/graphics/sea.h"
#include "host/scene/node.h"

namespace desktop::render {
namespace {

using Outline = ShoreMap::Outline;

const Size kMapSize(768);
constexpr float kWidestShallows = 5;

constexpr std::string_view kShoreVaryings = R"(
between vec2 local;
flat between vec3 shape;  // Half its size, and the width of its shallows.
flat between vec4 corners;
)";

// The shallows are at most 1.6 times the smaller half size. A shore with halves of 10 and 2 gets
// 3.2 units, so its square reaches 13.2 by 5.2 from the centre.
constexpr std::string_view kShoreVertex = R"(
layout(location = 0) in vec4 placing;
layout(location = 1) in vec2 halfSize;
layout(location = 2) in vec4 rounding;

void main() {
  shape = vec3(halfSize, min(kWidestShallows, min(halfSize.x, halfSize.y) * 1.6));
  corners = rounding;
  local = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * (halfSize + shape.z);
  vec2 world = placing.xy + placing.zw * local.x + vec2(-placing.w, placing.z) * local.y;
  gl_Position = vec4((world - shoreMapCorner) / kSpan * 2.0 - 1.0, 0, 1);
}
)";

// `away` is the distance to a rounded rectangle, negative inside, with the radius of the nearest
// corner. Where the shallows end, `offshore` is 1 and both channels reach 1, the value of open
// sea, so the square's own edge does not show.
constexpr std::string_view kShoreFragment = R"(
void main() {
  vec2 pair = local.y < 0.0 ? corners.xy : corners.zw;
  float radius = local.x < 0.0 ? pair.x : pair.y;
  vec2 beyond = abs(local) - shape.xy + radius;
  float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
  // Small things make narrow foam and faint shallows.
  float grandeur = shape.z / kWidestShallows;
  float offshore = away / shape.z;
  result = vec4(max(away / sqrt(grandeur), offshore * 1.5) * 0.5 + 0.25,
                mix(0.45 - 0.45 * grandeur, 1.0, offshore), 0, 0);
}
)";

std::string Constants() {
  return Constant("kSpan", kShoreMapSpan) + Constant("kWidestShallows", kWidestShallows);
}

Vec2 Along(const Outline& outline) { return {-outline.across.y, outline.across.x}; }

// Scales lose their sign, so a mirrored node still has positive halves. The rounding may not
// exceed either half: 3 on a shore of 10 by 4 becomes 2.
Outline OutlineOf(const host::Shore& shore) {
  const host::Node& node = shore.GetNode();
  const Vec2 scale = glm::abs(Vec2(node.WorldScale().x, node.WorldScale().z));
  const Vec2 half = shore.size * scale / 2.0F;
  const float rounding = std::max(shore.rounding * std::min(scale.x, scale.y), 0.0F);
  return {{node.Position().x, node.Position().z},
          host::Normalized(Vec2(node.Right().x, node.Right().z)),
          half,
          Vec4(std::min({rounding, half.x, half.y}))};
}

/// Where a shore runs on in line with another, a round corner would leave a notch between them.
void SquareCornersOnRim(Outline& outline, const Outline& other) {
  constexpr float kSlack = 0.6F;
  const float reach = host::Length(outline.half + other.half) + kSlack;
  if (host::LengthSquared(outline.centre - other.centre) > reach * reach) return;
  // Only shores within a factor of two in both directions count as a continuation. `Gather` drops
  // outlines with a half size near zero, which keeps this division finite.
  const Vec2 likeness = other.half / outline.half;
  if (std::min(likeness.x, likeness.y) < 0.5F || std::max(likeness.x, likeness.y) > 2) return;

  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 picks the side in x and bit 1 in y, in the order that `rounding` uses.
    const Vec2 offset = (Vec2(corner & 1, corner >> 1) * 2.0F - 1.0F) * outline.half;
    const Vec2 point =
        outline.centre + outline.across * offset.x + Along(outline) * offset.y - other.centre;
    const Vec2 beyond =
        glm::abs(Vec2(glm::dot(point, other.across), glm::dot(point, Along(other)))) - other.half;
    // A corner right on the other's rim loses its rounding, one 0.3 units off keeps half, and one
    // 0.6 or more away, inside or out, keeps it all.
    outline.rounding[corner] *= host::Clamp01(std::abs(std::max(beyond.x, beyond.y)) / kSlack);
  }
}

}  // namespace

ShoreMap::ShoreMap()
    : program_(kShoreVaryings, {Constants(), kShoreVertex}, {Constants(), kShoreFragment}),
      map_(MakeTexture(Unit::Shores, GL_RGBA8, kMapSize)) {
  Aim(target_, kMapSize);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, map_, 0);
  glBindVertexArray(inputs_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // These sizes follow the fields of `Outline`: centre and axis share the first input, so the
  // order of the fields matters.
  Inputs(0, Inputs::kPerInstance, sizeof(Outline)).Floats(4).Floats(2).Floats(4);
}

void ShoreMap::Gather(const Frame& frame) {
  outlines_.clear();
  for (const host::Shore* shore : host::LiveShores()) {
    const Outline outline = OutlineOf(*shore);
    const Vec2 offset = glm::abs(outline.centre - frame.shoreMapCorner - kShoreMapSpan / 2);
    const bool isOnMap =
        std::max(offset.x, offset.y) - host::Length(outline.half) < kShoreMapSpan / 2;
    if (isOnMap && std::min(outline.half.x, outline.half.y) > 0.01F) outlines_.push_back(outline);
  }
}

void ShoreMap::Draw(const Frame& frame) {
  if (outlines_ == drawn_ && frame.shoreMapCorner == drawnCorner_) return;
  // This copy is taken before corners are squared. The next comparison needs the outlines as
  // gathered, and reading neighbours from it makes the result independent of their order.
  drawn_ = outlines_;
  drawnCorner_ = frame.shoreMapCorner;
  for (Outline& outline : outlines_) {
    for (const Outline& other : drawn_) {
      if (other.centre != outline.centre) SquareCornersOnRim(outline, other);
    }
  }

  Aim(target_, kMapSize);
  Clear(Vec4(1));
  SetState(Depth::Ignore, Blend::Darkest);
  program_.Use();
  glBindVertexArray(inputs_);
  Fill(GL_ARRAY_BUFFER, buffer_, outlines_);
  // Beyond the map its rim repeats, so the rim is left as open sea.
  glEnable(GL_SCISSOR_TEST);
  // The clear has to come before this, because the scissor would limit it too and leave old texels
  // on the rim.
  glScissor(1, 1, kMapSize.x - 2, kMapSize.y - 2);
  DrawSquares(outlines_.size());
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace desktop::render
