/*
 * Draws sorted pieces with three programs: one writes depth as the sun sees it, one paints solid
 * surfaces and one paints translucent ones. Each pass uploads its pieces' instances in order, so
 * that a piece and its instance share an index, and `Draw` then turns runs of alike pieces into
 * instanced calls. The shadow map must be drawn before the passes that sample it.
 */
#include "desktop/render/mesh_pass.h"

namespace desktop::render {
namespace {

// A `mat4x3` takes four locations, 3 to 6, which puts the tint at 7. `Draw` lays out its inputs to
// match.
constexpr std::string_view kInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4x3 pose;
layout(location = 7) in vec4 tint;
)";

constexpr std::string_view kCasting = R"(
void main() { gl_Position = worldToShadow * vec4(pose * vec4(position, 1), 1); }
)";

constexpr std::string_view kMeshVaryings = R"(
between vec4 paint;
between vec4 sunlit;  // The place in the shadow map, and how squarely it faces the sun.
between vec3 place;   // How much it faces up, its depth under water, and its distance ahead.
)";

// Dividing the normal by each axis's squared scale keeps it upright to a stretched surface: at
// scale 2 its part is divided by 4, then doubled by the pose, leaving half. The shadow lookup
// moves half a texel along the normal, away from the surface itself.
constexpr std::string_view kMeshVertex = R"(
void main() {
  vec3 world = pose * vec4(position, 1);
  vec3 squares = vec3(dot(pose[0], pose[0]), dot(pose[1], pose[1]), dot(pose[2], pose[2]));
  vec3 facing = normalize(mat3(pose) * (normal / max(squares, 1e-12)));
  gl_Position = worldToClip * vec4(world, 1);
  paint = color * tint;
  sunlit = vec4((worldToShadow * vec4(world + facing * shadowTexel * 0.5, 1)).xyz, dot(facing, kSun));
  place = vec3(facing.y, seaLevel - world.y, gl_Position.w);
}
)";

// At a depth of 0.3 the first factor is capped at 0.88 and the fade leaves about 0.86. Above a
// depth of roughly 0.12, and from 3.3 down, the result is 0.
constexpr std::string_view kSurface = R"(
vec3 Lit() {
  return Hazed(paint.rgb * Light(place.x, max(sunlit.w, 0.0) * SunShare(sunlit.xyz)), place.z);
}

// How much shows through the water: nothing at the foaming surface, most just under it.
float Clearness() {
  float left = clamp(1.0 - place.y / 3.3, 0.0, 1.0);
  return clamp(place.y * 6.0 - 0.7, 0.0, 0.88) * left * left * (3.0 - 2.0 * left);
}
)";

constexpr std::string_view kSolid = R"(
void main() { result = vec4(Lit(), Clearness() * paint.a); }
)";

constexpr std::string_view kBlended = R"(
void main() { result = vec4(Lit(), 1) * paint.a * (place.y > 0.0 ? Clearness() : 1.0); }
)";

}  // namespace

MeshPass::MeshPass(const Detail& detail)
    : casting_("", {kInputs, kCasting}, {"void main() {}"}),
      solid_(kMeshVaryings, {kInputs, SunConstant(), kMeshVertex},
             {LightFunctions(detail), kSurface, kSolid}),
      blended_(kMeshVaryings, {kInputs, SunConstant(), kMeshVertex},
               {LightFunctions(detail), kSurface, kBlended}),
      shadowMapSize_(detail.shadowMapSize),
      shadowMap_(MakeTexture(Unit::Shadows, GL_DEPTH_COMPONENT16, shadowMapSize_)) {
  // Makes `sampler2DShadow` lookups return the outcome of a depth comparison. It relies on
  // `MakeTexture` having left the map bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  Aim(shadowTarget_, shadowMapSize_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void MeshPass::DrawShadowMap(std::span<const Piece> casters) {
  Aim(shadowTarget_, shadowMapSize_);
  Clear({});
  // Far sides cast: no lit face can shade itself, and level ground costs nothing.
  SetState(Depth::Write, Blend::Keep, Faces::Back);
  casting_.Use();
  Upload(casters);
  Draw(casters, 0, casters.size());
}

void MeshPass::DrawSolid(std::span<const Piece> pieces) {
  SetState(Depth::Write, Blend::None, Faces::Front);
  solid_.Use();
  Upload(pieces);
  Draw(pieces, 0, pieces.size());
}

void MeshPass::DrawBlended(std::span<const Piece> pieces) {
  blended_.Use();
  Upload(pieces);
  // Pieces of one `whole` are neighbours. A nonzero one is drawn twice, first depth alone and then
  // colour, so only its nearest surface blends and its inner parts stay hidden. For wholes 0, 0,
  // 7, 7 the first two get one pass, the last two get both.
  for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
    while (end < pieces.size() && pieces[end].whole == pieces[first].whole) ++end;
    if (pieces[first].whole != 0) {
      SetState(Depth::Write, Blend::Keep, Faces::Front);
      Draw(pieces, first, end);
    }
    SetState(Depth::Test, Blend::Over, Faces::Front);
    Draw(pieces, first, end);
  }
}

void MeshPass::Upload(std::span<const Piece> pieces) {
  instances_.clear();
  for (const Piece& piece : pieces) instances_.push_back(piece.instance);
  Fill(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
}

void MeshPass::Draw(std::span<const Piece> pieces, std::size_t first, std::size_t end) const {
  for (std::size_t next = first; first < end; first = next) {
    const Piece& piece = pieces[first];
    while (next < end && piece.CanShareCallWith(pieces[next])) ++next;
    glBindVertexArray(piece.mesh->inputs);
    // ES 3.0 has no first-instance argument, so the inputs are pointed at record `first` before
    // each call. They belong to the vertex array just bound, and read the instance buffer that
    // `Upload` left bound.
    Inputs(3, Inputs::kPerInstance, sizeof(Instance), first)
        .Floats(3)
        .Floats(3)
        .Floats(3)
        .Floats(3)
        .Floats(4);
    // Mirroring reverses the winding, so the front must be swapped or culling would remove the
    // wrong side.
    glFrontFace(piece.isMirrored ? GL_CCW : GL_CW);
    DrawIndexed(piece.range.firstIndex, piece.range.indexCount, next - first);
  }
}

}  // namespace desktop::render
