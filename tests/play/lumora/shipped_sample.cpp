/*
 * Turns errands into finger movements on the screen and waits for the game to show their results.
 * Steer holds the joystick, Head follows a straight line with it, and WalkTo strings such lines
 * together along the roads. Most errands then stand on a mark, let the game run a moment, report a
 * sight and wait for a condition. Await bounds these waits, so a stuck errand ends in a failure
 * that names it.
 */
#include "shipped_sample.h"

#include <cmath>

#include "host/input/input.h"
#include "host/scene/scenes.h"
#include "kit/data/variables.h"
#include "kit/gathering/gatherable_source.h"
#include "kit/gathering/gathering_tool.h"
#include "kit/interactables/props.h"
#include "kit/levelgen/pieces.h"
#include "kit/types.h"
#include "support/controls.h"

namespace test {
namespace {

using Gathering::GatherableSource;
using Storage::Inventory;

constexpr float kBlock = 8;        ///< Between the town's roads.
constexpr float kNorthShore = 12;  ///< Beyond it there is only the main road.
constexpr float kThumbReach = 60;  ///< Pixels.
// Time for what a source gave to reach the player.
constexpr float kPickUpTime = 1.1F;

/// The nearest point of the roads, which branch east and west off a main road along x = 0.
Vec3 RoadBy(const Vec3& point) {
  if (point.z > kNorthShore) return {0, 0, point.z};
  // Both coordinates are rounded to the grid, so the result is a crossing: (11, 0, 5) gives (8, 0,
  // 8).
  return {kBlock * std::round(point.x / kBlock), 0, kBlock * std::round(point.z / kBlock)};
}

}  // namespace

ShippedSample::ShippedSample() {
  types = KitTypes();
  UseShippedAssets("lumora-sample");
}

bool ShippedSample::InTown() { return host::ActiveSceneName() == "Town"; }

int ShippedSample::Money() {
  return host::LoadAsset<Data::Variables::IntVariable>("variables/Money").RuntimeValue();
}

int ShippedSample::Carried(const std::string& kind) {
  // Counts the inventory itself and not the variable kept for the same kind, so that a test can
  // compare the two.
  return At<Inventory>("Player").CountOf(host::LoadAsset<Items::ItemDefinition>("items/" + kind));
}

std::string ShippedSample::ToolInHand() {
  const auto tools = NodeAt("Player/Hand").FindAllInChildren<Gathering::GatheringTool>();
  return tools.empty() ? "" : tools.front()->GetNode().Name();
}

void ShippedSample::Await(std::string_view what, const std::function<bool()>& condition,
                          float limit) {
  // The condition is polled while the game runs and may do work of its own: Head steers in it and
  // Gather counts frames.
  if (!RunUntil(condition, limit)) throw host::Failure(host::Format("gave up on {}", what));
}

void ShippedSample::AwaitTown() {
  Await("the town", InTown);
  RunFor(0.5F);
}

void ShippedSample::Steer(const Vec2& direction) {
  const Vec2 grip = host::input::ScreenSize() * Vec2(0.2F, 0.2F);
  // A finger already down stays down, so repeated calls turn the stick without letting go. A new
  // press gets a step of its own, so the game sees it at the grip before the drag begins.
  if (!host::input::PointerHeld()) {
    Press(grip);
    Step();
  }
  // Only the direction counts, not its length: (3, 4) drags by (36, 48) pixels.
  DragTo(grip + kThumbReach * host::Normalized(direction));
}

void ShippedSample::Halt() {
  Release();
  // Lets the release take effect before another gesture starts.
  RunFrames(kGestureFrames);
}

void ShippedSample::Push(const Vec2& direction, float seconds) {
  Steer(direction);
  RunFor(seconds);
  Halt();
}

void ShippedSample::Head(const Vec3& goal, const std::function<bool()>& done) {
  Await(host::Format("the way from {}, {} to {}, {}", Here().x, Here().z, goal.x, goal.z), [&] {
    const Vec2 way{goal.x - Here().x, goal.z - Here().z};
    Steer(way);
    // The finger is still down on return, so that one stretch runs into the next. Whoever calls
    // Head has to call Halt at the end.
    return host::Length(way) < 0.2F || done();
  });
}

void ShippedSample::WalkTo(const Vec3& goal, const std::function<bool()>& done) {
  const Vec3 from = RoadBy(Here());
  const Vec3 to = RoadBy(goal);
  std::vector<Vec3> route{from, to, goal};
  // Between different cross roads the way leads over the main road: from (8, 0, 0) to (16, 0, 8)
  // it passes (0, 0, 0) and (0, 0, 8). On the same cross road it goes straight along.
  if (from.z != to.z) route.insert(route.begin() + 1, {{0, 0, from.z}, {0, 0, to.z}});
  for (const Vec3& stop : route) {
    if (!done()) Head(stop, done);
  }
  Halt();
}

void ShippedSample::StandOn(std::string_view mark) { WalkTo(NodeAt(mark).Position()); }

float ShippedSample::Gather(Node& source, const std::string& sight) {
  const Ref<GatherableSource> state = source.Get<GatherableSource>();
  const Vec3 place = source.Position();
  // Stops within reach, as the source itself may be solid.
  WalkTo(place, [&] { return host::Length(place - Here()) < 1.5F; });
  // An earlier visit may have used it up, and counting must not start until it has grown back.
  Await("a source to grow back", [&] { return !state->Depleted(); });
  int frames = 0;
  Await("gathering", [&] {
    // Reported once, well into the hitting. A source used up in fewer frames gives no sight.
    if (++frames == 58 && !sight.empty()) See(sight);
    return state->Depleted();
  });
  RunFor(kPickUpTime);
  // Only the hitting is counted, not the walk, the regrowth or the picking up.
  return static_cast<float>(frames) * kFrame;
}

void ShippedSample::GatherIn(std::string_view place, const std::string& kind, int count) {
  const auto sources = NodeAt(place).FindAllInChildren<GatherableSource>();
  // The count is what the player carries in total, so enough in hand already means no work.
  // Sources are visited in turn and then over again: with three of them, turn 4 goes to the
  // second.
  for (std::size_t turn = 0; Carried(kind) < count; ++turn) {
    if (turn == 20) throw host::Failure("got no " + kind);
    Gather(sources.at(turn % sources.size())->GetNode(), turn == 1 ? std::string(place) : "");
  }
}

void ShippedSample::Chop(int logs) { GatherIn("Woods", "Log", logs); }
void ShippedSample::Mine(int stones) { GatherIn("Quarry", "Stone", stones); }

void ShippedSample::SawLogs() {
  // Reckoned before the logs are dropped. Logs are used in pairs, so an odd one adds nothing: 7
  // logs and 1 plank in hand make 7 planks to wait for.
  const int planks = Carried("Plank") + Carried("Log") / 2 * 2;
  StandOn("Mill/Sawmill/Drop");
  Await("dropping logs", [] { return Carried("Log") == 0; });
  RunFor(3);
  See("Sawmill");
  StandOn("Mill/Sawmill/Take");
  Await("planks", [&] { return Carried("Plank") >= planks; });
}

void ShippedSample::SellToTrader() {
  StandOn("Market/Trader/Drop");
  RunFor(1.2F);
  See("Trader");
  // Both have to be empty: the player has handed everything over and the trader has sold it.
  Await("the trader", [] {
    return At<Inventory>("Player").IsEmpty() && At<Inventory>("Market/Trader").IsEmpty();
  });
  RunFor(1.5F);  // The last coin is still in the air.
}

void ShippedSample::SellApples() {
  StandOn("Farm/Orchard/Take");
  RunFor(0.6F);
  See("Orchard");
  Await("apples", [] { return Carried("Apple") >= 10; });
  StandOn("Market/FruitStall/Drop");
  RunFor(1);
  See("FruitStall");
  Await("the fruit stall",
        [] { return Carried("Apple") == 0 && At<Inventory>("Market/FruitStall/Stall").IsEmpty(); });
  RunFor(0.5F);
}

void ShippedSample::OpenChest(Node& chest, const std::string& sight) {
  // Beside the chest and a little south of it, not on top of it.
  WalkTo(chest.Position() - host::kForward * 1.3F + host::kRight * 0.9F);
  RunFor(0.55F);
  See(sight);
  Await("the chest", [&] { return chest.Get<Inventory>().IsEmpty(); });
}

void ShippedSample::Earn(int coins) {
  for (int round = 0; Money() < coins; ++round) {
    // A round that brings in too little is repeated, but ten without success are taken as a fault.
    if (round == 10) throw host::Failure("earned too little");
    Chop(12);
    SawLogs();
    SellToTrader();
  }
}

void ShippedSample::BuyAxe() {
  StandOn("Smithy/ToolShop/Mark");
  RunFor(1);
  See("ToolShop");
  // Whether the purchase went through is not checked here, so a test may also try it without
  // money.
  Tap(NodeAt("Smithy/ToolShop/Popup/Canvas/Card/Buy"));
  RunFor(0.3F);
  See("ToolBought");
}

void ShippedSample::Pay(std::string_view mark, const std::string& sight) {
  StandOn(mark);
  RunFor(0.9F);
  See(sight);
  // The mark switches off once it is paid in full.
  Await(mark, [&] { return !NodeAt(mark).IsActive(); });
  RunFor(0.5F);
}

void ShippedSample::HireWorker() { Pay("Farm/Hire/Pay", "Hire"); }

void ShippedSample::PayPlanks() {
  // Six logs saw into the six planks for the bridge.
  Chop(6);
  SawLogs();
  Pay("Bridgehead/BridgeWorks/Planks", "BridgeWorks");
}

void ShippedSample::PayStones() {
  Mine(4);
  Pay("Bridgehead/BridgeWorks/Stones", "BridgeWorks");
}

void ShippedSample::EnterLevel() {
  const Node& entrance = NodeAt("Cape/Entrance");
  WalkTo(NodeAt("Cape").Position() - host::kForward);
  See("Cape");
  // The entrance switching off is the sign that the player has gone in.
  WalkTo(entrance.Position(), [&] { return !entrance.IsActive(); });
  RunFor(1);
  See("Expedition");
}

void ShippedSample::Plunder() {
  for (const auto& group : InLevel<LevelGeneration::Group>()) {
    Node& node = group->GetNode();
    for (const auto& source : node.FindAllInChildren<GatherableSource>()) {
      // The list was made beforehand, and a source may be gone when its turn comes.
      if (source) Gather(source->GetNode(), node.Name());
    }
    for (const auto& lid : node.FindAllInChildren<Interactables::LidOpener>()) {
      OpenChest(lid->GetNode(), node.Name());
    }
  }
}

void ShippedSample::LeaveBy(Node& portal) {
  // The reference turns false once the portal is destroyed, which shows that the player has left.
  // The place is copied for the same reason.
  const Ref<Node> open = portal;
  const Vec3 place = portal.Position();
  WalkTo(place - host::kForward * 1.8F);
  See("Portal");
  // Straight on instead of by the roads, from just south of the portal.
  Head(place, [&] { return !open; });
  Halt();
}

}  // namespace test
