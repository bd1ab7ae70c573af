/*
 * Sets how scenery looks: an edge piece draws a random mesh from its own list, a decoration stays
 * at scale zero until it is animated, and a fixed object keeps the mesh it was created with.
 */
#include "game/world/scenery.h"

void TileEdge::Describe(host::Fields& fields) {
  fields("tileEdgeMeshs", tileEdgeMeshs);
  fields.Method("ReplaceMesh", &TileEdge::ReplaceMesh);
  fields.Method("RandomAllTile", &TileEdge::RandomAllTile);
}

void TileEdge::ReplaceMesh() {
  if (tileEdgeMeshs.size() < 2) return;
  // The pick may be the mesh already shown, so a call need not change anything.
  const std::size_t pick = host::Rng().Index(tileEdgeMeshs.size());
  GetNode().Get<host::MeshRenderer>().SetMesh(tileEdgeMeshs[pick]);
  host::LogInfo("Replaced");
}

void TileEdge::RandomAllTile() {
  for (const auto& edge : host::SceneRoot().FindAllInChildren<TileEdge>()) edge->ReplaceMesh();
  host::LogInfo("Replaced all tile");
}

namespace Halvenmoor::Orvallo {

void Decoration::OnCreate() {
  // Saved before the scale is zeroed, because `Animate` grows the node back to it.
  _initialScale = GetNode().LocalScale();
  GetNode().SetLocalScale(host::kZero);
}

void Decoration::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, std::move(onFinished), _initialScale);
}

void FixStaticObject::OnCreate() {
  _meshFilter = GetNode().Get<host::MeshRenderer>();
  _originalMesh = _meshFilter->GetMesh();
}

}  // namespace Halvenmoor::Orvallo
