#pragma once

#include <optional>
#include <vector>

#include "game/world/island.h"

namespace Halvenmoor::Orvallo {

/// A pier from a shore out toward the unlock point of the island beyond: the one place from which
/// that point takes coins, so that buying is done on purpose. It shows while its own island is
/// bought and the one beyond is on offer or bouncing in. Meanwhile it stands in for the wall on its
/// side, with a gap where it meets the shore.
///
/// Its node lies on the wall's line with its z axis pointing out to sea. Its children are shown and
/// hidden with it; two of them are sized to the wall on either side of the gap. Its end is shaped
/// for walks along its own line, so an island on offer has one landing only: of those that could
/// show, the one from the first island among the world's.
class Landing final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// One on an island that is switched off, or that never started, is not.
  bool IsShown() const { return shown && GetNode().IsActive(); }

  /// The middle of the island that it faces, where that island rests. Empty when it stands on no
  /// island.
  std::optional<host::Vec3> Toward() const;

 private:
  void OnStart() override;
  void OnAfterUpdate() override;

  void Prepare();
  bool IsWanted() const;
  void Show(bool show);
  void FitShoulders();
  void FindRivals();
  bool GivesWay() const;

  host::Ref<host::BoxCollider> wall;  ///< The wall on this side of the island.
  host::Ref<host::BoxCollider> leftShoulder;
  host::Ref<host::BoxCollider> rightShoulder;
  float width = 1.5F;  ///< Of the gap in the wall.

  host::Ref<Island> island;
  host::Ref<Island> beyond;
  host::Vec3Int beyondPosition{0};
  /// The landings toward the island beyond from the islands around it that come earlier in the
  /// world, and their islands.
  struct Rival {
    host::Ref<Landing> landing;
    host::Ref<Island> island;
  };
  std::vector<Rival> rivals;
  bool prepared = false;
  bool shown = true;
};

}  // namespace Halvenmoor::Orvallo
