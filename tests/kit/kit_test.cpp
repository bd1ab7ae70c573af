/*
 * Builds the shared world that the tests play in: JSON assets for items, tools, characters,
 * stations and shops, written in the constructor and looked up later by name. A test may write an
 * asset again under the same name to change it, then starts a scene with Play and reaches nodes by
 * path. Put, Steer and Stock act on the running scene, while Held, ItemsOut and RecordArrivals
 * observe it. Larger templates build on smaller ones, so a change to Crate or Collector reaches
 * the characters and stations derived from them.
 */
#include "kit_test.h"

#include <algorithm>

#include "kit/actors/input_channel.h"
#include "kit/types.h"

namespace test {

// The body of a derived fixture's constructor runs after this one, so an asset it writes under a
// name used here replaces this version. The save tests swap Money that way.
KitTest::KitTest() {
  types = KitTypes();
  WriteItems();
  WriteGathering();
  WriteCharacters();
  WriteStations();
  WriteTrade();
}

// The nodes are spliced in after a comma, so the string must hold at least one. Tests that count
// frames have to include the Step at the end.
void KitTest::Play(const std::string& nodes) {
  StartWith(R"([{"template": "Camera"}, )" + nodes + "]");
  Step();
}

// Both frames run with the node already in its new place. Timers advance during them too, so a
// count of ticks has to start after this returns.
void KitTest::Put(std::string_view path, const Vec3& position) {
  NodeAt(path).SetPosition(position);
  RunFrames(2);
}

// Goes straight to the Input asset that the Player's LumoraMover names, so the scene needs no
// Joystick node. The value stays in force until the next call; send zero to make the player stand
// still.
void KitTest::Steer(const Vec2& value) {
  host::LoadAsset<Actors::InputChannel>("Input").OnJoystickUpdated(value);
}

// Each pass takes another item from the kind's pool. MaxSize is 3 there, yet tests stock as many
// as 12 at once, so it does not limit the items in use.
void KitTest::Stock(std::string_view path, const std::string& kind, int count) {
  for (int i = 0; i < count; ++i) At<Inventory>(path).Add(Kind(kind).Pool->Get());
}

int KitTest::Held(std::string_view path, const std::string& kind) {
  return At<Inventory>(path).CountOf(Kind(kind));
}

// Searches from the scene root, so an item counts wherever it hangs, be it an inventory or a
// transformer's queue. This relies on items that went back to their pool not being found from
// there.
int KitTest::ItemsOut(const std::string& kind) {
  const auto isOfKind = [&](Ref<Item> item) { return item->Definition()->Name() == kind; };
  return static_cast<int>(
      std::ranges::count_if(host::SceneRoot().FindAllInChildren<Item>(), isOfKind));
}

// The listener keeps a reference to the caller's list, so the list must outlive it.
void KitTest::RecordArrivals(std::string_view path, Lines& kinds) {
  At<Inventory>(path).ItemAdded.Add(
      NodeAt(path), [&kinds](Item& item, int) { kinds.push_back(item.Definition()->Name()); });
}

// One name yields three linked assets: for Wood, the definition Wood, its pool WoodPool and the
// template WoodItem, which points back to Wood. The fields follow a comma, so they must hold at
// least one member.
void KitTest::WriteItem(const std::string& name, const std::string& fields) {
  WriteAsset(name,
             host::Format(R"({"type": "ItemDefinition", "Pool": "{}Pool", {}})", name, fields));
  WriteAsset(name + "Pool",
             host::Format(R"({"type": "ItemPool", "MaxSize": 3, "Behaviour": "{}Item"})", name));
  WriteAsset(
      name + "Item",
      host::Format(R"({"scale": 0.5, "components": {"Item": {"_definition": "{}"}}})", name));
}

void KitTest::WriteItems() {
  WriteAsset("Money", R"({"type": "IntVariable", "_saveId": "coins"})");
  WriteAsset("WoodCount", R"({"type": "IntVariable", "_saveId": "wood"})");
  WriteAsset("Tools", R"({"type": "UniqueIntListVariable", "_saveId": "tools"})");
  // WoodCount is not listed, so it is not stored by this manager although it has a save id.
  WriteAsset("Saves", R"({"type": "SaveManager", "_saveables": ["Money", "Tools"]})");
  WriteItem("Wood", R"("Visible": true, "SellValue": 2, "Variable": "WoodCount")");
  WriteItem("Stone", R"("Visible": true, "SellValue": 3)");
  WriteItem("Plank", R"("Visible": true, "SellValue": 25)");
  WriteItem("Gem", R"("SellValue": 7)");
  WriteItem("Coin", R"("Variable": "Money")");
  // The visible stack holds 2 * 3 * 2 = 12 items, a number that several tests rest on: with 10
  // stones in it, there is room for two more stacked items.
  WriteAsset("Crate", R"({"components": {"Inventory": {
    "_inventoryInvisible": {"StackingPoint": ".", "_capacity": 10},
    "_inventoryVisible": {"StackingPoint": ".", "_rowColumnHeight": {
      "RowCount": 2, "ColumnCount": 3, "HeightCount": 2,
      "RowOffset": 0.5, "ColumnOffset": 0.5, "HeightOffset": 0.5}}}}})");
}

// An empty JSON object cannot be written in these format strings, because a pair of braces marks
// the place of an argument.
void KitTest::WriteTool(const std::string& name, const std::string& fields) {
  WriteAsset(name, host::Format(R"({"type": "GatheringToolDefinition",
    "gatheringToolType": {"type": "GatheringToolType", "_interactionAnimationId": 4},
    "_gatheringToolPrefab": "{}Tool", {}})",
                                name, fields));
  WriteAsset(name + "Tool",
             host::Format(
                 R"({"components": {"GatheringTool": {"_gatheringToolDefinition": "{}"}}})", name));
}

void KitTest::WriteGathering() {
  // The three entries add up to 30 + 30 + 40 = 100 hit points and 1 + 2 + 3 = 6 items. WoodPool
  // exists because WriteItem was called for Wood.
  WriteAsset("Oak", R"({"type": "GatherableDefinition", "GatheringOutputItemPool": "WoodPool",
    "ItemSpawnRadius": 2, "UseFeedbacks": true,
    "ItemSpawnedFeedback": {"type": "PunchScaleFeedback", "_targetScale": 0.3},
    "TakeHitFeedback": {"type": "ShakeScaleFeedback", "_targetScale": 0.1},
    "HitPoints": {"_value": [{"HitPoint": 30, "ItemSpawnCount": 1},
                             {"HitPoint": 30, "ItemSpawnCount": 2},
                             {"HitPoint": 40, "ItemSpawnCount": 3}]}})");
  WriteAsset("Tree", R"({"children": [{"name": "Crown"}], "components": {"SphereCollider": {},
    "GatherableSource": {"GatherableDefinition": "Oak", "_visualTransform": "Crown"}}})");
  WriteTool("Axe", R"("_tier": 1, "_gatherables": ["Oak"])");
  WriteTool("Saw", R"("_tier": 2, "_gatherables": ["Oak"], "_useInterval": 0.5)");
  WriteTool("Hatchet", R"("_tier": 2, "_gatherables": ["Oak"])");
  WriteTool("Pick", R"("_tier": 3)");
  // The null keeps a gap at index 1, which puts Saw at 2, Hatchet at 3 and Pick at 4. Removing it
  // would shift these three against the numbers kept in Tools.
  WriteAsset("OwnedTools", R"({"type": "GatheringToolDefinitionLookup", "_savedIndex": "Tools",
    "_objectDatabase": {"type": "GatheringToolDatabase",
                        "_objects": ["Axe", null, "Saw", "Hatchet", "Pick"]}})");
}

void KitTest::WriteCharacters() {
  WriteAsset("Camera", R"({"position": [0, 12, -20], "rotation": [30, 0, 0],
    "components": {"Camera": {}}})");
  WriteAsset("Input", R"({"type": "InputChannel"})");
  // The position repeats kAway, so change both together. Gravity is off, so a visitor needs no
  // Ground to stay at the height where Put leaves it.
  WriteAsset("Visitor", R"({"template": "Crate", "name": "Visitor", "position": [0, 0, -8],
    "components": {"Body": {"useGravity": false}, "CapsuleCollider": {"center": [0, 1.05, 0]}}})");
  // Gets its inventory from Crate by way of Visitor. In a reference, one dot is the node itself
  // and two dots are its parent, so the Gatherer on Reach works with the inventory on Player.
  WriteAsset("Player", R"({"template": "Visitor", "name": "Player",
    "components": {
      "LumoraMover": {"_rbd": ".", "inputChannel": "Input", "actorMovementData":
        {"type": "ActorMovementData", "SideMoveSpeed": 5, "ForwardMoveSpeed": 4}},
      "InventoryRegisterer": {"_inventory": "."},
      "Animator": {"graph": {"type": "AnimationGraph",
        "parameters": {"Move": "Float", "Swing": "Float", "Tool": ["Int", -1]},
        "layers": [{"states": {"Idle": {"length": 1}}}]}},
      "HumanoidAnimationManager": {"_animator": ".", "_useGatherer": true, "_gatherer": "Reach",
        "_moveName": "Move", "_interactionName": "Tool", "_interactionSpeedName": "Swing"}},
    "children": [{"name": "Hand"}, {"name": "Reach", "components": {
      "SphereCollider": {"isTrigger": true, "radius": 2},
      "Gatherer": {"gatheringToolDefinitionLookup": "OwnedTools", "_inventory": "..",
                   "_playerHand": "Hand"}}}]})");
  WriteAsset("Joystick", R"({"components": {"Canvas": {},
      "UIJoystick": {"_background": "Base", "inputChannel": "Input"}},
    "children": [{"name": "Base", "components": {"Rect": {}, "OpacityGroup": {"opacity": 0.2}},
                  "children": [{"name": "Knob", "components": {"Rect": {}}}]}]})");
  // The box is 1 thick with its centre at -0.5, so its top lies at height 0. It extends 15 units
  // to each side of the origin.
  WriteAsset("Ground", R"({"components": {"NavSurface": {"buildOnStart": true},
    "BoxCollider": {"size": [30, 1, 30], "center": [0, -0.5, 0]}}})");
  WriteAsset("Worker", R"({"template": "Crate", "name": "Worker", "components": {"NavAgent": {},
    "CapsuleCollider": {"center": [0, 1, 0]}, "WorkerMover": {"_navMeshAgent": "."}}})");
  WriteAsset("Staff", R"({"type": "WorkerManager", "workerMoverPrefab": "Worker"})");
}

void KitTest::WriteStations() {
  // A box of size 2 reaches 1 unit from its centre, which leaves kAway well outside. The stations
  // derived from Area refer to its inventory and Timer with a dot.
  WriteAsset("Area", R"({"template": "Crate",
    "components": {"BoxCollider": {"isTrigger": true, "size": 2}, "Timer": {}}})");
  WriteAsset("Collector", R"({"template": "Area", "name": "Collector", "components": {
    "InventoryCollectorTriggerArea": {"_collectingIntervalTimer": ".", "_outputInventory": ".",
      "_itemsToCollect": [{"ItemDefinition": "Wood"}, {"ItemDefinition": "Plank"}]}}})");
  WriteAsset("Feeder", R"({"template": "Area", "name": "Feeder",
    "components": {"InventoryFeederTriggerArea": {"_inventory": ".", "_timer": "."}}})");
  WriteAsset("Sawing", R"({"type": "TransformerRuleset",
    "Inputs": [{"ItemDefinition": "Wood", "Count": 2}, {"ItemDefinition": "Stone", "Count": 1}],
    "Outputs": [{"ItemDefinition": "Plank", "Count": 3}]})");
  // A batch turns 2 Wood and 1 Stone into 3 Plank in 1 second. The Timer on Queue paces the
  // collecting and the Mill's own paces the transformation. In takes Wood and Plank from visitors
  // but not Stone, so tests stock Stone there directly. With one row and one column, queued items
  // pile straight up, 1 unit apart.
  WriteAsset("Mill", R"({
    "components": {"Timer": {"_duration": 1}, "Transformer": {
      "_definition": {"type": "TransformerDefinition", "Ruleset": "Sawing", "JumpDuration": 0.3},
      "_inputInventory": "In", "_outputInventory": "Out", "_transformationPoint": ".",
      "_transformationTimer": ".", "_collectingForTransformationTimer": "Queue",
      "_transformationQueue": "Queue", "_usePreTransformationQueue": true,
      "_transformationQueueLayout": {"RowCount": 1, "ColumnCount": 1, "HeightOffset": 1}}},
    "children": [{"template": "Collector", "name": "In", "position": [-2, 0, 0]},
                 {"template": "Feeder", "name": "Out", "position": [2, 0, 0]},
                 {"name": "Queue", "components": {"Timer": {}}}]})");
}

void KitTest::WriteTrade() {
  WriteAsset("Amount", R"({"components": {"Label": {}}})");
  WriteAsset("Amounts", R"({"type": "FloatingTextResourceAnimator", "FloatingDuration": 1,
    "TextPool": {"type": "TextPool", "Behaviour": "Amount"}, "TextFloatingRandomRange": [0, 2]})");
  WriteAsset("FlyingCoin", R"({"components": {"Image": {}, "AnimatedResourceEntity": {}}})");
  WriteAsset("Coins", R"({"type": "FloatingImageResourceAnimator", "_resource": "Money",
    "_visualizationDuration": 1, "animatedResourceEntityPool":
      {"type": "AnimatedResourceEntityPool", "MaxSize": 5, "Behaviour": "FlyingCoin"}})");
  // Purse and Market meet through the Coins asset; neither node refers to the other.
  WriteAsset("HUD", R"({"components": {"Canvas": {}}, "children": [
    {"name": "Purse", "components": {"Rect": {"anchors": [1, 1], "position": -40}, "Image": {},
      "ResourceTargetImage": {"floatingImageResourceAnimator": "Coins",
                              "_resourceImageScalable": "."}}},
    {"name": "Money", "components": {"Label": {},
      "IntVariableMonitor": {"_monitorVariable": "Money", "_monitorText": "."}}}]})");
  // The inherited collector takes Wood as well, but the seller lists just Plank. Till has a Timer
  // of its own, as the inherited one already paces the collecting. With a SellValue of 25, four
  // planks are worth 100, the price in Shop.
  WriteAsset("Market", R"({"template": "Collector", "name": "Market", "components": {
      "SellerFloatingImage": {"_inventory": ".", "_timer": "Till", "_sellingPoint": "Till",
        "_definition": {"type": "SellerFloatingImageDefinition", "JumpDuration": 0.5,
          "FloatingImageResourceAnimator": "Coins", "SellableItemDefinitions": ["Plank"]}}},
    "children": [{"name": "Till", "components": {"Timer": {}}}]})");
  // Sold starts inactive and the _buyCompleted event switches it on, so its state shows whether a
  // purchase went through.
  WriteAsset("Shop", R"({"children": [{"name": "Sold", "active": false}], "components": {
    "GatheringToolSeller": {"_money": "Money", "_price": 100, "_toolList": "Tools",
      "_gatheringToolDefinition": "Saw", "_floatingTextResourceAnimator": "Amounts",
      "_buyCompleted": [{"target": "Sold", "method": "SetActive", "value": true}]}}})");
  // The text of Price repeats _requiredResourceAmount, so the two have to change together.
  WriteAsset("Spot", R"({"children": [{"name": "Price", "components": {"Label": {"text": "100"}}},
                                      {"name": "Bar", "components": {"Image": {"fill": 0}}}],
    "components": {"BoxCollider": {"isTrigger": true, "size": 2}, "Unlocker": {
      "_requiredResource": "Coin", "_requiredResourceAmount": 100, "_spendingDuration": 4,
      "_spendingSpeedCurve": "Linear", "_resourceCountText": "Price", "_progressBar": "Bar",
      "_jumpPoint": ".", "_jumpDuration": 0.3}}})");
}

}  // namespace test
