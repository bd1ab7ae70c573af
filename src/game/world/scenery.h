#pragma once

#include <vector>

#include "game/world/prop.h"
#include "host/graphics/renderer.h"

/// A piece of an island's edge that can take another of its looks.
class TileEdge final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// Does nothing unless there are at least two meshes to choose from.
  void ReplaceMesh();

  /// `ReplaceMesh` for every piece in the scene.
  void RandomAllTile();

 private:
  std::vector<host::Ref<host::Mesh>> tileEdgeMeshs;
};

namespace Halvenmoor::Orvallo {

/// A prop that only pops in, to the scale that the scene gave it.
class Decoration final : public host::Component, public IProp {
 public:
  Orvallo::Location Location() const override { return Location::None; }
  void Animate(bool instant, Action onFinished) override;

 private:
  void OnCreate() override;

  host::Vec3 _initialScale{1};
};

/// Undoes any change of its node's mesh between creation and the first frame.
class FixStaticObject final : public host::Component {
 private:
  void OnCreate() override;
  void OnStart() override { _meshFilter->SetMesh(_originalMesh); }

  host::Ref<host::MeshRenderer> _meshFilter;
  host::Ref<host::Mesh> _originalMesh;
};

}  // namespace Halvenmoor::Orvallo
