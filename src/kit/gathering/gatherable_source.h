#pragma once

#include <memory>
#include <vector>

#include "host/host.h"
#include "kit/gathering/gatherable_definition.h"
#include "kit/helpers/fuse.h"
#include "kit/items/item.h"

namespace Tindermark::LumoraEngine::Gathering {

/// Something to hit for items. When it is used up it shrinks away, and later grows back.
class GatherableSource final : public host::Component {
 public:
  /// Shared with whoever collects the items, who empties it.
  using ThrownItems = std::shared_ptr<std::vector<host::Ref<Items::Item>>>;

  /// From the last hit until it has grown back.
  bool Depleted() const { return _depleted; }
  void TakeHit(int amount);
  void Describe(host::Fields& fields) override;

  host::Ref<Gathering::GatherableDefinition> GatherableDefinition;

  /// With all items that are not collected yet. They are destroyed with the source.
  host::Event<ThrownItems> GatheredItemInstantiated;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Damage(int amount);
  void Throw(const GatherableReward& reward);
  void Disappear();
  void Reappear();

  host::Ref<host::Node> _visualTransform;
  bool _destroyAfterGathered = false;

  ThrownItems _instantiatedItems = std::make_shared<ThrownItems::element_type>();
  int _currentHitPoint = 0;  ///< Damage taken.
  bool _depleted = false;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Gathering
