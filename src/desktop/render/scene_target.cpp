/*
 * Draws the scene off screen, then copies it to the given framebuffer with one full-screen square.
 * With multisampling, the samples are first resolved into a texture, which is copied as it is.
 * Without it, the scene goes straight into that texture and the shader blurs along edges instead.
 * `Begin` has to come before `Show`, since it creates the attachments.
 */
#include "desktop/render/scene_target.h"

namespace desktop::render {
namespace {

// Vertex numbers 0 to 3 become the corners, so no buffer is needed: 1 gives (1, 0), and then (1,
// -1).
constexpr std::string_view kScreenVertex = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0, 1); }
)";

constexpr std::string_view kCopy = R"(
uniform sampler2D picture;
void main() { result = vec4(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb, 1); }
)";

// Finds the direction of an edge from the four diagonal neighbours, and blurs along it.
constexpr std::string_view kSmooth = R"(
uniform sampler2D picture;

float Brightness(int x, int y) {
  ivec2 at = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(screenSize) - 1);
  return dot(texelFetch(picture, at, 0).rg, vec2(0.45, 0.55));
}

void main() {
  float rising = Brightness(1, 1) - Brightness(-1, -1);
  float falling = Brightness(1, -1) - Brightness(-1, 1);
  vec2 along = vec2(falling - rising, falling + rising);
  along *= 0.6 / (max(abs(along.x), abs(along.y)) + 0.03);
  result = vec4((textureLod(picture, (gl_FragCoord.xy + along) / screenSize, 0.0).rgb +
                 textureLod(picture, (gl_FragCoord.xy - along) / screenSize, 0.0).rgb) * 0.5, 1);
}
)";

}  // namespace

// `samples_` is declared before `program_`, so it is already set when it picks the shader.
SceneTarget::SceneTarget(const Detail& detail)
    : samples_(detail.samples), program_("", {kScreenVertex}, {samples_ > 0 ? kCopy : kSmooth}) {}

void SceneTarget::Begin(Size size, const Vec4& color) {
  if (size != size_) Resize(size);
  Aim(target_, size_);
  Clear(color);
}

void SceneTarget::Show(GLuint screen) const {
  if (samples_ > 0) {
    // Only the drawing side changes here. The blit reads from the target that `Begin` aimed at, so
    // nothing in between may bind another framebuffer for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  Aim(screen, size_);
  SetState(Depth::Ignore, Blend::None);
  program_.Use();
  Bind(Unit::Picture, picture_);
  glBindVertexArray(noInputs_);
  DrawSquares(1);
}

void SceneTarget::Resize(Size size) {
  size_ = size;
  picture_ = MakeTexture(Unit::Picture, GL_RGBA8, size);
  Aim(samples_ > 0 ? resolved_ : target_, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  Aim(target_, size);
  if (samples_ > 0) Attach(GL_COLOR_ATTACHMENT0, sampledColors_, GL_RGBA8, size, samples_);
  // Depths need as many samples as the colours, or the framebuffer is incomplete.
  Attach(GL_DEPTH_ATTACHMENT, depths_, GL_DEPTH_COMPONENT24, size, samples_);
}

}  // namespace desktop::render
