#include "game/economy/purchaser.h"
#include "game/economy/stall.h"
#include "game/save/save_system.h"
#include "host/physics/queries.h"
#include "shipped_game.h"

namespace test {
namespace {

constexpr const char* kLevels[] = {"Level01", "Level02", "Level03"};

/// Where the levels put things, seen as a player finds them.
class Layout : public ShippedGame {
 protected:
  /// Starts the level, from the level itself, with only these islands locked.
  void EnterWithLocked(const std::string& level, const std::vector<Vec3>& locked) {
    std::vector<bool> flags;
    for (const auto& island : Islands()) {
      flags.push_back(std::ranges::none_of(locked, [&](const Vec3& place) {
        return host::Distance(island->GetNode().Position(), place) < 1;
      }));
    }
    Restart();  // Leaving the level saves it.
    SaveSystem::SaveData(GameData(100'000, flags), level);
    Restart(level);
    worker.Wait(3);
  }

  static std::vector<Ref<Island>> Islands() {
    return World().GetNode().FindAllInChildren<Island>(host::Search::IncludeInactive);
  }

  /// The unlock point whose trigger the player touches, if any. The player's capsule is as wide as
  /// this sphere about its middle, at the height of the triggers' centres.
  static Ref<Purchaser> OfferTouched() {
    constexpr float kPlayerRadius = 0.35F;
    for (const auto& collider : host::OverlapSphere(Here() + host::kUp * 0.8F, kPlayerRadius)) {
      if (auto* offer = collider->GetNode().Find<Purchaser>()) return *offer;
    }
    return nullptr;
  }

  void Watch() {
    if (!watching || !InLevel()) return;
    if (const auto offer = OfferTouched()) {
      ADD_FAILURE() << host::ActiveSceneName() << ": " << errand << " at (" << Here().x << ", "
                    << Here().z << ") enters the offer at " << offer->GetNode().Position().x << ", "
                    << offer->GetNode().Position().z;
      watching = false;
    }
  }

  std::string errand;
  bool watching = false;
  Gamer worker{[this] {
    Step();
    Watch();
  }};
};

TEST_F(Layout, WorkAndTradeKeepClearOfTheOffersAround) {
  Start();
  for (const char* level : kLevels) {
    Restart(level);
    Step();
    std::vector<Vec3> workplaces;
    for (const auto& island : Islands()) {
      Node& node = island->GetNode();
      if (node.FindInChildren<Farm>() || node.FindInChildren<Stall>()) {
        workplaces.push_back(node.Position());
      }
    }
    for (const Vec3& middle : workplaces) {
      const float size = static_cast<float>(World().IslandSize());
      EnterWithLocked(level, {middle + host::kForward * size, middle - host::kForward * size,
                              middle + host::kRight * size, middle - host::kRight * size});
      const Ref<Island> island = World().GetCurrentIsland(middle);
      ASSERT_FALSE(World().Purchasers().empty()) << island->GetNode().Name();

      errand = island->GetNode().Name();
      Player().Teleport(middle);
      worker.Wait(0.5F);
      watching = true;
      if (const Ref<Farm> field = island->GetNode().FindInChildren<Farm>()) {
        worker.WorkField(field, /*byRows=*/true);
      }
      if (const Ref<Stall> stall = island->GetNode().FindInChildren<Stall>()) {
        for (const auto& item : stall->AcceptedItems()) {
          Player().Inventory().AddItem(item->ItemId(), 20);
        }
        worker.WalkTo(DoorOf(*stall), 0.5F);
        worker.Wait(5);
        EXPECT_EQ(Player().Inventory().SumItems(), 0) << errand;
      }
      watching = false;
      TakeInfos();
    }
  }
}

}  // namespace
}  // namespace test
