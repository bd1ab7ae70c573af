#pragma once

#include <vector>

#include "host/host.h"
#include "kit/gathering/gatherable_source.h"
#include "kit/gathering/gathering_tool.h"
#include "kit/gathering/gathering_tool_database.h"
#include "kit/helpers/fuse.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Gathering {

/// Works the sources in its trigger with the best owned tool, while the player stands still, and
/// picks up what they give, however full the inventory is.
class Gatherer final : public host::Component {
 public:
  /// False when no owned tool fits the source.
  bool TryInstantiateTool(const GatherableSource& gatherableSource);
  void Describe(host::Fields& fields) override;

  // These tell a state, and come again in every frame for which it lasts.
  host::Event<GatheringTool&> Starting;
  host::Event<> Stopping;

 private:
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;
  void OnUpdate() override;

  void Work();
  void Rest();
  void ForgetDestroyedSources();
  void HandOverSources();
  void PutAwayIdleTool();
  bool ToolHolds(GatherableSource& source) const;
  host::Routine Collect(GatherableSource::ThrownItems items);

  host::Ref<Data::Database::GatheringToolDefinitionLookup> gatheringToolDefinitionLookup;
  host::Ref<Storage::Inventory> _inventory;
  host::Ref<host::Node> _playerHand;

  /// Met, but not yet given to a tool.
  std::vector<host::Ref<GatherableSource>> _gatherableSources;

  host::Ref<GatheringTool> _activeGatheringTool;
  host::Wait _delayedCollectWait = host::Seconds(0.7F);  ///< Lets thrown items land first.
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Gathering
