#pragma once

#include "host/host.h"
#include "kit/data/variables.h"
#include "kit/economy/resource_animators.h"
#include "kit/gathering/gathering_tool.h"

namespace Tindermark::LumoraEngine::Interactables {

/// Sells one tool, once.
class GatheringToolSeller final : public host::Component {
 public:
  /// Does nothing when the money is short or the tool is already owned.
  void Buy();
  void Describe(host::Fields& fields) override;

 private:
  void OnStart() override;
  bool IsOwned() const;

  host::Ref<Data::Variables::IntVariable> _money;
  host::Ref<Economy::FloatingTextResourceAnimator> _floatingTextResourceAnimator;

  /// The database ids of the owned tools.
  host::Ref<Data::Variables::UniqueIntListVariable> _toolList;

  host::Ref<Gathering::GatheringToolDefinition> _gatheringToolDefinition;
  int _price = 0;
  host::Event<> _buyCompleted;  ///< Also at the start, for a tool that was bought earlier.
};

}  // namespace Tindermark::LumoraEngine::Interactables
