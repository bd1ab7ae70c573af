#include "studio.h"
#include "things.h"

// What only the kit's sample needs.
namespace art {
namespace {

/// Lies along x.
Shape Log() {
  return Lathe({{0, -0.36F, kStraw},
                {0.11F, -0.36F, kDarkWood},
                {0.15F, -0.35F, kDarkWood},
                {0.15F, 0.35F, kDarkWood},
                {0.11F, 0.36F, kStraw},
                {0, 0.36F, kStraw}},
               10)
      .Turned(0, 0, 90)
      .At(0, 0.15F, 0);
}

Shape Plank() { return Box({0.78F, 0.12F, 0.3F}, kLightWood, 0.03F).At(0, 0.06F, 0); }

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

Shape Chest() {
  return Box({1.1F, 0.55F, 0.72F}, kWood).At(0, 0.275F, 0) +
         Strap({0.12F, 0.58F, 0.76F}, kGold, 0.04F).At(0.36F, 0.28F, 0).Paired() +
         Ball({0.44F, 0.14F, 0.28F}, kGold).At(0, 0.55F, 0) +
         Coin(7).Scaled(0.5F).Turned(-60, 20, 0).Row(3, {0.24F, 0, 0.04F}).At(0, 0.68F, 0);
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
  const Shape ring = Box({0.5F, 0.42F, 0.36F}, kStone, 0.08F).At(0, 0, 1.12F).Around(13) + swirl +
                     swirl.Scaled({1, -1, 1});
  return ring.Turned(90, 0, 0).At(0, 1.15F, 0) + Drum(1.2F, 0.06F, kSlate, 20) +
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
  studio.AddWithIcon("gem", Gem(kShallows));
  studio.Add("stump", Stump());
  studio.Add("rock", Rock());
  studio.Add("saw_bench", Model{.parts = {{"Bench", SawBench()}, {"Blade", SawBlade()}}});
  studio.Add("chest", Model{.parts = {{"Chest", Chest()}, {"Lid", Lid()}}});
  studio.Add("portal", Portal());
  studio.Add("floor_mark", FloorMark());
  studio.Add("pallet", Pallet());
  studio.Add("sign", Sign());
}

}  // namespace art
