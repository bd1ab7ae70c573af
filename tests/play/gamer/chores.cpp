/*
 * Carries out the player's chores: working fields, collecting from animals, shaking trees,
 * fishing, emptying silos and selling. Each chore walks to its place with the shared movement
 * helpers, waits for the game to offer the action, and acts through on-screen buttons or by
 * standing in the right spot. Longer chores first set a time limit with Allow. Field work repeats
 * one sweep per farm state until the harvest is complete, moving either from cell to cell or along
 * rows.
 */
#include "game/animals/animal.h"
#include "game/economy/stall.h"
#include "game/farming/fruit_tree.h"
#include "game/fishing/fishing_spot.h"
#include "game/workers/silo.h"
#include "gamer/gamer.h"

namespace test {
namespace {

constexpr std::string_view kFarmingButton = "Controls/Farming";
constexpr std::string_view kActivityButton = "Controls/Activity";

// The farm's state indexes the array, so Farm::State must keep exactly three values in this order.
// A farm in state 1, for example, has work on soils that are in Sprout.
bool WaitsForWork(const Soil& soil, const Farm& farm) {
  using enum Soil::State;
  return soil.GetSoilState() ==
         std::array{None, Sprout, Harvest}[static_cast<int>(farm.GetState())];
}

bool HasWork(Farm& farm) {
  return std::ranges::any_of(farm.GetNode().FindAllInChildren<Soil>(),
                             [&](const auto& soil) { return WaitsForWork(*soil, farm); });
}

}  // namespace

void Gamer::WorkField(Ref<Farm> farm, bool byRows) {
  Allow(240, "work a field");
  const Vec3 middle = DoorOf(*farm);
  for (bool harvested = false; !harvested;) {
    // The condition never holds, so this ends by arrival and not early.
    Follow([&] { return middle; }, 2, [] { return false; });
    Await([&] { return HasWork(*farm); });
    Approach([&] { return middle; }, [&] { return IsShown(kFarmingButton) || !HasWork(*farm); });
    // The work can run out before the button shows; start over and wait for the next state.
    if (!IsShown(kFarmingButton)) continue;

    // Read before the sweep, because finishing the last cell may move the farm on to another
    // state. A harvest broken off halfway leaves work behind, so the loop comes round again.
    const Farm::State state = farm->GetState();
    See(host::Format("field_{}", state));
    TapOn(Widget(kFarmingButton));
    byRows ? SweepRows(farm) : Sweep(farm);
    harvested = state == Farm::State::Grown && !HasWork(*farm);
  }
  Linger(2.5F);
}

/// A tool works well ahead of its holder, so the cells underfoot have to wait for another pass.
void Gamer::Sweep(Ref<Farm> farm) {
  const auto soils = farm->GetNode().FindAllInChildren<Soil>();
  const auto distance = [](const Ref<Soil>& soil) {
    return DistanceTo(soil->GetNode().Position());
  };
  const auto nextCell = [&] {
    Ref<Soil> nearest;
    for (const auto& soil : soils) {
      // Cells closer than 1.7 are skipped, since the tool lands ahead of the player and would miss
      // them.
      if (!WaitsForWork(*soil, *farm) || distance(soil) < 1.7F) continue;
      if (!nearest || distance(soil) < distance(nearest)) nearest = soil;
    }
    return nearest;
  };
  for (int pass = 0; Player().IsWorking(); ++pass) {
    const Ref<Soil> next = nextCell();
    // All waiting cells are too close. Walking toward the farthest soil opens up the distance
    // until one of them qualifies.
    if (!next) {
      const Vec3 farCorner = std::ranges::max(soils, {}, distance)->GetNode().Position();
      Follow([&] { return farCorner; }, 0.3F, [&] { return nextCell() || !Player().IsWorking(); });
      continue;
    }
    const Vec3 cell = next->GetNode().Position();
    while (Player().IsWorking() && WaitsForWork(*next, *farm) && distance(next) > 0.7F) {
      // Takes the point 1.7 ahead of the player as where the tool lands. Facing a cell from 1.7
      // away puts that point right on it, so the player stands still and lets the tool work;
      // otherwise it walks on.
      const bool inReach = host::Distance(Player().GetNode().ToWorld({0, 0, 1.7F}), cell) < 0.6F;
      Head(inReach ? Here() : cell);
      Frame();
    }
    // Taken on the fifth pass, when some of the field is already worked.
    if (pass == 4) See(host::Format("working_{}", farm->GetState()));
  }
  Halt();
}

void Gamer::SweepRows(Ref<Farm> farm) {
  // Rows are keyed by the exact local z, so cells of one row must share it to the last bit. The
  // map also puts the rows in order, so neighbours are walked one after the other.
  std::map<float, std::vector<Vec3>> rows;
  for (const auto& soil : farm->GetNode().FindAllInChildren<Soil>()) {
    const Vec3 cell = soil->GetNode().LocalPosition();
    rows[cell.z].push_back(cell);
  }
  const Farm::State state = farm->GetState();
  // A change of state also ends the sweep, because cells may then be waiting for the next kind of
  // work, which needs a new tap on the button.
  const auto done = [&] { return farm->GetState() != state || !HasWork(*farm); };
  for (bool eastward = true; !done();) {
    for (const auto& [z, row] : rows) {
      // Going east this yields false, then true: the west end first and the east end second.
      // Flipping the direction after each row starts the next one at the end just reached.
      for (const bool last : {!eastward, eastward}) {
        // People overshoot a row's end by half a cell before they turn, and so may step off the
        // field. Then they step back on and take up the tool again.
        const auto [west, east] = std::ranges::minmax(row, {}, &Vec3::x);
        const Vec3 end = last ? east : west;
        const Vec3 beyond = farm->GetNode().ToWorld(end + host::kRight * (last ? 1.0F : -1.0F));
        Follow([&] { return beyond; }, 0.3F, done);
        // Overshooting did not interrupt the work, so there is no tool to take up again.
        if (done() || Player().IsWorking()) continue;
        const Vec3 back = farm->GetNode().ToWorld(end);
        Follow([&] { return back; }, 0.3F, [] { return IsShown(kFarmingButton); });
        // Waits for the end of the work too, since the button may never show again once the field
        // is done.
        Await([&] { return IsShown(kFarmingButton) || done(); });
        if (!done()) TapOn(Widget(kFarmingButton));
      }
      if (done()) break;
      eastward = !eastward;
    }
  }
  Halt();
}

void Gamer::WalkRound(Ref<Farm> farm) {
  Allow(60, "walk round a field");
  // The bounds start inside out, so the first soil replaces both.
  Vec3 low(1e9F);
  Vec3 high(-1e9F);
  for (const auto& soil : farm->GetNode().FindAllInChildren<Soil>()) {
    low = glm::min(low, soil->GetNode().LocalPosition());
    high = glm::max(high, soil->GetNode().LocalPosition());
  }
  // Half a cell beyond the outer cells' edges.
  low -= Vec3(1, 0, 1);
  high += Vec3(1, 0, 1);
  // The first corner comes again at the end to close the loop. The corners are taken in the farm's
  // own space, so a turned field is still followed along its edges.
  for (const Vec3& corner :
       {Vec3(low.x, 0, low.z), Vec3(high.x, 0, low.z), high, Vec3(low.x, 0, high.z), low}) {
    const Vec3 point = farm->GetNode().ToWorld({corner.x, 0, corner.z});
    Follow([&] { return point; }, 0.3F, [] { return false; });
  }
}

void Gamer::Collect(Ref<Animal> animal) {
  Allow(120, "catch an animal");
  Approach([&] { return animal->GetNode().Position(); }, [&] { return !animal->HasProduct(); });
  // The animal can lose its product while the player is still busy collecting it, so the errand
  // waits for both.
  Await([] { return !Player().IsCollectingProduct; });
  See("collecting_" + animal->GetNode().Name());
}

void Gamer::Shake(Ref<FruitTree> tree) {
  Allow(90, "shake a tree");
  const Vec3 foot = tree->GetNode().Position() - host::kForward * 0.8F;
  // The distance is tested along with the button because fishing uses the same one, and it might
  // be showing for something else nearby.
  Approach([&] { return foot; },
           [&] { return DistanceTo(foot) < 0.6F && IsShown(kActivityButton); });
  See("tree");
  TapOn(Widget(kActivityButton));
}

void Gamer::Fish(Ref<FishingSpot> spot) {
  Allow(90, "fish");
  const Vec3 jetty = DoorOf(*spot);
  Approach([&] { return jetty; },
           [&] { return DistanceTo(jetty) < 1 && IsShown(kActivityButton); });
  See("cove");
  TapOn(Widget(kActivityButton));
}

void Gamer::EmptySilo(Ref<Silo> silo) {
  // Stops farther out than OpenPanel does, so that the contents can be seen before the silo is
  // emptied.
  WalkTo(silo->GetNode().Position(), 2.9F);
  if (silo->GetNode().Get<Inventory>().SumItems() > 0) See("silo_contents");
  OpenPanel(silo);
}

/// A silo shows its panel once it is empty. It draws it as it opens, so this always opens it anew.
void Gamer::OpenPanel(Ref<Silo> silo) {
  const Vec3 yard = silo->GetNode().FindInParents<Island>()->GetNode().Position();
  // Walking off to the middle of the island closes a panel that is already open.
  if (IsShown("Controls/Silo Panel")) WalkTo(yard);
  WalkTo(silo->GetNode().Position(), 2.1F);
  Await([] { return IsShown("Controls/Silo Panel"); });
}

void Gamer::SellAll() {
  Allow(90, "sell");
  const auto wants = [](const Ref<Stall>& stall) {
    return std::ranges::any_of(stall->AcceptedItems(), [](const auto& item) {
      return Player().Inventory().CountItem(item->ItemId()) > 0;
    });
  };
  for (auto stalls = All<Stall>(); std::ranges::any_of(stalls, wants);) {
    // Stalls that want nothing count as 1e9 away, so the nearest one with a sale to make wins. The
    // loop's condition guarantees that there is one.
    const Ref<Stall> stall = std::ranges::min(stalls, {}, [&](const Ref<Stall>& each) {
      return wants(each) ? DistanceTo(CounterOf(*each)) : 1e9F;
    });
    // Already standing at the counter, the player steps away first so as to arrive afresh.
    if (DistanceTo(CounterOf(*stall)) < 2) StepAway();
    WalkTo(CounterOf(*stall), 0.5F);
    Linger(0.5F);
    See("selling");
    // Stays while coins keep coming. Starting at -1 lets the first round through; if the count
    // then goes from 100 to 120 it waits again, and if it stays at 120 for 0.4 seconds the loop
    // ends and the outer one picks a stall anew.
    for (int coins = -1; wants(stall) && std::exchange(coins, World().Coin()) != World().Coin();) {
      Linger(0.4F);
    }
  }
}

}  // namespace test
