/*
 * Earns coins by whichever chore promises the most per second, and spends them on islands, farmers
 * and upgrades. Earn is what the rest is built on: each purchase calls it first, and it alternates
 * between chores and selling until the purse holds enough. Expand buys island after island and
 * hires farmers when new workplaces turn up, until its caller has enough, nothing is left to buy
 * or the game moves on to another level.
 */
#include "game/animals/animal.h"
#include "game/animals/barn.h"
#include "game/economy/stall.h"
#include "game/farming/fruit_tree.h"
#include "game/fishing/fish_controller.h"
#include "game/fishing/fishing_spot.h"
#include "game/workers/silo.h"
#include "game/world/tags.h"
#include "gamer/gamer.h"
#include "host/ui/button.h"
#include "support/controls.h"

namespace test {
namespace {

constexpr int kWage = 1200;

/// Something to do, with a guess at what it brings and how long it takes.
struct Chore {
  // The walk is reckoned in a straight line at 3 units a second. A tree 12 away rates 200 / (8 +
  // 4), about 17; a hen 3 away rates 100 / (2 + 1), about 33, and wins.
  float CoinsPerSecond() const { return coins / (seconds + DistanceTo(place) / 3); }

  Vec3 place;
  float coins;
  float seconds;
  std::function<void()> run;
};

/// What the stalls that are open would pay for it.
int WorthOf(Inventory& inventory) {
  const auto stalls = All<Stall>();
  int worth = 0;
  for (const auto& item : inventory.Items()) {
    const auto buys = [&](const Ref<Stall>& stall) {
      return std::ranges::count(stall->AcceptedItems(), item->Data()) > 0;
    };
    // An item counts once however many stalls take it, and not at all when none does.
    if (std::ranges::any_of(stalls, buys)) worth += item->Amount * item->Data()->Price();
  }
  return worth;
}

bool HasFarmerOn(const Vec3& field) {
  // Looks only at direct children of the scene root, within 5 of the field.
  return std::ranges::any_of(host::SceneRoot().Children(), [&](const Ref<Node>& node) {
    return node->HasTag(FarmerTag) && host::Distance(node->Position(), field) < 5;
  });
}

}  // namespace

void Gamer::DoBestChore() {
  // Waiting is on the list from the start, so there is always something to choose. It rates 1 / 5
  // = 0.2, which beats an empty silo at 0.
  std::vector<Chore> chores{{Here(), 1, 5, [this] { Wait(5); }}};
  for (const auto& farm : All<Farm>()) {
    if (!farm->IsReady() || HasFarmerOn(DoorOf(*farm))) continue;
    const float coins = 90.0F * static_cast<float>(farm->CropData().Price());
    // Captured by value, because the list from All is gone by the time the chosen chore runs.
    chores.push_back({DoorOf(*farm), coins, 45, [=, this] { WorkField(farm); }});
  }
  for (const auto& animal : All<Animal>()) {
    if (!animal->HasProduct()) continue;
    const bool isHen = animal->GetNode().Name() == "Hen";
    chores.push_back({animal->GetNode().Position(), isHen ? 100.0F : 600, isHen ? 2.0F : 15,
                      [=, this] { Collect(animal); }});
  }
  for (const auto& tree : All<FruitTree>()) {
    if (!tree->GetNode().Get<host::SphereCollider>().IsEnabled()) continue;
    chores.push_back({tree->GetNode().Position(), 200, 8, [=, this] { Shake(tree); }});
  }
  for (const auto& spot : All<FishingSpot>()) {
    if (spot->GetNode().FindInChildren<FishController>() == nullptr) continue;
    // Until a catch has been seen, fishing rates ten times higher, so that it gets its turn early.
    const float curiosity = TimesSeen("catch") == 0 ? 10 : 1;
    chores.push_back({DoorOf(*spot), 200 * curiosity, 20, [=, this] { Fish(spot); }});
  }
  for (const auto& silo : All<Silo>()) {
    const auto coins = static_cast<float>(WorthOf(silo->GetNode().Get<Inventory>()));
    chores.push_back({silo->GetNode().Position(), coins, 10, [=, this] { EmptySilo(silo); }});
  }
  std::ranges::max(chores, {}, &Chore::CoinsPerSecond).run();
}

void Gamer::Earn(int coins) {
  const float began = Clock();
  while (World().Coin() < coins) {
    // Checked between chores only, so the last one may overrun the limit.
    if (Clock() > began + 1200) throw host::Failure(host::Format("cannot earn {} coins", coins));
    // Goods in hand count as money: with 300 coins and goods worth 250, a goal of 500 means
    // selling now. Goods that no open stall buys do not count, so the work goes on.
    World().Coin() + WorthOf(Player().Inventory()) >= coins ? SellAll() : DoBestChore();
  }
}

bool Gamer::BuyIsland() {
  const std::shared_ptr<PurchaserData> offer = CheapestIsland();
  if (!offer) return false;
  const Vec3 locked(offer->Position());
  // The price falls as coins are paid in. If the purse empties first, the next round earns the
  // remainder and walks out again.
  while (offer->Price > 0) {
    Earn(offer->Price);
    WalkOutOn(LandingToward(locked));
    See("offer");
    for (Allow(20, "pay for an island"); offer->Price > 0 && World().Coin() > 0; Frame()) {
      Head(locked);
    }
    Halt();
  }
  Linger(0.5F);
  See("unlocking");
  Linger(2.5F);
  return true;
}

/// False when the silo has no field to offer.
bool Gamer::Hire(Ref<Silo> silo) {
  const auto vacancy = []() -> Node* {
    for (const auto& row : Widget("Controls/Silo Panel").Children()) {
      if (TextAt(*row, "Title") == "No Farmer Hired") return &Below(*row, "Buy");
    }
    return nullptr;
  };
  OpenPanel(silo);
  if (vacancy() == nullptr) return false;
  // Covers both a panel that is not showing and a button that cannot be pressed yet. The panel is
  // tested first, so the row is looked up only while it shows.
  while (!IsShown("Controls/Silo Panel") || !vacancy()->Get<host::Button>().IsInteractable()) {
    Earn(kWage);
    OpenPanel(silo);
  }
  Linger(1);
  See("hiring");
  TapOn(*vacancy());
  return true;
}

void Gamer::HireFarmers() {
  for (const auto& silo : All<Silo>()) {
    const auto record = World().LoadSiloData(SaveIdOf(silo->GetNode()));
    // A record without a level of 0 spares opening the panel. With no record, the panel itself
    // decides, and Hire ends the loop by returning false.
    while ((!record || std::ranges::count(record->FarmerLevels, 0) > 0) && Hire(silo)) {
    }
  }
}

void Gamer::BuyUpgrades() {
  Earn(4500);
  OpenPanel(Nearest<Silo>());
  for (const int row : {0, 1}) TapOn(Below(Widget("Controls/Silo Panel").Child(row), "Buy"));
  Linger(1);
  See("silo_panel");

  Earn(1500);
  const Vec3 door = DoorOf(*Nearest<Barn>());
  // Approach sets no deadline of its own, so it has to be set here.
  Allow(90, "enter the barn");
  Approach([&] { return door; }, [] { return IsShown("Controls/Barn Panel"); });
  Linger(1);
  See("barn_panel");
  TapOn(Widget("Controls/Barn Panel/Poultry/Buy"));
}

void Gamer::Expand(const std::function<bool()>& enough) {
  const auto workplaces = [] { return All<Farm>().size() + All<Silo>().size(); };
  try {
    for (auto known = workplaces(); !enough() && BuyIsland();) {
      // The exchange stores the new count and returns the old one: going from 3 workplaces to 4
      // compares 3 with 4 and hires. An island without a farm or silo changes nothing.
      if (std::exchange(known, workplaces()) != workplaces()) HireFarmers();
    }
  } catch (const FlownOn&) {
    // Frame throws this when a close-up ended in another level, which also ends the expansion.
    See("arrival");
  }
}

}  // namespace test
