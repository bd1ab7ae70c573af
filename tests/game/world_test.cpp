/*
 * Tests the island world: its prices, the choice of ground and road tiles, walls, unlocking, props
 * and landings. Most tests lay out a few islands on a grid with cells of eight units, change one
 * through Activate or its fields, let time run and compare what the world then holds. An unlock
 * takes about a second, so many checks come in pairs, one shortly before a moment and one shortly
 * after. The helpers turn meshes and offers into strings, which lets one assertion cover a whole
 * state.
 */
#include "game/economy/prices.h"
#include "game/world/extensions.h"
#include "game/world/scenery.h"
#include "game_test.h"

namespace test {
namespace {

class WorldTest : public GameTest {
 protected:
  static Island& IslandAt(const std::string& name) { return At<Island>("World/" + name); }

  static std::string MeshOn(const std::string& path) {
    const auto mesh = At<host::MeshRenderer>("World/" + path).GetMesh();
    return mesh ? mesh->Name() : "";
  }

  // One line for each island on sale, such as "(8, 0, 0) 110": where it is offered, then its
  // price. The order is that of the purchasers, and the tests rely on it.
  static Lines Offers() {
    Lines offers;
    for (const auto& record : World().Purchasers()) {
      offers.push_back(host::Format("{} {}", record->Position(), record->Price));
    }
    return offers;
  }
};

struct FishProp final : host::Component, IProp {
  // The return type is spelt out because the method takes the type's name within the class. In the
  // body the plain name still works, as a lookup before "::" passes over functions.
  Halvenmoor::Orvallo::Location Location() const override { return Location::Fish; }
  // Finishes at once, so an island that waits for its props is not held up by this one.
  void Animate(bool /*instant*/, Action onFinished) override { onFinished(); }
};

std::vector<int> Curve(int (*price)(int, float, int), int base, float factor, int count) {
  std::vector<int> prices;
  for (int step = 0; step < count; ++step) prices.push_back(price(base, factor, step));
  return prices;
}

TEST(Prices, ComeOutExactlyAndStopAtTheLimit) {
  // Each price comes from the base and not from the rounded price before it. Step 3 is 100 * 1.331
  // = 133.1, which goes to the nearest five, 135; going on from 120 would give 132 and so 130.
  EXPECT_THAT(Curve(RoundedPrice, 100, 1.1F, 11),
              ElementsAre(100, 110, 120, 135, 145, 160, 175, 195, 215, 235, 260));
  EXPECT_THAT(Curve(RoundedPrice, 1500, 1.1F, 10),
              ElementsAre(1500, 1650, 1815, 1995, 2195, 2415, 2655, 2925, 3215, 3535));
  // The same curve cut to whole numbers: step 3 is 1996.5 and gives 1996, where the rounded one
  // gives 1995.
  EXPECT_THAT(Curve(TruncatedPrice, 1500, 1.1F, 19),
              ElementsAre(1500, 1650, 1815, 1996, 2196, 2415, 2657, 2923, 3215, 3536, 3890, 4279,
                          4707, 5178, 5696, 6265, 6892, 7581, 8339));
  EXPECT_THAT(Curve(TruncatedPrice, 1200, 1.2F, 10),
              ElementsAre(1200, 1440, 1728, 2073, 2488, 2985, 3583, 4299, 5159, 6191));
  // After 200 steps the price would be about 19 billion, far beyond an int, so it has to be
  // limited before it is converted.
  for (const int steps : {200, 1000, INT_MAX}) EXPECT_EQ(RoundedPrice(100, 1.1F, steps), INT_MAX);
}

TEST_F(WorldTest, NumbersAreAbbreviatedInThePlayersCulture) {
  environment.culture.decimalSeparator = ",";
  StartWith();
  // The unit is chosen before rounding, so 999,999 is 999.999 thousands and comes out as "1000k",
  // not "1m". Two decimals are kept at most and zeros at the end are dropped. Negative numbers are
  // not shortened.
  const std::pair<int, const char*> cases[] = {
      {999, "999"},       {1000, "1k"},      {1234, "1,23k"},    {1500, "1,5k"},
      {999'999, "1000k"}, {1'000'000, "1m"}, {INT_MAX, "2,15b"}, {-5000, "-5000"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(NumericExtensions::ToAbbreviatedString(number), text);
  }
}

TEST_F(WorldTest, EveryRingOfNeighboursHasItsTile) {
  // The names are bit numbers, counted row by row from the north-west and leaving out the middle:
  // 1 is north, 3 west, 4 east and 6 south.
  Play({.islands = {{"0", -1, 1},
                    {"1", 0, 1},
                    {"2", 1, 1},
                    {"3", -1, 0},
                    {"4", 1, 0},
                    {"5", -1, -1},
                    {"6", 0, -1},
                    {"7", 1, -1},
                    {"Home"}}});
  // All eight neighbours are unlocked, which is mask 255, the 46th in the list below.
  EXPECT_EQ(MeshOn("Home"), "Ground46");
  const auto tileFor = [](int mask) {
    for (int i = 0; i < 8; ++i) IslandAt(std::to_string(i)).IsUnlocked = (mask >> i & 1) != 0;
    return World().GetIslandTileIndex({0, 0, 0});
  };
  int expected = 0;
  // The order is the point here, as a mask's place in the list, counted from one, is its tile's
  // index. A corner appears only together with both sides next to it: 11 is north-west with north
  // and west, while 1 or 3 is not listed. No neighbours at all comes last, as 47.
  for (const int mask :
       {2,   8,   10,  11,  16,  18,  22,  24,  26,  27,  30,  31,  64,  66,  72,  74,
        75,  80,  82,  86,  88,  90,  91,  94,  95,  104, 106, 107, 120, 122, 123, 126,
        127, 208, 210, 214, 216, 218, 219, 222, 223, 248, 250, 251, 254, 255, 0}) {
    EXPECT_EQ(tileFor(mask), ++expected) << mask;
  }
  EXPECT_EQ(tileFor(1 | 4 | 32 | 128), 47) << "corners alone count for nothing";
}

TEST_F(WorldTest, BridgesRoadsAndTurnedWallsFollowTheNeighbours) {
  const std::string road = R"("HasRoad": true)";
  Play({.islands = {{.name = "Home", .fields = road, .yaw = 90},
                    {.name = "Bridge", .north = 1, .fields = road + R"(, "IsBridge": true)"},
                    {.name = "East", .east = 1, .fields = road},
                    {.name = "Locked", .east = -1, .unlocked = false, .fields = road},
                    {"Far", 5}}});
  // Tile 5 belongs to mask 16, the east alone. The bridge to the north is unlocked but does not
  // count as ground, and the island to the west is still locked.
  EXPECT_EQ(MeshOn("Home"), "Ground5");
  EXPECT_EQ(MeshOn("Home/Road"), "Road5");
  EXPECT_EQ(MeshOn("Bridge"), "Ground0");
  EXPECT_EQ(MeshOn("Bridge/Road"), "");
  EXPECT_FALSE(NodeAt("World/Far/Road").IsActive());
  // With a set of planned islands only those are looked at: the locked one in the west counts, and
  // the unlocked one in the east does not.
  const IslandManager::Islands planned{IslandAt("Locked")};
  EXPECT_THAT(World().CheckRoads({0, 0, 0}, &planned), ElementsAre(false, true, false, false));

  Lines open;
  for (const std::string wall : {"North", "West", "East", "South"}) {
    if (!At<host::BoxCollider>("World/Home/" + wall + "Wall").IsEnabled()) open.push_back(wall);
  }
  // The walls turn with the island. At a yaw of 90 the north wall stands in the east and the west
  // wall in the north, which are the two sides with an unlocked neighbour.
  EXPECT_THAT(open, ElementsAre("North", "West"));

  // For north, west, east and south in turn, the index of the wall that has come to stand there.
  // Angles halfway between quarter turns go to the even one: 45 to none, 135 to two, 315 to four.
  const std::pair<float, Sides<int>> turns[] = {
      {45, {0, 1, 2, 3}}, {135, {3, 2, 1, 0}}, {270, {2, 0, 3, 1}}, {315, {0, 1, 2, 3}}};
  for (const auto& [yaw, walls] : turns) {
    NodeAt("World/Far").SetRotation(host::Euler(0, yaw, 0));
    EXPECT_EQ(IslandAt("Far").GetRotatedIndices(), walls) << yaw;
  }
  NodeAt("World/Far").SetPosition({3.5F, 0, -2.5F});
  // Halves go to the even number here too, so 3.5 becomes 4 and -2.5 becomes -2.
  EXPECT_EQ(IslandAt("Far").GetPosition(), Vec3Int(4, 0, -2));

  // An island reaches four units from its middle, and the border at -4 still belongs to Home. A
  // locked island is found as well, and height counts, so 4.1 up there is none.
  EXPECT_EQ(World().GetCurrentIsland({-4, 0, 0}), IslandAt("Home"));
  EXPECT_EQ(World().GetCurrentIsland({-5, 0, 0}), IslandAt("Locked"));
  EXPECT_FALSE(World().GetCurrentIsland({0, 4.1F, 0}));
  EXPECT_FALSE(World().IsIslandUnlocked(-1) || World().IsIslandUnlocked(5));
  // The choice is random, so a single draw could miss the bridge by luck.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(World().GetRandomIsland().IsBridge);
}

TEST_F(WorldTest, AnUnlockOffersTheIslandsBesideAndBehindIt) {
  Play({.islands = {{"Home"},
                    {"East", 1, 0, false},
                    {"Corner", 1, 1, false},
                    {"West", -1, 0, false, "", R"("constraint": "East")"}}});
  // Corner touches no unlocked island, and West waits for East, its constraint, although it lies
  // right beside Home.
  EXPECT_THAT(Offers(), ElementsAre("(8, 0, 0) 110"));
  EXPECT_FALSE(NodeAt("World/East").IsActive());
  RunFor(0.9F);
  EXPECT_FALSE(World().HasNavMesh());
  RunFor(0.2F);
  EXPECT_TRUE(World().HasNavMesh());

  IslandAt("East").Activate();
  // The event is sent at once, but the island counts as unlocked only about a second later.
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(unlock_island id="1" level=1 value=110)"));
  RunFor(0.9F);
  EXPECT_FALSE(World().IsIslandUnlocked(1));
  RunFor(0.2F);
  EXPECT_THAT(World().UnlockedIslands(), SizeIs(2));
  // Both new offers come from one update, yet each takes the next price on the curve: 120, then
  // 135.
  EXPECT_THAT(Offers(), ElementsAre("(8, 0, 8) 120", "(-8, 0, 0) 135"));
  // Another update with nothing changed must not offer the same islands twice.
  World().UpdateIslands();
  EXPECT_THAT(Offers(), SizeIs(2));
}

TEST_F(WorldTest, TwoIslandsPaidWithinASecondBothAppear) {
  Play({.islands = {{"Home"}, {"East", 1, 0, false}, {"West", -1, 0, false}}});
  IslandAt("East").Activate();
  // West starts while East is halfway, so East's completion falls in the middle of West's second
  // and must not cut it short.
  RunFor(0.5F);
  IslandAt("West").Activate();
  RunFor(1.1F);
  EXPECT_TRUE(NodeAt("World/West").IsActive());
  EXPECT_TRUE(Near(NodeAt("World/West").Position(), {-8, 0, 0}));
  EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(WorldTest, PropsAppearWithTheirIslandAndMarkTheMap) {
  types.Add<FishProp>();
  const std::string bush = R"({"name": "Bush", "scale": 2, "components": {"Decoration": {}}})";
  Play({.islands = {
            {.name = "Home", .props = bush + R"(, {"components": {"FishProp": {}}})", .yaw = 90},
            {"East", 1, 0, false, bush + R"(, {"template": "Farm"}, {"template": "Stall"})"}}});
  EXPECT_EQ(NodeAt("World/Home/Bush").LocalScale(), Vec3(2));
  // Props of a locked island wait at scale zero and grow to their own scale, here 2, once it has
  // appeared.
  EXPECT_EQ(NodeAt("World/East/Bush").LocalScale(), Vec3(0));

  int reports = 0;
  IslandAt("East").OnPropsInitialized.Add(World(), [&] { ++reports; });
  IslandAt("East").Activate();
  RunFor(1.1F);
  EXPECT_FALSE(At<Farm>("World/East/Farm").IsReady());
  RunFor(0.8F);
  EXPECT_TRUE(At<Farm>("World/East/Farm").IsReady());
  // The farm is ready by now, but the report waits until the island's props are all done, and then
  // comes once.
  EXPECT_EQ(reports, 0);
  RunFor(0.7F);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(NodeAt("World/East/Bush").LocalScale(), Vec3(2));
  EXPECT_EQ(NodeAt("World/East/Stall/Keeper").WorldScale(), Vec3(1));
  EXPECT_TRUE(Near(NodeAt("World/East/Farm/Soil").Position(), {7.5F, 0.02F, 1.5F}));
  using Mark = IslandManager::PropLocation;
  // The farm and the stall are marked at their island's position, but the fish one cell away from
  // Home, to the south.
  EXPECT_THAT(World().PropLocations(),
              ElementsAre(Mark({0, 0, -8}, Location::Fish), Mark({8, 0, 0}, Location::Farm),
                          Mark({8, 0, 0}, Location::Stall)));
}

TEST_F(WorldTest, OnlyEdgesWithAChoiceAreReplaced) {
  StartWith(R"([
    {"name": "One", "components": {"MeshRenderer": {},
      "TileEdge": {"tileEdgeMeshs": ["tiles.glb#Road0"]}}},
    {"name": "Two", "components": {"MeshRenderer": {},
      "TileEdge": {"tileEdgeMeshs": ["tiles.glb#Road0", "tiles.glb#Road1"]}}}])");
  // Called on one edge, it goes through all of them. With a single mesh there is nothing to
  // choose, so "One" keeps its empty renderer and only "Two" is reported.
  At<TileEdge>("One").RandomAllTile();
  EXPECT_FALSE(At<host::MeshRenderer>("One").GetMesh());
  EXPECT_TRUE(At<host::MeshRenderer>("Two").GetMesh());
  EXPECT_THAT(TakeInfos(), ElementsAre("Replaced", "Replaced all tile"));
}

TEST_F(WorldTest, ALandingOpensItsWallWhileTheIslandBeyondIsOnOffer) {
  const std::string props = R"({"name": "Landing", "position": [4, 0, 0], "rotation": 90,
    "components": {"Landing": {"wall": "EastWall", "leftShoulder": "Left", "rightShoulder": "Right"}},
    "children": [
      {"name": "Left", "components": {"BoxCollider": {}}},
      {"name": "Right", "components": {"BoxCollider": {}}},
      {"name": "Deck", "components": {"BoxCollider": {"size": [1.5, 1, 2], "center": [0, -0.5, 1]}}}]},
    {"name": "Unfinished", "components": {"Landing": {}}})";
  Play({.islands = {
            {.name = "Home", .props = props}, {"East", 1, 0, false}, {"West", -1, 0, false}}});
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("needs its island, its wall and both shoulders")));
  // Without coins, nothing on offer can be paid for while the player walks about.
  World().SetCoin(0);
  const auto& wall = At<host::BoxCollider>("World/Home/EastWall");
  const auto& deck = NodeAt("World/Home/Landing/Deck");
  EXPECT_FALSE(wall.IsEnabled());
  EXPECT_TRUE(deck.IsActive());
  // The side is 8 long and the deck 1.5 wide, which leaves (8 - 1.5) / 2 = 3.25 for each shoulder.
  EXPECT_TRUE(Near(At<host::BoxCollider>("World/Home/Landing/Left").Size(), {3.25F, 2, 0.2F}));

  // Out through the gap onto the deck, but not through the wall beside it.
  EXPECT_TRUE(WalkTo({4.8F, 0, 0}));
  PutPlayerAt({0, 0, 2});
  // The gap reaches only 0.75 to either side of the middle, so at z = 2 the way is blocked by a
  // shoulder.
  EXPECT_FALSE(WalkTo({4.8F, 0, 2}, 3));
  EXPECT_LT(Player().GetNode().Position().x, 4);

  // Laying out the world anew for another island shuts the wall, and the landing opens it again.
  IslandAt("West").Activate();
  RunFor(1.1F);
  EXPECT_FALSE(wall.IsEnabled());
  PutPlayerAt({0, 0, 0});
  EXPECT_TRUE(WalkTo({4.8F, 0, 0}));

  // While the island beyond leaps into place the landing holds whoever stands on it, and once it
  // has come down, the landing has gone and so has the wall.
  IslandAt("East").Activate();
  RunFor(0.5F);
  EXPECT_TRUE(deck.IsActive());
  RunFor(0.6F);
  EXPECT_FALSE(deck.IsActive());
  EXPECT_FALSE(wall.IsEnabled());
}

TEST_F(WorldTest, TheDebugButtonAddsAMillionUpToTheLimit) {
  Play({.widgets = R"({"name": "Cheat", "components": {
    "Rect": {"size": 80}, "VirtualButton": {"name": "One Million Coins"}}})"});
  AwaitFade();
  Click("Cheat");
  EXPECT_EQ(World().Coin(), 1'000'500);
  // The purse began with 500, and 1.0005 millions round to "1m".
  EXPECT_THAT(TextsOf(Widget("Coins")), ElementsAre("1m"));
  EXPECT_THAT(Sounding(), Contains("Cash"));
  World().SetCoin(INT_MAX - 5);
  // Adding a million to this would overflow an int, so the sum has to stop at the limit.
  Click("Cheat");
  EXPECT_EQ(World().Coin(), INT_MAX);
}

}  // namespace

}  // namespace test
