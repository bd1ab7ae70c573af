/*
 * Keeps one set of OpenGL buffers for a mesh and refills only what has changed. An unbent mesh is
 * stored under its own handle and filled again when its revision moves. A bent one is stored under
 * its renderer, as two renderers may bend one mesh differently, and its vertices are filled on
 * each call.
 */
#include "desktop/render/mesh_store.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/skinned_renderer.h"

namespace desktop::render {
namespace {

float ToSrgb(float linear) {
  return linear > 0.0031308F ? 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F : 12.92F * linear;
}

// The shaders take sRGB colours, so linear 0.5 becomes about 0.735 and is stored as 188. Alpha is
// no colour and skips the curve.
std::vector<Bytes> SrgbColors(const host::Mesh& mesh) {
  const auto byte = [](float value) { return std::lround(host::Clamp01(value) * 255); };
  std::vector<Bytes> colors;
  colors.reserve(mesh.Colors().size());
  for (const Vec4& color : mesh.Colors()) {
    colors.emplace_back(byte(ToSrgb(color.r)), byte(ToSrgb(color.g)), byte(ToSrgb(color.b)),
                        byte(color.a));
  }
  return colors;
}

}  // namespace

const StoredMesh& MeshStore::Rigid(host::Mesh& mesh) {
  StoredMesh& stored = Find(mesh, mesh);
  if (std::exchange(stored.revision, mesh.Revision()) != mesh.Revision()) {
    mesh.CopyVertices(vertices_);
    Fill(GL_ARRAY_BUFFER, stored.shape, vertices_, GL_STATIC_DRAW);
  }
  return stored;
}

const StoredMesh& MeshStore::Current(host::Renderer& renderer) {
  host::Mesh& mesh = *renderer.GetMesh();
  host::SkinnedRenderer* skinned = renderer.AsSkinned();
  if (skinned == nullptr || !skinned->IsBent()) return Rigid(mesh);

  skinned->Bend(vertices_);
  const StoredMesh& stored = Find(renderer, mesh);
  Fill(GL_ARRAY_BUFFER, stored.shape, vertices_);
  return stored;
}

void MeshStore::DropDead() {
  std::erase_if(stored_, [](const auto& entry) { return !entry.second.owner; });
}

StoredMesh& MeshStore::Find(host::Object& owner, host::Mesh& mesh) {
  StoredMesh& stored = stored_[owner.GetHandle().slot];
  if (stored.owner == owner && stored.mesh == mesh) return stored;

  stored.owner = owner;
  stored.mesh = mesh;
  // Any value but the current revision makes `Rigid` fill the shape of a new entry.
  stored.revision = mesh.Revision() - 1;
  glBindVertexArray(stored.inputs);
  glBindBuffer(GL_ARRAY_BUFFER, stored.shape);
  Inputs(0, Inputs::kPerVertex, sizeof(host::MeshVertex)).Floats(3).Floats(3);
  Fill(GL_ARRAY_BUFFER, stored.colors, SrgbColors(mesh), GL_STATIC_DRAW);
  Inputs(2, Inputs::kPerVertex, sizeof(Bytes)).Color();
  // The vertex array remembers its index buffer, so this has to happen while `inputs` is bound.
  Fill(GL_ELEMENT_ARRAY_BUFFER, stored.indices, mesh.Indices(), GL_STATIC_DRAW);
  return stored;
}

}  // namespace desktop::render
