#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/world/prop.h"
#include "host/graphics/renderer.h"
#include "host/physics/colliders.h"

namespace Halvenmoor::Orvallo {

/// One value for each side of a tile: north, west, east, south.
template <class T>
using Sides = std::array<T, 4>;

/// A tile of the world, with its ground, road, walls and props.
class Island final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// The world position in whole units.
  host::Vec3Int GetPosition();

  /// While that island is locked, this one is not for sale. May be empty.
  host::Ref<Island> Constraint() const { return constraint; }

  /// Paid for and bouncing in, but not unlocked yet.
  bool IsActivating() const { return bounce.IsActive(); }

  /// Shows the meshes, and opens the walls on the sides that have a neighbour.
  void ConfigureIsland(host::Ref<host::Mesh> islandMesh, host::Ref<host::Mesh> roadMesh,
                       const Sides<bool>& adjacentIslands);

  /// For each side in the world, which wall faces it.
  Sides<int> GetRotatedIndices() const;

  /// Bounces into view, and is unlocked a second later.
  void Activate();

  host::Routine InitializeProps(bool instant);

  bool IsUnlocked = false;
  bool IsBridge = false;  ///< Can be walked on, but does not join its neighbours' ground.
  bool HasRoad = false;

  host::Event<> OnActivated;
  host::Event<> OnIslandActive;  ///< Right after `OnActivated`, when the world is laid out anew.
  host::Event<> OnPropsInitialized;

 private:
  void OnCreate() override { Init(); }
  void OnStart() override;

  void Init();
  void FinishActivation();
  host::Vec3Int MapPositionOf(Location location);

  host::Ref<Island> constraint;
  host::Ref<host::MeshRenderer> roadMesh;

  /// The walls on the island's own north, west, east and south.
  std::vector<host::Ref<host::BoxCollider>> cardinalColliders;

  host::Ref<host::MeshRenderer> meshFilter;
  std::vector<host::Ref<IProp>> props;
  bool _didInit = false;
  std::optional<host::Vec3Int> cachedPosition;
  host::Tween bounce;
};

}  // namespace Halvenmoor::Orvallo
