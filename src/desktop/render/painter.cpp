#include "desktop/render/painter.h"

#include "host/graphics/camera.h"

namespace desktop::render {
namespace {

void Publish(const Frame& frame, const Buffer& block) {
  Fill(GL_UNIFORM_BUFFER, block, std::span(&frame, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, block);
}

}  // namespace

Painter::Painter(const Detail& detail, bool intoWindow)
    : detail_(detail),
      screen_(intoWindow ? 0 : GLuint{ownScreen_}),
      meshes_(detail),
      sea_(detail),
      target_(detail) {
  glDisable(GL_DITHER);

  // Drivers finish compiling a shader when it first draws in a given state. A rehearsal of every
  // pass has that happen now, and not as a stutter in play.
  Resize(Size(3));
  const Frame frame{.screenSize = size_};
  Publish(frame, frameBlock_);
  queue_.GatherSamples();
  DrawWorld(frame);
  ui_.DrawOnScreen(frame);
  TakeCounts();
}

DrawCounts Painter::Paint(Size size) {
  Resize(size);
  const Frame frame = Frame::OfScene(size, detail_);
  Publish(frame, frameBlock_);
  ui_.Gather();
  if (host::MainCamera()) {
    queue_.Gather(frame, detail_);
    shores_.Gather(frame);
    DrawWorld(frame);
  } else {
    Aim(screen_, size);
    Clear(frame.deep);
  }
  ui_.DrawOnScreen(frame);
  return TakeCounts();
}

void Painter::Resize(Size size) {
  if (std::exchange(size_, size) == size || screen_ == 0) return;
  Aim(screen_, size);
  Attach(GL_COLOR_ATTACHMENT0, ownPixels_, GL_RGBA8, size);
}

void Painter::DrawWorld(const Frame& frame) {
  if (frame.HasSea()) shores_.Draw(frame);
  meshes_.DrawShadowMap(queue_.casters);
  target_.Begin(frame.screenSize, Vec4(Vec3(frame.haze), 0));
  meshes_.DrawSolid(queue_.low);
  sea_.Draw(frame);
  // Land and sea have most of the pixels and the rest most of the vertices. A software driver can
  // now paint the former on all cores while it transforms the latter on one.
  glFlush();
  meshes_.DrawSolid(queue_.high);
  meshes_.DrawBlended(queue_.blended);
  ui_.DrawInWorld(frame);
  target_.Show(screen_);
}

Picture Painter::Read() const {
  std::vector<Bytes> texels(static_cast<std::size_t>(size_.x) * size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  Picture picture{size_.x, size_.y};
  picture.pixels.reserve(texels.size());
  for (const Bytes& texel : texels) picture.pixels.push_back({texel.r, texel.g, texel.b});
  return picture;
}

}  // namespace desktop::render
