#include "studio.h"
#include "things.h"

// What only the kit's sample needs.
namespace art {
namespace {

/// Lies along x.
Shape Log() {
  constexpr Color kBark = Hex(0xA56C40);
  return Lathe({{0, -0.36F, kStraw},
                {0.11F, -0.36F, kBark},
                {0.15F, -0.35F, kBark},
                {0.15F, 0.35F, kBark},
                {0.11F, 0.36F, kStraw},
                {0, 0.36F, kStraw}},
               10)
      .Turned(0, 0, 90)
      .At(0, 0.15F, 0);
}

/// Two boards, so that it stacks as high as a log.
Shape Plank() {
  return Box({0.82F, 0.13F, 0.3F}, kLightWood, 0.03F).At(0, 0.07F, 0) +
         Box({0.82F, 0.13F, 0.3F}, Hex(0xEDC088), 0.03F).Turned(0, 5, 0).At(0.03F, 0.21F, 0);
}

Shape Ingot() {
  return Slab({{-0.3F, 0}, {-0.22F, 0.26F}, {0.22F, 0.26F}, {0.3F, 0}}, 0.28F, kGold) +
         Box({0.3F, 0.03F, 0.15F}, Hex(0xFFE48A), 0.01F).At(0, 0.26F, 0);
}

Shape Block() { return Box({0.46F, 0.28F, 0.3F}, kStone, 0.07F).At(0, 0.14F, 0); }

Shape Stump() {
  return Lathe(
      {{0.3F, 0, kDarkWood}, {0.21F, 0.12F, kDarkWood}, {0.2F, 0.26F, kStraw}, {0, 0.26F, kStraw}},
      8);
}

Shape Gem(Color color) {
  const Shape facet = Slab({{-0.17F, 0}, {0, 0.42F}, {0.17F, 0}}, 0.01F, color)
                          .Turned(-44.5F, 0, 0)
                          .At(0, 0, 0.295F)
                          .Around(6);
  return facet.Scaled({1, 0.9F, 1}) + facet.Scaled({1, -1.6F, 1});
}

Shape Rock() {
  return Stone(0.85F, kStone) + Stone(0.45F, Hex(0xA5ACBA)).Turned(0, 80, 0).At(0.7F, 0, -0.4F) +
         Stone(0.3F, Hex(0xC9CDD4)).At(-0.75F, 0, -0.45F) +
         Ball({0.5F, 0.2F, 0.45F}, kLightLeaf).At(-0.1F, 0.8F, 0.05F);
}

Shape Crystals() {
  const auto spike = [](float height, Color color) {
    const Shape face =
        Slab({{-0.1F, 0}, {-0.15F, height}, {0.15F, height}, {0.1F, 0}}, 0.01F, color)
            .At(0, 0, 0.25F) +
        Slab({{-0.15F, 0}, {0, 0.42F}, {0.15F, 0}}, 0.01F, color)
            .Turned(-36.5F, 0, 0)
            .At(0, height, 0.25F);
    return face.Around(6) + Drum(0.24F, height, color, 6);
  };
  return spike(1.15F, kShallows) +
         spike(0.8F, kGlass).Scaled(0.8F).Turned(28, 20, 0).At(0.05F, 0, 0.2F).Around(3) +
         Stone(0.26F, kSlate).At(0, 0, -0.45F).Around(3);
}

Shape SawBench() {
  return Box({2.2F, 0.16F, 1.1F}, kLightWood).At(0, 0.75F, 0) +
         Box({0.18F, 0.7F, 0.18F}, kDarkWood).Row(2, {0, 0, 0.8F}).At(0.9F, 0.35F, 0).Paired() +
         Box({0.8F, 0.5F, 0.7F}, kRed, 0.1F).At(0, 0.4F, 0) +
         Box({2.2F, 0.14F, 0.08F}, kWood).At(0, 0.88F, 0.48F);
}

/// Turns about y.
Shape SawBlade() {
  return (Drum(0.42F, 0.04F, kSteel, 16) +
          Slab({{-0.1F, 0.38F}, {0.08F, 0.54F}, {0.1F, 0.38F}}, 0.03F, kSteel)
              .Turned(90, 0, 0)
              .At(0, 0.02F, 0)
              .Around(12))
             .At(0, -0.02F, 0) +
         Ball({0.1F, 0.06F, 0.1F}, kRed, 8);
}

Model Saw() {
  const Vec3 axle{0, 0.9F, 0};
  const Shape blade = SawBlade().Scaled(1.25F).Turned(-90, 0, 0).At(axle);
  return {{{"Saw", SawBench() + blade.On(1)}},
          {{"Bench", -1, host::kZero}, {"Blade", 0, axle}},
          {{"spin", 1.2F, [](Pose& pose, float t) { pose.Turn(1, 0, 0, -360 * t); }}}};
}

/// Seen from -z, with its bed 0.8 up and an awning over the far side.
Shape Wagon() {
  const Shape wheel = Hoop(0.38F, 0.07F, kDarkWood) + Ball(0.11F, kGold, 8) +
                      Rod(host::kZero, {0, 0, 0.36F}, 0.035F, kCream).Around(6);
  Shape awning;
  for (int stripe = -3; stripe <= 3; ++stripe) {
    const Color color = stripe % 2 == 0 ? kCream : kBlue;
    awning += (Box({0.38F, 0.08F, 0.9F}, color) +
               Ball({0.19F, 0.06F, 0.2F}, color, 8).Turned(-35, 0, 0).At(0, -0.04F, -0.46F))
                  .At(0.37F * static_cast<float>(stripe), 0, 0);
  }
  return Box({2.4F, 0.3F, 1.2F}, kWood, 0.06F).At(0, 0.65F, 0) +
         Box({2.4F, 0.5F, 0.1F}, kBlue).At(0, 1, 0.58F) +
         Box({0.1F, 0.3F, 1.2F}, kBlue).At(1.18F, 0.9F, 0).Paired() +
         wheel.Turned(90, 0, 0).Row(2, {0, 0, 1.36F}).At(0.72F, 0.45F, 0).Paired() +
         Rod({1.15F, 0.8F, 0.55F}, {1.15F, 2.2F, 0.55F}, 0.06F, kDarkWood).Paired() +
         awning.Turned(-22, 0, 0).At(0, 2.15F, 0.35F);
}

/// Five units along z, and a little more to reach onto the grass.
Shape Deck() {
  Shape deck;
  for (int plank = -5; plank <= 5; ++plank) {
    deck += Box({2.7F, 0.16F, 0.52F}, plank % 2 == 0 ? kLightWood : Darker(kLightWood, 0.93F))
                .Turned(0, static_cast<float>(plank * 7 % 3), 0)
                .At(0, -0.02F, 0.57F * static_cast<float>(plank));
  }
  return deck + Box({2.5F, 0.1F, 6}, kDarkWood, 0.01F).At(0, -0.02F, 0) +
         Rod({1.35F, 0.58F, -2.8F}, {1.35F, 0.58F, 2.8F}, 0.07F, kWood).Paired();
}

Shape Piles() {
  const Shape post =
      Drum(0.16F, 2.5F, kDarkWood, 8).At(0, -1.7F, 0) + Ball(0.19F, kCream, 8).At(0, 0.85F, 0);
  return post.Row(4, {0, 0, 1.87F}).At(1.35F, 0, 0).Paired();
}

Shape Fountain() {
  return Lathe({{1.15F, 0, kCream},
                {1.15F, 0.32F, kCream},
                {1.08F, 0.4F, kCream},
                {0.95F, 0.4F, kCream},
                {0.9F, 0.28F, kWater},
                {0.55F, 0.28F, kShallows},
                {0.24F, 0.28F, kCream},
                {0.16F, 0.65F, kCream},
                {0.42F, 0.8F, kCream},
                {0.4F, 0.87F, kShallows},
                {0, 0.87F, kShallows}},
               20);
}

Shape Chest() {
  return Box({1.1F, 0.55F, 0.72F}, kWood).At(0, 0.275F, 0) +
         Strap({0.12F, 0.54F, 0.76F}, kGold, 0.04F).At(0.36F, 0.27F, 0).Paired() +
         Box({0.94F, 0.02F, 0.56F}, Darker(kDarkWood, 0.7F), 0.01F).At(0, 0.55F, 0);
}

/// Hinged at the origin and lying toward -z, so that a positive turn about x opens it.
Shape Lid() {
  return (Box({1.14F, 0.3F, 0.76F}, kWood, 0.14F) +
          Strap({0.12F, 0.33F, 0.79F}, kGold, 0.15F).At(0.36F, 0, 0).Paired() +
          Box({0.16F, 0.2F, 0.06F}, kGold).At(0, -0.1F, -0.39F))
      .At(0, 0.14F, -0.36F);
}

Shape Portal() {
  const Shape swirl = Lathe({{1, 0, kPurple},
                             {0.75F, 0.02F, Hex(0xA884E8)},
                             {0.48F, 0.04F, Hex(0xCDB5FA)},
                             {0.22F, 0.06F, kSnow},
                             {0, 0.08F, kSnow}},
                            20);
  const Shape ring = Box({0.5F, 0.42F, 0.36F}, kCream, 0.08F).At(0, 0, 1.12F).Around(13) + swirl +
                     swirl.Scaled({1, -1, 1});
  return ring.Turned(90, 0, 0).At(0, 1.15F, 0) + Box({1.7F, 0.12F, 0.8F}, kCream, 0.05F) +
         Gem(kPurple).Scaled(0.6F).At(0, 2.75F, 0);
}

/// Two units square and pale, to be tinted.
Shape FloorMark() {
  return Box({1.9F, 0.03F, 1.9F}, Hex(0xDDDDDD), 0.01F).At(0, 0.015F, 0) +
         Rod({-0.95F, 0.02F, 0.95F}, {0.95F, 0.02F, 0.95F}, 0.06F, kSnow, 8).Around(4);
}

Shape Pallet() {
  return Box({1.8F, 0.07F, 0.3F}, kWood, 0.02F).Row(4, {0, 0, 0.35F}).At(0, 0.13F, 0) +
         Box({0.16F, 0.1F, 1.36F}, kDarkWood, 0.02F).Row(3, {0.78F, 0, 0}).At(0, 0.05F, 0);
}

/// The board's middle is 1.3 up.
Shape Sign() {
  return Rod({0, 0, 0}, {0, 1.2F, 0}, 0.07F, kDarkWood) +
         (Box({1.9F, 0.8F, 0.1F}, kWood, 0.05F) + Box({1.74F, 0.64F, 0.16F}, kCream))
             .At(0, 1.3F, 0);
}

}  // namespace

void MakeWorkshop(const Studio& studio) {
  studio.AddWithIcon("log", Log(), {50, 25});
  studio.AddWithIcon("plank", Plank(), {35, 40});
  studio.AddWithIcon("stone", Block(), {35, 30});
  studio.AddWithIcon("ingot", Ingot(), {30, 30});
  studio.AddWithIcon("gem", Gem(kShallows));
  studio.Add("stump", Stump());
  studio.Add("rock", Rock());
  studio.Add("crystals", Crystals());
  studio.Add("saw_bench", Saw());
  studio.Add("wagon", Wagon());
  studio.Add("footbridge", Model{.parts = {{"Deck", Deck()}, {"Piles", Piles()}}});
  studio.Add("fountain", Fountain());
  studio.Add("chest", Model{.parts = {{"Chest", Chest()}, {"Lid", Lid()}}});
  studio.Add("portal", Portal());
  studio.Add("floor_mark", FloorMark());
  studio.Add("pallet", Pallet());
  studio.Add("sign", Sign());
}

}  // namespace art
