/*
 * Writes the JSON templates, sprites, sounds and mesh file of the small game that the tests play.
 * The assets find each other by name: an item names its icon and drop, `Island` builds on `Wall`,
 * the info widgets on `Line` and the tool effects on `Splash`. A name changed in one method must
 * therefore change in the others and in the tests that look nodes up. An empty object in a format
 * string is spelled `{ }`, because `{}` takes the next argument.
 */
#include "game_test.h"
#include "support/test_model.h"

namespace test {

void GameTest::WriteItem(const std::string& id, int price, bool crop) {
  WriteSprite(id + ".png");
  WriteAsset("drops/" + id, "{}");
  // For a crop, the text put in place of `{0}` carries two more fields after the type, so one
  // format string serves both kinds of item.
  const std::string type =
      crop ? R"("CropData", "sproutPrefab": "Sprout", "plantPrefab": "Plant")" : R"("ItemData")";
  WriteAsset("Items/" + id, host::Format(R"({"type": {0}, "itemId": "{1}", "price": {2},
                                             "icon": "{1}.png", "drop": "drops/{1}"})",
                                         type, id, price));
}

void GameTest::WriteItems() {
  WriteAsset("Sprout", "{}");
  WriteAsset("Plant", R"({"children": [{"name": "Crop"}, {"name": "Crop"}]})");
  WriteItem("Coin", 1);
  WriteItem("Tomato", 5, /*crop=*/true);
  WriteItem("Apple", 1200);
  WriteItem("Goldfish", 20);
  WriteItem("Sunfish", 30);
}

void GameTest::WriteWorld() {
  TestModel tiles;
  // Does two jobs at once: adds `count` one-triangle meshes to `tiles`, and returns their quoted
  // references, parted by commas but without brackets. The first for "Road" is "tiles.glb#Road0".
  const auto meshes = [&](const std::string& prefix, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
      const std::string name = prefix + std::to_string(i);
      tiles.meshes.push_back({name, {host::kZero, host::kForward, host::kRight}, {0, 1, 2}});
      list += (i == 0 ? "\"tiles.glb#" : ", \"tiles.glb#") + name + "\"";
    }
    return list;
  };
  // C++ leaves open which of the two `meshes` calls runs first. That changes only the order within
  // the model, as each mesh is referred to by name.
  WriteAsset("World", host::Format(R"({"components": {"NavSurface": { }, "IslandManager": {
    "purchaserPrefab": "Purchaser", "themeSong": "Theme.wav",
    "islandMeshes": [{}], "roadMeshes": [{}]}}})",
                                   meshes("Ground", 48), meshes("Road", 16)));
  // Has to follow the `meshes` calls, which fill `tiles`: written earlier, the model would lack
  // its 64 meshes.
  WriteAsset("tiles.glb", Glb(tiles));

  // Stands on an island's north edge, 4 units from the centre. At 0.2 thick, its inner face is at
  // 3.9.
  WriteAsset("Wall",
             R"({"components": {"BoxCollider": {"size": [8, 2, 0.2], "center": [0, 1, 4]}}})");
  // The box reaches from y = -1 to y = 0, which puts the ground at height 0, and its 8 by 8 units
  // match the spacing of islands in `NodeOf`. The walls are one template turned about the island's
  // centre: 90 degrees carry it from z = 4 to x = 4, the east side.
  WriteAsset("Island", R"({
    "components": {
      "MeshRenderer": {}, "BoxCollider": {"size": [8, 1, 8], "center": [0, -0.5, 0]},
      "Island": {"roadMesh": "Road", "cardinalColliders": ["NorthWall", "WestWall", "EastWall", "SouthWall"]}},
    "children": [
      {"name": "Road", "components": {"MeshRenderer": {}}},
      {"template": "Wall", "name": "NorthWall"}, {"template": "Wall", "name": "WestWall", "rotation": 270},
      {"template": "Wall", "name": "EastWall", "rotation": 90},
      {"template": "Wall", "name": "SouthWall", "rotation": 180}]})");

  // Reached from within about a unit and a half of the island's edge.
  WriteAsset("Purchaser", R"({
    "components": {"SphereCollider": {"radius": 5, "isTrigger": true},
                   "Purchaser": {"priceText": "Price", "waterSplashPrefab": "Splash"}},
    "children": [{"name": "Price", "components": {"Label": {}}}]})");
  // Serves the purchaser's water as well as the player's three tool effects, so a change here
  // reaches both.
  WriteAsset("Splash", R"({"components": {"ParticleSystem": {}}})");

  WriteAsset("Soil", R"({"components": {
    "MeshRenderer": {}, "BoxCollider": {"size": [1, 0.2, 1], "isTrigger": true}, "Soil": {}}})");

  // Four cells, all within reach of a worker at (0, 0, 1) who faces north.
  WriteAsset("Farm", R"({"position": [-1, 0, 1], "components": {
    "Farm": {"length": 2, "width": 2, "soilPrefab": "Soil", "cropData": "Items/Tomato"}}})");

  // About 4.2 units from the origin, so a player who starts there is outside the radius of 0.6.
  // The keeper has no position of its own and shares the stall's spot, so one place reaches both
  // triggers.
  WriteAsset("Stall", R"({"position": [-3, 0, -3],
    "components": {"SphereCollider": {"radius": 0.6, "isTrigger": true},
      "Stall": {"merchant": "Keeper",
                "acceptedItems": ["Items/Tomato", "Items/Apple", "Items/Goldfish"]}},
    "children": [{"name": "Keeper",
      "components": {"SphereCollider": {"radius": 0.6, "isTrigger": true}, "Merchant": {}}}]})");
}

void GameTest::WritePlayer() {
  // `FarmState` starts at -1, which keeps the second layer in `Rest`; 0, 1 and 2 lead to `Sow`,
  // `Water` and `Reap`. Event times are parts of a clip's length, as 0.8 would lie past the end of
  // a clip of 0.5 s: `OnPlant` comes 0.4 s into `Sow`.
  WriteAsset("WorkerGraph", R"({"type": "AnimationGraph",
    "parameters": {"IsMoving": "Bool", "Speed": ["Float", 1], "FarmState": ["Int", -1],
                   "FishingIndex": "Int", "IsShaking": "Bool"},
    "layers": [
      {"states": {"Idle": {"length": 1}, "Walk": {"length": 0.5, "events": {"OnStep": [0.5]}}},
       "transitions": [{"to": "Walk", "when": "IsMoving"}, {"to": "Idle", "when": "!IsMoving"}]},
      {"weight": 0,
       "states": {"Rest": {"length": 1}, "Water": {"length": 1},
                  "Sow": {"length": 0.5, "events": {"OnPlant": [0.8]}},
                  "Reap": {"length": 0.5, "events": {"OnHarvest": [0.8]}}},
       "transitions": [
         {"to": "Rest", "when": "FarmState < 0"}, {"to": "Sow", "when": "FarmState == 0"},
         {"to": "Water", "when": "FarmState == 1"}, {"to": "Reap", "when": "FarmState == 2"}]}]})");
  WriteAsset("Skin", R"({"type": "Material"})");
  WriteAsset("Ghost", R"({"type": "Material", "blends": true})");
  // The capsule is 1.6 high about a centre at 0.8, so the player's origin is at the feet. "Seeds",
  // "Can" and "Scythe" each name one child that is both the farm tool and its particle effect.
  WriteAsset("Player", R"({"tag": "Player",
    "components": {
      "CharacterController": {"radius": 0.4, "height": 1.6, "center": [0, 0.8, 0]},
      "Animator": {"graph": "WorkerGraph"}, "AudioSource": {}, "Inventory": {},
      "PlayerController": {
        "islandFootsteps": ["Step.wav"], "farmTools": ["Seeds", "Can", "Scythe"],
        "fishingRod": "Rod", "transparentMaterial": "Ghost", "ExtraBodyParts": ["Hat"],
        "seedsParticle": "Seeds", "waterParticle": "Can", "leavesParticle": "Scythe",
        "seedSound": "Seed.wav", "waterSound": "Water.wav", "scytheSound": "Scythe.wav"}},
    "children": [
      {"name": "Body", "components": {"SkinnedRenderer": {"materials": ["Skin"]}}},
      {"name": "Hat"}, {"name": "Rod", "active": false},
      {"template": "Splash", "name": "Seeds", "active": false},
      {"template": "Splash", "name": "Can", "active": false},
      {"template": "Splash", "name": "Scythe", "active": false}]})");
}

void GameTest::WriteHud() {
  for (const char* icon : {"Sow.png", "Pour.png", "Reap.png"}) WriteSprite(icon);
  // The images let the pointer through, so that a readout lying over a button or the joystick does
  // not swallow the touch.
  WriteAsset("Line", R"({"components": {"Rect": {}}, "children": [
    {"name": "Icon", "components": {"Image": {"blocksPointer": false}}},
    {"name": "Fill", "components": {"Image": {"blocksPointer": false, "fill": 0}}},
    {"name": "Text", "components": {"Label": {}}}]})");
  // Derives a widget from `Line`. `type` names both the asset and its component, and `fields` ties
  // that component to the children of `Line` by their names.
  const auto line = [this](const std::string& type, std::string_view fields) {
    WriteAsset(type,
               host::Format(R"({"template": "Line", "components": {"{}": { {} }}})", type, fields));
  };
  line("ItemInfo", R"("icon": "Icon", "amount": "Text")");
  line("ItemPriceInfo", R"("iconImage": "Icon", "priceText": "Text")");
  line("CropInfo", R"("iconImage": "Icon", "countFill": "Fill", "countText": "Text")");
  line("ProductInfo", R"("iconImage": "Icon")");
  line("FullMessage", "");
  line("ProgressBar", "");
  // The gradient runs from black to white, so each colour channel equals the tension: 0.25 gives a
  // red of 0.25, as `HudTest` checks.
  line("LineTension",
       R"("tensionImage": "Icon", "tensionGradient": [[0, "#000000"], [1, "#FFFFFF"]])");
  WriteAsset("MerchantInfo", R"({"components": {"Rect": {},
    "MerchantInfo": {"itemPriceInfoPrefab": "ItemPriceInfo", "itemsParent": "."}}})");
  WriteAsset("Button", R"({"components": {"Rect": {"size": 80}, "Image": {}, "Button": {}},
    "children": [{"name": "Icon", "components": {"Image": {}}}]})");

  // Later children of the canvas lie above earlier ones. The joystick spans the screen and so
  // comes before the buttons, which would otherwise get no taps; the fader comes last to cover the
  // controls.
  WriteAsset("HUD", R"({
    "components": {"UIManager": {
      "joystick": "Canvas/Joystick", "activityButton": "Canvas/Activity",
      "progressBar": "Canvas/ProgressBar", "lineTension": "Canvas/LineTension",
      "minimapButton": "Canvas/Map", "screenFader": "Canvas/Fader",
      "huds": ["Canvas/Coins", "Canvas/Items", "Canvas/Map"],
      "itemInfoPrefab": "ItemInfo", "itemInfoContainer": "Canvas/Items",
      "farmingButton": "Canvas/Farming", "farmingIcons": ["Sow.png", "Pour.png", "Reap.png"],
      "siloInfo": "Canvas/SiloInfo", "fullMessagePrefab": "FullMessage",
      "productInfoPrefab": "ProductInfo", "merchantInfoPrefab": "MerchantInfo"}},
    "children": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Joystick",
       "components": {"Rect": {"anchors": [0, 0, 1, 1]},
                      "Joystick": {"base": "Base", "knob": "Base/Knob"}},
       "children": [{"name": "Base", "components": {"Rect": {"anchors": [0.2, 0.2]}},
                     "children": [{"name": "Knob", "components": {"Rect": {}}}]}]},
      {"name": "Coins", "components": {"Label": {}, "CoinDisplay": {}}},
      {"name": "Items", "components": {"Column": {}}},
      {"template": "Button", "name": "Map", "components": {"Rect": {"anchors": [0.9, 0.9]}}},
      {"template": "Button", "name": "Farming", "active": false,
       "components": {"Rect": {"anchors": [0.9, 0.1]}}},
      {"template": "Button", "name": "Activity", "active": false,
       "components": {"Rect": {"anchors": [0.9, 0.3]}}},
      {"template": "ProgressBar"}, {"template": "LineTension"},
      {"name": "SiloInfo", "components": {"Column": {}, "SiloInfo": {"cropInfoPrefab": "CropInfo"}}},
      {"name": "Fader", "active": false,
       "components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {}}}]}]})");
}

// The first group is listed by id in `SFXList`. The second is only written as files, because
// `World` and `Player` name those themselves.
void GameTest::WriteAudio() {
  std::string effects;
  for (const std::string id : {"Pop", "Coin", "Cash", "UI_Accept", "UI_Decline", "UI_Select"}) {
    WriteSound(id + ".wav");
    if (!effects.empty()) effects += ",";
    effects += host::Format(R"({"id": "{0}", "clip": "{0}.wav"})", id);
  }
  for (const std::string name : {"Theme", "Step", "Seed", "Water", "Scythe"}) {
    WriteSound(name + ".wav");
  }
  WriteAsset("Audio", host::Format(R"({
    "components": {"AudioManager": {"BGMPlayer": "Music", "SFXPlayer": "Effects", "SFXList": [{}]}},
    "children": [{"name": "Music", "components": {"AudioSource": {"volume": 0.5}}},
                 {"name": "Effects", "components": {"AudioSource": { }}}]})",
                                   effects));
}

}  // namespace test
