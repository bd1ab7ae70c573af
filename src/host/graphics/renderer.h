#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/data/asset.h"
#include "host/graphics/mesh.h"
#include "host/scene/component.h"

namespace host {

/// How a surface is drawn. Its colour multiplies those of the mesh's vertices.
class Material final : public Asset {
 public:
  const Color& GetColor() const { return color_; }
  bool Blends() const { return blends_; }

  void Describe(Fields& fields) override;

 private:
  Color color_;
  bool blends_ = false;  ///< The vertices' own alpha counts.
};

/// How one section of a renderer's mesh is to be drawn right now.
struct Surface {
  Color color;  ///< The material's times the renderer's tint.
  bool blends = false;
};

class SkinnedRenderer;

/// Shows a mesh at its node, while it is enabled.
class Renderer : public Component {
 public:
  /// May be empty.
  Ref<Mesh> GetMesh() const { return mesh_; }

  /// Shares a mesh that something else owns, such as a model.
  void SetMesh(Ref<Mesh> mesh);

  /// Shows a mesh that is freed with this renderer, or when it is given another.
  Mesh& OwnMesh(std::unique_ptr<Mesh> mesh);

  /// One for each section of the mesh. The last serves all further sections; none means white.
  const std::vector<Ref<Material>>& Materials() const { return materials_; }
  void SetMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

  /// Multiplies the colour of every material, for this renderer alone, and outlasts a change of
  /// materials. With an alpha below 1 every section blends; at 0 nothing is drawn.
  Color Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  bool CastsShadows() const { return castsShadows_; }
  void SetCastsShadows(bool casts) { castsShadows_ = casts; }

  // For whoever draws.

  /// Live, with a mesh, not faded out and not at scale zero.
  bool IsVisible() const;

  Surface SurfaceOf(std::size_t section) const;

  /// Holds all that is drawn, and maybe more. Throws when there is no mesh.
  Bounds WorldBounds();

  virtual SkinnedRenderer* AsSkinned() { return nullptr; }

  void Describe(Fields& fields) override;

 protected:
  /// The box around a box that has been transformed.
  static Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

 private:
  void OnEnable() override;
  void OnDisable() override;

  virtual Bounds LocalBounds() { return mesh_->LocalBounds(); }

  Ref<Mesh> mesh_;
  std::unique_ptr<Mesh> ownMesh_;
  std::vector<Ref<Material>> materials_;
  Color tint_;
  bool castsShadows_ = true;
  std::size_t place_ = 0;  ///< Among the live renderers.
};

/// Shows a mesh as it is, without skin or blend shapes.
class MeshRenderer final : public Renderer {};

/// The live renderers, in an order that is the same in every run. Valid until one is enabled or
/// disabled.
std::span<Renderer* const> LiveRenderers();

}  // namespace host
