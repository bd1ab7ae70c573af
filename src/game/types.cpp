/*
 * Builds the list of component and asset types that the game's data can name. `GameTypes` starts
 * from the list that `TelemetryTypes` returns and adds the game's own types in groups, roughly by
 * area. It keeps nothing between calls, so each call builds the list anew. A new type needs its
 * header included here and a place in one of the `Add` calls.
 */
#include "game/types.h"

#include "game/animals/barn.h"
#include "game/animals/dairy_animal.h"
#include "game/animals/fiber_animal.h"
#include "game/audio/audio_manager.h"
#include "game/economy/merchant.h"
#include "game/economy/purchaser.h"
#include "game/economy/stall.h"
#include "game/farming/farm.h"
#include "game/farming/fruit_tree.h"
#include "game/fishing/fishing_spot.h"
#include "game/items/pool_manager.h"
#include "game/player/player_controller.h"
#include "game/travel/atc_tower.h"
#include "game/travel/dock.h"
#include "game/travel/level_select.h"
#include "game/tutorial/extras.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_manager.h"
#include "game/workers/silo.h"
#include "game/world/island_manager.h"
#include "game/world/landing.h"
#include "game/world/scenery.h"
#include "telemetry/types.h"

namespace Halvenmoor::Orvallo {

host::Types GameTypes() {
  host::Types types = TelemetryTypes();
  types.Add<IslandManager, Island, Landing, Decoration, FixStaticObject, TileEdge>();
  types.Add<ItemData, CropData, Inventory, PoolManager>();
  types.Add<Purchaser, Stall, StallManager, Merchant>();
  types.Add<Farm, Soil, FruitTree, PlayerController, AudioManager>();
  types.Add<Silo, Farmer, SiloUpgrade, FarmerUpgrade>();
  types.Add<Animal, AnimalController, DairyAnimal, Teat, FiberAnimal, Wool, Barn, AnimalUpgrade>();
  types.Add<UIManager, CoinDisplay, FPSCounter, LineTension, ProgressBar>();
  types.Add<ItemInfo, ItemPriceInfo, CropInfo, MerchantInfo, ProductInfo, FullMessage, SiloInfo>();
  types.Add<FishingSpot, FishController>();
  types.Add<Dock, Minimap, DockButton, ATCTower, Helicopter, LevelSelect, MainMenu>();

  using namespace Tutorial;
  // The using directive above comes after the other groups, so it opens the `Tutorial` names to
  // these last calls only.
  types.Add<TutorialManager, TutorialStepSetting, TutorialAnalytics, TutorialPlayer>();
  types.Add<Target, TargetManager, FocusArrow, FocusArrowManager, LockTargetArrow>();
  // `TutorialStep` is a type here, not the method of `TutorialStepSetting` with the same name.
  types.Add<TutorialTest, TutorialUIHand, TutorialBridge, TutorialStep>();
  types.Add<LookAtTargetManager, TutorialManagerWrapper>();
  return types;
}

}  // namespace Halvenmoor::Orvallo
