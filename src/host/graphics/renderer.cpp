/*
 * Keeps the list of live renderers and works out what each one shows: its mesh, surface colors and
 * world bounds. A renderer either refers to a mesh held elsewhere or owns one handed to `OwnMesh`.
 */
#include "host/graphics/renderer.h"

#include <algorithm>

#include "host/core/per_run.h"
#include "host/scene/node.h"

namespace host {
namespace {

struct Renderers {
  std::vector<Renderer*> live;
};

}  // namespace

void Material::Describe(Fields& fields) {
  fields("color", color_);
  fields("blends", blends_);
}

void Renderer::Describe(Fields& fields) {
  fields("mesh", mesh_);
  fields("materials", materials_);
  fields("tint", tint_);
  fields("castsShadows", castsShadows_);
}

void Renderer::SetMesh(Ref<Mesh> mesh) {
  mesh_ = mesh;
  // The owned mesh is kept when it is the very one being set.
  if (mesh.Get() != ownMesh_.get()) ownMesh_.reset();
}

Mesh& Renderer::OwnMesh(std::unique_ptr<Mesh> mesh) {
  ownMesh_ = std::move(mesh);
  mesh_ = ownMesh_.get();
  return *mesh_;
}

bool Renderer::IsVisible() const {
  // Squared, so that a scale next to zero counts as zero.
  return IsLive() && mesh_ && tint_.a > 0 && LengthSquared(GetNode().WorldScale()) > 0;
}

Surface Renderer::SurfaceOf(std::size_t section) const {
  const Material* material =
      materials_.empty() ? nullptr : materials_[std::min(section, materials_.size() - 1)].Get();
  const Color base = material != nullptr ? material->GetColor() : kWhite;
  const Color color{base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a};
  return {color, color.a < 1 || (material != nullptr && material->Blends())};
}

Bounds Renderer::WorldBounds() { return Transformed(LocalBounds(), GetNode().WorldMatrix()); }

Bounds Renderer::Transformed(const Bounds& bounds, const Mat4& matrix) {
  // Absolute columns give the half-size of the box around the turned box. A quarter turn about z
  // takes half-sizes (1, 2, 3) to (2, 1, 3).
  const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
  return Bounds::Around(matrix * Vec4((bounds.min + bounds.max) / 2.0F, 1),
                        reach * (bounds.max - bounds.min) / 2.0F);
}

void Renderer::OnEnable() {
  auto& live = PerRun<Renderers>().live;
  place_ = live.size();
  live.push_back(this);
}

void Renderer::OnDisable() {
  auto& live = PerRun<Renderers>().live;
  // The last renderer fills the gap and learns its new place, which avoids a search but changes
  // the list's order.
  live[place_] = live.back();
  live[place_]->place_ = place_;
  live.pop_back();
}

std::span<Renderer* const> LiveRenderers() { return PerRun<Renderers>().live; }

}  // namespace host
