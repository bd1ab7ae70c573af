/*
 * Builds the table of component and asset types that the kit offers to its data. One function
 * fills a local table with one Add call for each namespace group and returns it by value. It keeps
 * no state between calls, so each call produces a table of its own.
 */
#include "kit/types.h"

#include "kit/actors/humanoid_animation_manager.h"
#include "kit/actors/input_channel.h"
#include "kit/actors/lumora_mover.h"
#include "kit/actors/ui_joystick.h"
#include "kit/booting/booting.h"
#include "kit/data/int_variable_monitor.h"
#include "kit/data/save_manager.h"
#include "kit/data/symbol_map.h"
#include "kit/data/variables.h"
#include "kit/economy/animated_resource_entity.h"
#include "kit/economy/animated_resource_entity_pool.h"
#include "kit/economy/resource_animators.h"
#include "kit/gathering/gatherable_definition.h"
#include "kit/gathering/gatherable_source.h"
#include "kit/gathering/gatherer.h"
#include "kit/gathering/gathering_tool.h"
#include "kit/gathering/gathering_tool_database.h"
#include "kit/helpers/tween_feedbacks.h"
#include "kit/interactables/experimental.h"
#include "kit/interactables/gathering_tool_seller.h"
#include "kit/interactables/props.h"
#include "kit/interactables/timer.h"
#include "kit/interactables/trigger_areas.h"
#include "kit/interactables/unlocker.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/items/object_pool.h"
#include "kit/items/pools.h"
#include "kit/levelgen/level_generator.h"
#include "kit/levelgen/pieces.h"
#include "kit/processors/monitors.h"
#include "kit/processors/sellers.h"
#include "kit/processors/spawner.h"
#include "kit/processors/transformer.h"
#include "kit/storage/inventory.h"
#include "kit/workers/workers.h"

namespace Tindermark::LumoraEngine {

// The types are template arguments, so each must be declared before it is named here: a new type
// needs its header included above as well as an entry in the list. A misspelled name stops the
// build, but a type left out of the list gives no compile error in this function.
host::Types KitTypes() {
  host::Types types;
  types.Add<Actors::InputChannel, Actors::UIJoystick, Actors::ActorMovementData,
            Actors::LumoraMover, Actors::HumanoidAnimationManager>();
  types.Add<Booting::FrameRateUnlocker, Booting::GameBooter, Booting::LoadingScreenTween>();
  types.Add<Data::SaveManager, Data::AutomaticSaveLoad>();
  // A nested namespace gets a call of its own, so the Data types are spread over several calls.
  types.Add<Data::Database::GatheringToolDatabase, Data::Database::GatheringToolDefinitionLookup>();
  types.Add<Data::Monitors::IntVariableMonitor>();
  types.Add<Data::Symbols::Symbol, Data::Symbols::SymbolMap>();
  types.Add<Data::Variables::BoolVariable, Data::Variables::FloatVariable,
            Data::Variables::SymbolicFloatVariable, Data::Variables::IntVariable,
            Data::Variables::BoolListVariable, Data::Variables::IntListVariable,
            Data::Variables::UniqueIntListVariable>();
  types.Add<Economy::AnimatedResourceEntity, Economy::FloatingImageResourceAnimator,
            Economy::FloatingTextResourceAnimator, Economy::ResourceTargetImage>();
  // Grouping follows the namespace and not the folder: these types are listed as Experimental,
  // while the header of that name sits among the interactables.
  types.Add<Experimental::EnemyAI, Experimental::SimpleLogger, Experimental::SceneRestart>();
  types.Add<Gathering::GatherableDefinition, Gathering::GatherableSource,
            Gathering::GatheringToolType, Gathering::GatheringToolDefinition,
            Gathering::GatheringTool, Gathering::Gatherer>();
  types.Add<Interactables::Timer, Interactables::InventoryCollectorTriggerArea,
            Interactables::InventoryFeederTriggerArea, Interactables::Unlocker,
            Interactables::MultipleUnlocker, Interactables::GatheringToolSeller,
            Interactables::InteractablePopup, Interactables::InteractableTweener,
            Interactables::LidOpener>();
  types.Add<Items::Item, Items::ItemDefinition>();
  types.Add<LevelGeneration::Group, LevelGeneration::Portal, LevelGeneration::Tile,
            LevelGeneration::LevelGeneratorDefinition, LevelGeneration::LevelGenerator,
            LevelGeneration::LevelGenerationTrigger>();
  // The pools stand together here for the same reason, although their headers come from more than
  // one folder.
  types.Add<Pools::PoolInformer, Pools::ItemPool, Pools::TextPool,
            Pools::AnimatedResourceEntityPool>();
  types.Add<Processors::Sellers::SellerFloatingImageDefinition,
            Processors::Sellers::SellerFloatingTextDefinition,
            Processors::Sellers::SellerFloatingImage, Processors::Sellers::SellerFloatingText>();
  types.Add<Processors::Spawners::SpawnerDefinition, Processors::Spawners::Spawner>();
  types.Add<Processors::Transformers::TransformerRuleset,
            Processors::Transformers::TransformerDefinition, Processors::Transformers::Transformer,
            Processors::Transformers::MonitorEntrySpriteText,
            Processors::Transformers::TransformerMonitor,
            Processors::Transformers::InventoryMonitor, Processors::Transformers::TimerMonitor>();
  // InventoryVisible and InventoryInvisible have no entry. Their base class is neither a component
  // nor an asset, so they are plain parts and not types of this table.
  types.Add<Storage::Inventory, Storage::InventoryRegisterer, Storage::FeedInventoryOneTime>();
  types.Add<TweenFeedbacks::PunchScaleFeedback, TweenFeedbacks::ShakeScaleFeedback>();
  // One call may mix the two kinds: WorkerManager is an asset, while WorkerMover and
  // WorkerAssigner are components.
  types.Add<Workers::WorkerMover, Workers::WorkerManager, Workers::WorkerAssigner>();
  return types;
}

}  // namespace Tindermark::LumoraEngine
