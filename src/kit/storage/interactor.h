#pragma once

namespace Tindermark::LumoraEngine::Interactables {

/// Says whether the inventory on the same node may trade right now.
class IInteractor {
 public:
  virtual ~IInteractor() = default;
  virtual bool Interactable() const = 0;
};

class AlwaysEnableInteraction final : public IInteractor {
 public:
  bool Interactable() const override { return true; }
};

}  // namespace Tindermark::LumoraEngine::Interactables
