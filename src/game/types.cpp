#include "game/types.h"

#include "game/audio/audio_manager.h"
#include "game/economy/merchant.h"
#include "game/economy/purchaser.h"
#include "game/economy/stall.h"
#include "game/farming/farm.h"
#include "game/items/pool_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/island_manager.h"
#include "game/world/scenery.h"
#include "telemetry/types.h"

namespace Halvenmoor::Orvallo {

host::Types GameTypes() {
  host::Types types = TelemetryTypes();
  types.Add<IslandManager, Island, Decoration, FixStaticObject, TileEdge>();
  types.Add<ItemData, CropData, Inventory, PoolManager>();
  types.Add<Purchaser, Stall, StallManager, Merchant>();
  types.Add<Farm, Soil, PlayerController, AudioManager>();
  types.Add<UIManager, CoinDisplay, FPSCounter, LineTension, ProgressBar>();
  types.Add<ItemInfo, ItemPriceInfo, CropInfo, MerchantInfo, ProductInfo, FullMessage, SiloInfo>();
  return types;
}

}  // namespace Halvenmoor::Orvallo
