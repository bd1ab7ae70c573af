/*
 * Checks how a level is built from tiles and groups when the player enters the Cave trigger, and
 * how the two portals take it down again. Apart from End, the group assets are named after their
 * difficulty, so node names in the scene tell what the generator chose. A test calls Enter first,
 * because Groups and IsLevelGone read the scene that it starts.
 */
#include "kit/levelgen/level_generator.h"
#include "kit_test.h"

namespace test {
namespace {

using LevelGeneration::Group;
using LevelGeneration::Tile;

// Start at (20, 0, 0) plus the _backPortalSpawnPoint of (0, 0, -5), both set in Enter.
const Vec3 kBackPortal{20, 0, -5};

class LevelGeneratorTest : public KitTest {
 protected:
  LevelGeneratorTest() {
    for (const char* name : {"0", "1", "2", "3", "End"}) {
      WriteAsset(name, R"({"components": {"Group": {}}})");
    }
    WriteAsset("Portal", R"({"components": {"BoxCollider": {"isTrigger": true}, "Portal": {}}})");
    // A tile is 10 long with its centre at 5; the positions in the portal test follow from this.
    WriteAsset("Tile", R"({"components": {"Tile": {"_spawnRange": [2, 1], "_centerPoint": "Centre",
        "_endPoint": "Edge", "_heightOffsetForGroup": 0.5}},
      "children": [{"name": "Centre", "position": [0, 0, 5]},
                   {"name": "Edge", "position": [0, 0, 10]}]})");
    WriteAsset("Woods", R"({"type": "LevelGeneratorDefinition", "_tile": "Tile",
      "_spawnableGroups": [{"Group": ["0"]}, {"Group": ["1"]}, {"Group": ["2"]}, {"Group": ["3"]}],
      "levelEndGroup": {"Group": ["End"]}})");
    // Has no levelEndGroup, unlike Woods.
    WriteAsset("Barren", R"({"type": "LevelGeneratorDefinition", "_tile": "Tile",
      "_spawnableGroups": [{"Group": ["0"]}]})");
  }

  void Enter(int level, int budget, int length) {
    Play(host::Format(R"({"template": "Player"}, {"name": "Start", "position": [20, 0, 0]},
      {"name": "Cave", "position": [-5, 0, 0], "components": {"BoxCollider": {"isTrigger": true},
        "LevelGenerationTrigger": {"_level": {}, "_difficulty": {}, "_tileLength": {},
          "_levelStartingPoint": "Start", "_backPortalSpawnPoint": [0, 0, -5], "_levelGenerator":
            {"type": "LevelGenerator", "_data": ["Woods", "Barren"], "_townPortal": "Portal"}}}})",
                      level, budget, length));
    Put("Player", {-5, 0, 0});
  }

  static Lines Groups() {
    Lines names;
    for (const auto& group : host::SceneRoot().FindAllInChildren<Group>()) {
      names.push_back(group->GetNode().Name());
    }
    return names;
  }

  // Cave is inactive while a level stands, so it must be active again as well.
  static bool IsLevelGone() {
    return NodeAt("Cave").IsActive() && host::FindInScene<Tile>() == nullptr &&
           host::FindInScene<LevelGeneration::Portal>() == nullptr;
  }
};

TEST_F(LevelGeneratorTest, TheHardestGroupsComeOnceTheBudgetCoversAllThatIsLeft) {
  int hardest = 0;
  for (environment.seed = 1; environment.seed <= 8; ++environment.seed) {
    int budget = 10;
    Enter(0, budget, 5);
    const Lines groups = Groups();
    ASSERT_THAT(groups, SizeIs(6));
    for (int tile = 0; tile < 5; ++tile) {
      const int difficulty = std::stoi(groups[tile]);
      // A 3 is due exactly when the budget covers 3 for every tile left. With 10 for five tiles,
      // 10 < 15 rules it out at first; after two zeros, 10 >= 9 demands it.
      EXPECT_EQ(difficulty == 3, budget >= 3 * (5 - tile));
      hardest += difficulty == 3 ? 1 : 0;
      budget -= difficulty;
    }
    Quit();
  }
  // Without a single 3, the comparison above could have held with both sides false throughout.
  EXPECT_GT(hardest, 0);
}

TEST_F(LevelGeneratorTest, TheEndPortalLeadsHomeAndTheBackPortalOnlyClosesTheLevel) {
  Enter(0, 6, 2);
  EXPECT_THAT(Groups(), ElementsAre("3", "3", "End"));
  EXPECT_THAT(host::SceneRoot().FindAllInChildren<Tile>(), SizeIs(5));
  EXPECT_FALSE(NodeAt("Cave").IsActive());
  const Node& first = host::FindInScene<Group>()->GetNode();
  // The first tile carries no group, so the first group stands around 10 + 5 = 15, raised by 0.5
  // and spread by _spawnRange. The fifth tile has its centre at 45, where the player meets the end
  // portal.
  EXPECT_TRUE(host::Bounds::Around({20, 0.5F, 15}, {2, 0.001F, 1}).Contains(first.Position()));
  EXPECT_TRUE(Near(first.Forward(), -host::kForward));

  Put("Player", {20, 0, 45});
  EXPECT_TRUE(IsLevelGone());
  EXPECT_TRUE(Near(NodeAt("Player").Position(), host::kZero));

  Put("Player", {-5, 0, 0});
  EXPECT_FALSE(IsLevelGone());
  Put("Player", kBackPortal);
  EXPECT_TRUE(IsLevelGone());
  EXPECT_TRUE(Near(NodeAt("Player").Position(), kBackPortal));
}

TEST_F(LevelGeneratorTest, BadDataIsReportedOnceAndLeavesNoHalfLevel) {
  // Level 1 is Barren; level 2 is past the end of the two entries in _data.
  for (const auto& [level, error] : {std::pair{1, "Barren has an empty list"}, {2, "no level 2"}}) {
    Enter(level, 0, 2);
    // The player stays in the trigger meanwhile, so an error repeated per frame would be caught.
    RunFor(0.5F);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cave"), HasSubstr(error))));
    EXPECT_TRUE(IsLevelGone());
    Quit();
  }
}

}  // namespace
}  // namespace test
