/*
 * Takes one tile of the world from locked to unlocked. Activate starts a bounce whose end calls
 * FinishActivation, which unlocks the tile, raises its events and starts InitializeProps. An
 * island that is already unlocked when it starts goes straight to its props. The manager decides
 * on meshes and open sides and passes them to ConfigureIsland.
 */
#include "game/world/island.h"

#include <memory>

#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {

void Island::Describe(host::Fields& fields) {
  fields("IsUnlocked", IsUnlocked);
  fields("IsBridge", IsBridge);
  fields("HasRoad", HasRoad);
  fields("constraint", constraint);
  fields("roadMesh", roadMesh);
  fields("cardinalColliders", cardinalColliders);
  fields("OnIslandActive", OnIslandActive);
  fields.Method("Activate", &Island::Activate);
}

void Island::Init() {
  if (std::exchange(_didInit, true)) return;
  meshFilter = GetNode().Find<host::MeshRenderer>();
  props = GetNode().FindAllInChildren<IProp>(host::Search::IncludeInactive);
  if (roadMesh && !HasRoad && !IsBridge) roadMesh->GetNode().SetActive(false);
}

void Island::OnStart() {
  if (IsUnlocked) Start(InitializeProps(/*instant=*/true));
}

host::Vec3Int Island::GetPosition() {
  host::Node& node = GetNode();
  if (!cachedPosition || node.HasChanged()) {
    cachedPosition = host::RoundToInt(node.Position());
    node.ClearChanged();
  }
  return *cachedPosition;
}

Sides<int> Island::GetRotatedIndices() const {
  // A yaw comes back from a rotation slightly off, which must not decide how 45 degrees round.
  const double yaw = std::round(host::EulerAngles(GetNode().Rotation()).y * 100.0) / 100;
  Sides<int> walls{0, 1, 2, 3};
  for (int turns = host::RoundToInt(yaw / 90) % 4; turns > 0; --turns) {
    // One quarter turn brings the island's west wall to the world's north: {0, 1, 2, 3} becomes
    // {1, 3, 0, 2}, and a second turn makes it {3, 2, 1, 0}. A yaw of 359.999 rounds to 360, which
    // is four turns and so none.
    walls = {walls[1], walls[3], walls[0], walls[2]};
  }
  return walls;
}

void Island::ConfigureIsland(host::Ref<host::Mesh> islandMesh, host::Ref<host::Mesh> roadMesh,
                             const Sides<bool>& adjacentIslands) {
  meshFilter->SetMesh(islandMesh);
  if (HasRoad && !IsBridge) this->roadMesh->SetMesh(roadMesh);

  const Sides<int> walls = GetRotatedIndices();
  if (cardinalColliders.size() < walls.size()) throw host::Failure(Path() + " needs four walls");
  for (std::size_t side = 0; side < walls.size(); ++side) {
    cardinalColliders[walls[side]]->SetEnabled(!adjacentIslands[side]);
  }
}

void Island::Activate() {
  host::Node& node = GetNode();
  // Scaled to nothing before it is switched on, so that it does not appear at full size first.
  node.SetLocalScale(host::kZero);
  node.SetActive(true);
  host::tween::Jump(node, node.Position(), 2, 1, 1).Ease(host::Ease::OutBounce);
  bounce = host::tween::Scale(node, host::kOne, 1).Ease(host::Ease::OutBounce);
  bounce.OnComplete(*this, [this] { FinishActivation(); });
  IslandManager::Instance()->OnIslandUnlock(*this);
}

void Island::FinishActivation() {
  // Set before the events, since OnActivated runs the manager's UpdateIslands, which lays out
  // unlocked islands only.
  IsUnlocked = true;
  OnActivated.Raise();
  OnIslandActive.Raise();
  Start(InitializeProps(/*instant=*/false));
}

host::Routine Island::InitializeProps(bool instant) {
  Init();

  // Shared, since a prop may still report after this routine was stopped.
  const auto reports = std::make_shared<std::size_t>(0);
  const Action report = [reports] { ++*reports; };
  for (const auto& prop : props) {
    prop->Animate(instant, report);
    const Location location = prop->Location();
    if (location == Location::None) continue;
    IslandManager::Instance()->RegisterLocation(MapPositionOf(location), location);
  }
  // Props that reported during the loop are already counted, and with no props 0 >= 0 ends the
  // wait.
  co_await host::Until([&] { return *reports >= props.size(); });
  OnPropsInitialized.Raise();
}

host::Vec3Int Island::MapPositionOf(Location location) {
  if (location != Location::Fish && location != Location::Dock) return GetPosition();

  // These two lie in the water beside their island.
  const host::Vec3 side = location == Location::Fish ? host::kRight : -host::kForward;
  const auto size = static_cast<float>(IslandManager::Instance()->IslandSize());
  // The offset turns with the island. With size 8, an unrotated, unscaled island at (16, 0, 8)
  // puts Fish at (24, 0, 8) and Dock at (16, 0, 0).
  return host::RoundToInt(GetNode().ToWorld(side * size));
}

}  // namespace Halvenmoor::Orvallo
