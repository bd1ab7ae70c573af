#include <cmath>
#include <utility>

#include "studio.h"
#include "things.h"

namespace art {
namespace {

Shape Basket(const Shape& goods) {
  return Box({0.68F, 0.18F, 0.6F}, kDarkWood) + goods.At(0, 0.13F, 0);
}

Shape Basket(Color produce) {
  return Basket(Ball(0.115F, produce, 7).Row(3, {0.2F, 0, 0}).Row(2, {0, 0, 0.24F}));
}

/// How far apart the baskets stand along a counter.
constexpr float kBasketSpacing = 0.78F;

/// Red, gold and green from the right, or the first of them.
Shape Fruit(int baskets = 3) {
  const Color produce[] = {kRed, kGold, kLightLeaf};
  Shape fruit;
  for (int index = 0; index < baskets; ++index) {
    const float right = static_cast<float>(baskets - 1) / 2 - static_cast<float>(index);
    fruit += Basket(produce[index]).At(kBasketSpacing * right, 0, 0);
  }
  return fruit;
}

/// What the cove's stall buys: fish on ice, milk and wool.
Shape Farmyard() {
  return Basket(Box({0.6F, 0.06F, 0.52F}, kShallows) + Catch(6).Scaled(0.6F).At(0, 0.08F, 0))
             .At(kBasketSpacing, 0, 0) +
         Basket(Milk(6).Scaled(0.55F).Row(3, {0.19F, 0, 0}).Row(2, {0, 0, 0.22F}).At(0, 0.08F, 0)) +
         Basket(Wool(6).Scaled(0.75F).Row(2, {0.28F, 0, 0}).Row(2, {0, 0, 0.24F}).At(0, 0.03F, 0))
             .At(-kBasketSpacing, 0, 0);
}

/// The awning covers only the back, so that the goods show from above. It is low, and the sign sits
/// on it, so that from the play camera the stall hides no more ground than its stock fills.
Shape Stall(Color stripes, const Shape& goods = Fruit(), int baskets = 3) {
  const float width = kBasketSpacing * static_cast<float>(baskets);
  const float pole = width / 2 + 0.05F;
  Shape awning;
  for (int stripe = -baskets; stripe <= baskets; ++stripe) {
    const Color color = stripe % 2 == 0 ? kCream : stripes;
    awning += (Box({0.4F, 0.08F, 1.15F}, color) +
               Ball({0.2F, 0.06F, 0.2F}, color, 8).Turned(35, 0, 0).At(0, -0.04F, 0.58F))
                  .At(kBasketSpacing / 2 * static_cast<float>(stripe), 0, 0);
  }
  return Box({width + 0.06F, 0.72F, 0.95F}, kWood, 0.07F).At(0, 0.36F, 0.1F) +
         Box({width + 0.26F, 0.1F, 1.15F}, kStraw).At(0, 0.76F, 0.1F) +
         Box({0.5F, 0.5F, 0.04F}, kLightWood).Row(baskets + 1, {0.57F, 0, 0}).At(0, 0.36F, 0.58F) +
         goods.Turned(10, 0, 0).At(0, 0.92F, 0.25F) +
         (Rod({pole, 0, -0.75F}, {pole, 2.05F, -0.75F}, 0.06F, kDarkWood) +
          Rod({pole, 0.8F, 0}, {pole, 1.9F, 0}, 0.05F, kDarkWood))
             .Paired() +
         awning.Turned(12, 0, 0).At(0, 2, -0.3F) +
         Coin(12).Scaled(1.3F).Turned(-12, 0, 0).At(0, 2.35F, -0.2F);
}

Shape Door(const Vec2& size, Color color) {
  return Box({size.x + 0.2F, size.y + 0.1F, 0.12F}, kCream).At(0, size.y / 2 + 0.05F, 0) +
         Box({size, 0.12F}, color).At(0, size.y / 2, 0.03F);
}

Shape Window(float radius) {
  return (Hoop(radius, 0.05F, kCream, 12) + Drum(radius, 0.03F, kGlass)).Turned(90, 0, 0);
}

Shape Silo() {
  constexpr float kRadius = 1;
  std::vector<Knot> outline{
      {1.14F, 0, kStone}, {1.14F, 0.22F, kStone}, {kRadius, 0.28F, kRed}, {kRadius, 2.9F, kSteel}};
  for (int step = 0; step <= 5; ++step) {
    const Vec3 arc = Heading(18 * static_cast<float>(step));
    outline.push_back({1.06F * arc.z, 2.9F + 0.9F * arc.x, kSteel});
  }
  return Lathe(outline, 20) +
         Hoop(kRadius, 0.06F, kCream, 20).Row(3, {0, 0.75F, 0}).At(0, 2.15F, 0) +
         Ball(0.16F, kRed, 8).At(0, 3.86F, 0) + Door({0.6F, 0.85F}, kDarkWood).At(0, 0.24F, 0.97F) +
         Window(0.17F).At(0, 2.52F, 1);
}

/// Boards along a gable, given from the eaves on the right up to the ridge.
Shape Roof(const std::vector<Vec2>& gable, float depth, Color color) {
  Shape half;
  for (std::size_t i = 1; i < gable.size(); ++i) {
    const Vec2 run = gable[i - 1] - gable[i];
    const Vec2 middle = (gable[i - 1] + gable[i]) / 2.0F;
    const float length = host::Length(run) + 0.12F;
    const Shape boards = Box({length, 0.14F, depth}, color, 0.06F) +
                         Box({length, 0.18F, 0.12F}, kCream).Row(2, {0, 0, depth});
    half += boards.Turned(0, 0, glm::degrees(std::atan2(run.y, run.x))).At(middle.x, middle.y, 0);
  }
  return half.Paired();
}

Shape Barn() {
  const Shape brace =
      Box({1.62F, 0.09F, 0.05F}, kCream, 0.02F).Turned(0, 0, 45).At(0, 0.62F, 0.1F).Paired();
  return Slab({{-1.4F, 0},
               {-1.4F, 1.55F},
               {-0.92F, 2.35F},
               {0, 2.8F},
               {0.92F, 2.35F},
               {1.4F, 1.55F},
               {1.4F, 0}},
              2.2F, kRed) +
         Roof({{1.56F, 1.42F}, {0.96F, 2.4F}, {0, 2.87F}}, 2.45F, kSlate) +
         (Door({1.25F, 1.25F}, Darker(kRed)) + brace).At(0, 0, 1.1F) +
         Window(0.24F).At(0, 1.98F, 1.11F) +
         Box({0.14F, 1.5F, 0.14F}, kCream).At(1.37F, 0.75F, 1.08F).Paired() +
         Window(0.22F).Turned(0, 90, 0).At(1.41F, 0.9F, 0).Paired();
}

Shape Hut(Color walls, Color roof) {
  return Slab({{-0.95F, 0}, {-0.95F, 1.25F}, {0, 2}, {0.95F, 1.25F}, {0.95F, 0}}, 1.6F, walls) +
         Roof({{1.15F, 1.14F}, {0, 2.06F}}, 1.85F, roof) +
         Door({0.55F, 0.9F}, kDarkWood).At(0, 0, 0.8F) + Window(0.16F).At(0, 1.42F, 0.81F);
}

Shape Coop() {
  return Hut(kStraw, kRed).Scaled(0.7F).At(0, 0.35F, 0) +
         Box({0.12F, 0.4F, 0.12F}, kDarkWood).At(0.5F, 0.2F, 0.5F).Around(4) +
         Box({0.42F, 0.05F, 0.72F}, kLightWood, 0.02F).Turned(30, 0, 0).At(0, 0.18F, 0.86F);
}

Shape Cottage() {
  return (Hut(Hex(0xFFEBC2), kBlue) + Box({0.3F, 0.7F, 0.3F}, kRed).At(0.55F, 1.85F, -0.3F))
      .Scaled(1.2F);
}

/// Runs along +z from the origin.
Shape Pier(int planks) {
  const float length = 0.45F * static_cast<float>(planks);
  const Shape posts = Drum(0.13F, 2, kDarkWood, 8).At(0.82F, -1.65F, 0).Paired();
  return Box({1.7F, 0.12F, 0.41F}, kLightWood)
             .Row(planks, {0, 0, 0.45F})
             .At(0, -0.02F, length / 2) +
         posts.At(0, 0, length - 0.2F) + posts.At(0, 0, length * 0.4F);
}

/// A rail post with a gold cap, standing on the deck and reaching down into the water.
Shape RailPost() {
  return Drum(0.1F, 2.3F, kDarkWood, 8).At(0, -1.6F, 0) + Ball(0.11F, kGold, 8).At(0, 0.72F, 0);
}

/// Two rails between two points of the deck.
Shape Rails(const Vec3& from, const Vec3& to) {
  Shape rails;
  for (const auto& [height, radius] : {std::pair{0.55F, 0.045F}, std::pair{0.28F, 0.035F}}) {
    rails += Rod(from + Vec3(0, height, 0), to + Vec3(0, height, 0), radius, kDarkWood);
  }
  return rails;
}

/// A pier out from a shore, with its deck level with the grass, to a round deck about a coin 4
/// units out, and a low bar behind the coin. Its mouth widens inland into a railed bed of flowers
/// on either side, and gold caps on its posts say what it is for. The round deck's rim is made of
/// `LandingRail`s.
Shape Landing() {
  constexpr float kRail = 0.9F;
  constexpr float kEnd = 1;
  const Vec3 mouth(0.84F, 0, -0.25F);  // Where the slanted side meets the pier's rail.
  const Vec3 tip(1.78F, 0, -0.88F);
  const Vec3 corner(2.55F, 0, -0.85F);
  const Vec3 wall(2.55F, 0, -0.35F);
  Shape side = RailPost().At(mouth) + RailPost().At(tip) + RailPost().At(corner) +
               RailPost().At(kRail, 0, kEnd) + Rails({kRail, 0, mouth.z}, {kRail, 0, kEnd}) +
               Rails({kRail, 0, kEnd}, {1.09F, 0, 1.62F}) + Rails(mouth, tip) + Rails(tip, corner) +
               Rails(corner, wall);
  const Color flowers[] = {kPink, kGold, kSnow, kPurple};
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<float>(i);
    side += Ball(0.14F, kLeaf, 6).At(1.45F + 0.27F * at, 0.08F, -0.45F - 0.09F * at) +
            Ball(0.07F, flowers[i], 6).At(1.45F + 0.27F * at, 0.22F, -0.45F - 0.09F * at);
  }
  const Shape bar = Drum(0.07F, 0.6F, kDarkWood, 8).At(0.48F, 0, 4.125F).Paired() +
                    Ball(0.09F, kGold, 8).At(0.48F, 0.62F, 4.125F).Paired() +
                    Box({1, 0.14F, 0.05F}, kLightWood, 0.02F).At(0, 0.45F, 4.125F);
  return Box({1.7F, 0.12F, 0.38F}, kLightWood).Row(5, {0, 0, 0.43F}).At(0, -0.03F, 1.1F) +
         Drum(2.72F, 0.12F, kLightWood, 48).At(0, -0.09F, 4) +
         Drum(2.78F, 0.1F, kDarkWood, 48).At(0, -0.13F, 4) + side.Paired() + bar;
}

/// A fifteenth of the round deck's rim, across +z at 2.6 units from the middle, with a post at its
/// +x end.
Shape LandingRail() {
  const Vec3 left(-0.342F, 0, 2.6F);
  const Vec3 right(0.342F, 0, 2.6F);
  return RailPost().At(right) + Rails(left, right);
}

Shape Tower() {
  return Lathe({{0.95F, 0, kStone},
                {0.95F, 0.2F, kStone},
                {0.8F, 0.25F, kCream},
                {0.72F, 1.3F, kRed},
                {0.67F, 1.95F, kCream},
                {0.62F, 2.6F, kRed},
                {1.05F, 2.95F, kRed},
                {1.05F, 3.15F, kRed},
                {0.88F, 3.16F, kGlass},
                {1, 3.85F, kCream},
                {1.14F, 3.86F, kRed},
                {1.1F, 4, kRed},
                {0, 4.4F, kRed}},
               16) +
         Rod({0, 3.15F, 0.89F}, {0, 3.85F, 1.01F}, 0.04F, kCream).Around(8) +
         Rod({0, 4.3F, 0}, {0, 5, 0}, 0.035F, kSteel) + Ball(0.12F, kGold, 8).At(0, 5.05F, 0) +
         Door({0.48F, 0.8F}, kBlue).Turned(-4, 0, 0).At(0, 0.22F, 0.76F);
}

Shape Helipad() {
  const Shape letter = Box({0.24F, 0.02F, 1.4F}, kSnow, 0.01F).At(0.45F, 0, 0).Paired() +
                       Box({0.9F, 0.02F, 0.24F}, kSnow, 0.01F);
  return Lathe({{1.95F, 0, kCream},
                {1.88F, 0.05F, kCream},
                {1.75F, 0.05F, kSlate},
                {1.45F, 0.05F, kGold},
                {1.3F, 0.05F, kSlate},
                {0, 0.05F, kSlate}},
               28) +
         letter.At(0, 0.055F, 0) + Ball(0.09F, kOrange, 6).At(0, 0.07F, 1.82F).Around(8);
}

}  // namespace

void MakeBuildings(const Studio& studio) {
  studio.Add("stall_red", Stall(kRed));
  studio.Add("stall_blue", Stall(kBlue));
  studio.Add("stall_green", Stall(kLeaf));
  studio.Add("stall_cove", Stall(kBlue, Farmyard()));
  studio.Add("stall_small", Stall(kLeaf, Fruit(2), 2));
  studio.AddWithIcon("silo", Silo());
  studio.Add("barn", Barn());
  studio.Add("coop", Coop());
  studio.Add("cottage", Cottage());
  studio.Add("dock", Pier(8));
  studio.Add("jetty", Pier(4));
  studio.Add("landing", Landing());
  studio.Add("landing_rail", LandingRail());
  studio.Add("tower", Tower());
  studio.Add("helipad", Helipad());

  studio.AddMapIcon("stall", Stall(kRed), {15, 15});
  studio.AddMapIcon("silo", Silo().Scaled({1.25F, 1, 1.25F}));
  studio.AddMapIcon("barn", Barn());
  studio.AddMapIcon("tower", Tower().Scaled({1.3F, 1, 1.3F}));
}

}  // namespace art
