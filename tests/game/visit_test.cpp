/*
 * Prepares levels in which a place takes over the screen and reads what they show. The constructor
 * only writes templates; their nodes appear once Arrive has put the panels among the widgets,
 * pointed the HUD at them and played the level. Prompt and RowText then turn what is on show into
 * strings to compare. ExpectAllAsItWas ends a visit by checking camera, HUD and player.
 */
#include "visit_test.h"

namespace test {

VisitTest::VisitTest() {
  WriteAsset("View", R"({"active": false, "components": {"VirtualCamera": {}}})");
  WriteAsset("UpgradeRow", R"({"components": {"Rect": {"size": [300, 90]}}, "children": [
    {"name": "Title", "components": {"Label": {}}}, {"name": "Detail", "components": {"Label": {}}},
    {"name": "Caption", "components": {"Label": {}}}, {"name": "Price", "components": {"Label": {}}},
    {"template": "Button", "name": "Buy"}]})");
  // The names are paths from the row itself, so they have to match the children that UpgradeRow
  // brings in.
  WriteAsset("FarmerRow", R"({"template": "UpgradeRow", "components": {"FarmerUpgrade": {
    "titleText": "Title", "capacityText": "Detail", "upgradeText": "Caption", "priceText": "Price",
    "upgradeButton": "Buy", "cropIcon": "Buy/Icon", "hireColor": "#0000FF", "upgradeColor": "#00FF00"}}})");
  WriteAsset("SiloPanel", R"({
    "components": {"Column": {}, "SiloUpgrade": {
      "titleText": "Silo/Title", "capacityText": "Silo/Detail", "priceText": "Silo/Price",
      "upgradeButton": "Silo/Buy", "farmerUpgradePrefab": "FarmerRow"}},
    "children": [{"template": "UpgradeRow", "name": "Silo"}]})");

  // Parked off the screen, from where it has to bring itself in.
  WriteAsset("BarnPanel", R"({
    "components": {"Rect": {"position": [5000, 20]}, "Column": {}, "AnimalUpgrade": {
      "titleTexts": ["Hens/Title", "Cows/Title", "Sheep/Title"],
      "rateTexts": ["Hens/Detail", "Cows/Detail", "Sheep/Detail"],
      "priceTexts": ["Hens/Price", "Cows/Price", "Sheep/Price"],
      "upgradeButtons": ["Hens/Buy", "Cows/Buy", "Sheep/Buy"]}},
    "children": [{"template": "UpgradeRow", "name": "Hens"}, {"template": "UpgradeRow", "name": "Cows"},
                 {"template": "UpgradeRow", "name": "Sheep"}]})");
}

void VisitTest::Arrive(Level level) {
  // These three fields are overwritten, so whatever a test has put into them is lost. The level
  // came by value, and the caller's own stays as it was.
  level.hud = R"("siloUpgrade": "Canvas/SiloPanel", "animalUpgrade": "Canvas/BarnPanel")";
  level.widgets = R"({"template": "SiloPanel"}, {"template": "BarnPanel"})";
  level.nodes = R"({"template": "View", "name": "Overhead", "active": true,
                    "position": [0, 20, -20], "rotation": [45, 0, 0]})";
  Play(level);
  AwaitFade();
}

std::string VisitTest::Prompt() {
  return Widget("ProgressBar").IsActive() ? TextsOf(Widget("ProgressBar")).at(0) : "";
}

std::string VisitTest::RowText(Node& row) {
  std::string text;
  for (const std::string& part : TextsOf(row)) {
    if (!part.empty()) text += (text.empty() ? "" : " | ") + part;
  }
  // The row must hold a button. Empty texts were skipped above, so "Hens", "", "", "50" with a
  // button that can be pressed gives "Hens | 50!".
  return row.FindInChildren<host::Button>()->IsInteractable() ? text + "!" : text;
}

void VisitTest::ExpectAllAsItWas() {
  Release();
  RunFor(1.1F);
  EXPECT_TRUE(Near(NodeAt("Camera").Position(), NodeAt("Overhead").Position()));
  for (const char* shown : {"Coins", "Items", "Map", "Joystick"}) {
    EXPECT_TRUE(Widget(shown).IsActive()) << shown;
  }
  for (const char* hidden : {"ProgressBar", "Activity", "SiloPanel", "BarnPanel", "SiloInfo"}) {
    EXPECT_FALSE(Widget(hidden).IsActive()) << hidden;
  }

  const auto& body = At<host::SkinnedRenderer>("Player/Body");
  EXPECT_EQ(body.Tint().a, 1);
  EXPECT_EQ(body.Materials().at(0)->Name(), "Skin");
  EXPECT_TRUE(NodeAt("Player/Hat").IsActive());
  EXPECT_FALSE(At<host::Animator>("Player").GetBool("IsShaking"));
  EXPECT_FALSE(Player().IsCollectingProduct);
  // Half the position and one back: from (4, 0, 2) the goal is (2, 0, 0). This moves the player,
  // so it comes after the other checks.
  EXPECT_TRUE(WalkTo(Player().GetNode().Position() * 0.5F + Vec3(0, 0, -1), 2));
}

}  // namespace test
