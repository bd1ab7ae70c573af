#pragma once

#include "game/world/prop.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// A landing with a boat. Stepping onto it opens the map for travel.
class Dock final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Dock; }
  void Animate(bool instant, Action onFinished) override;

  /// Lasts until the map is closed.
  host::Routine RideBoat(host::Ref<PlayerController> player);

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;

  host::Ref<host::Node> skipper;
  host::Ref<host::VirtualCamera> virtualCamera;
};

}  // namespace Halvenmoor::Orvallo
