/*
 * Turns the UI's draw list into triangles and draws them in as few calls as their order allows.
 * Items in the world use the camera's matrix and are tested against the scene's depth; those on
 * the screen are placed in pixels and ignore it. Sprites and letters share one shader, which tells
 * them apart by the sign of the outline. `Gather` rebuilds the list that both draws read.
 */
#include "desktop/render/ui_pass.h"

#include "host/core/text.h"
#include "host/ui/font.h"

namespace desktop::render {
namespace {

using host::ui::Glyph;
using host::ui::Quad;

// The shader compares with -0.5, well clear of both this and an outline of 0.
constexpr float kSprite = -1;

constexpr std::string_view kUiVaryings = R"(
between vec4 paint;
between vec3 place;  // In the atlas, and the outline.
)";

// Colours are multiplied by their alpha here, so red at half opacity becomes (0.5, 0, 0, 0.5).
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 uvAndOutline;

void main() {
  gl_Position = clip;
  paint = vec4(color.rgb, 1) * color.a;
  place = uvAndOutline;
}
)";

// A letter's texel holds a distance: an alpha of 128 is its edge, and the outline moves that edge
// outward. The edge is blended over about one pixel, measured in ems by the derivatives.
constexpr std::string_view kUiFragment = R"(
uniform sampler2D picture;

void main() {
  vec4 texel = texture(picture, place.xy, -0.5);
  vec2 ems = place.xy * vec2(textureSize(picture, 0)) / kTexelsPerEm;
  float emsPerPixel = length(vec4(dFdx(ems), dFdy(ems))) * 0.7071;
  float inside = (texel.a * 255.0 / 128.0 - 1.0) * kReach + place.z;
  // However small the text, the rim of its field has to stay clear.
  float blur = clamp(emsPerPixel, 1e-4, max(2.0 * (kReach - place.z), 1e-4));
  result = paint * (place.z < -0.5 ? texel : vec4(clamp(inside / blur + 0.5, 0.0, 1.0)));
}
)";

std::string FontConstants() {
  return Constant("kTexelsPerEm", host::Font::kFieldPixelsPerEm) +
         Constant("kReach", host::Font::kFieldReach);
}

}  // namespace

UiPass::UiPass() : program_(kUiVaryings, {kUiVertex}, {FontConstants(), kUiFragment}) {
  glBindVertexArray(inputs_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  Inputs(0, Inputs::kPerVertex, sizeof(Vertex)).Floats(4).Floats(4).Floats(3);
  list_.world = list_.screen = {Quad{}};  // A sample, for the driver to practise on.
}

void UiPass::Gather() {
  atlas_.DropDead();
  list_.Rebuild();
}

void UiPass::DrawInWorld(const Frame& frame) {
  SetState(Depth::Test, Blend::Over);
  Draw(list_.world, frame.worldToClip);
}

void UiPass::DrawOnScreen(const Frame& frame) {
  SetState(Depth::Ignore, Blend::Over);
  // Maps pixels to clip space from the bottom left: on a screen 800 wide, x = 0 gives -1, 400
  // gives 0 and 800 gives 1.
  Draw(list_.screen, host::Compose({-1, -1, 0}, host::kNoRotation, {2.0F / frame.screenSize, 0}));
}

void UiPass::Draw(const std::vector<host::ui::DrawItem>& items, const Mat4& toClip) {
  vertices_.clear();
  runs_.clear();
  for (const auto& item : items) std::visit([&](const auto& each) { Add(each, toClip); }, item);

  program_.Use();
  glBindVertexArray(inputs_);
  Fill(GL_ARRAY_BUFFER, buffer_, vertices_);
  // Each run starts where the last one ended: ends of 6 and 18 draw 6 vertices and then 12.
  for (std::size_t first = 0; const Run& run : runs_) {
    Bind(Unit::Picture, run.texture);
    DrawTriangles(first, run.end - first);
    first = run.end;
  }
}

void UiPass::Add(const Quad& quad, const Mat4& toClip) {
  Add(quad, atlas_.Of(quad.sprite), kSprite, toClip);
}

void UiPass::Add(const Glyph& glyph, const Mat4& toClip) {
  const Atlas::Letter& letter = atlas_.Of(glyph.codePoint);
  // A letter without a texture has nothing to draw.
  if (letter.place.texture == 0) return;
  // Letter bounds are measured along the glyph's own axes, so its size and slant come from `right`
  // and `up`.
  const auto at = [&](float x, float y) { return glyph.pen + glyph.right * x + glyph.up * y; };
  const Quad quad{{at(letter.min.x, letter.min.y), at(letter.max.x, letter.min.y),
                   at(letter.max.x, letter.max.y), at(letter.min.x, letter.max.y)},
                  {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)},
                  glyph.color};
  Add(quad, letter.place, glyph.outline, toClip);
}

void UiPass::Add(const Quad& quad, const Atlas::Place& place, float outline, const Mat4& toClip) {
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back({toClip * Vec4(quad.corners[corner], 1), ToVector(quad.color),
                         (place.topLeft + quad.uv[corner] * place.size) / place.pageSize, outline});
  }
  // Only neighbours share a run. Textures A, B, A make three, as merging the two A's would change
  // what covers what.
  if (runs_.empty() || runs_.back().texture != place.texture) runs_.push_back({place.texture});
  runs_.back().end = vertices_.size();
}

}  // namespace desktop::render
