#include "studio.h"

// Each tool is gripped at the origin and works toward +z.
namespace art {
namespace {

Shape SeedBag() {
  const Shape sack = Lathe({{0, -0.3F, kSand},
                            {0.15F, -0.28F, kSand},
                            {0.2F, -0.17F, kSand},
                            {0.14F, -0.04F, kRed},
                            {0.13F, -0.01F, kSand},
                            {0.18F, 0.06F, kSand},
                            {0.14F, 0.06F, kDarkWood},
                            {0, 0.09F, kDarkWood}},
                           14);
  return (sack + Leaf(0.16F, 0.1F, kLeaf).Turned(-45, 90, 0).At(0, 0.08F, 0).Paired())
      .At(-0.08F, 0, 0.1F);
}

Shape WateringCan() {
  return Drum(0.17F, 0.28F, kBlue, 16).At(0, -0.36F, 0.06F) +
         Hoop(0.13F, 0.025F, kNavy).Turned(0, 0, 90).At(0, -0.11F, 0.03F) +
         Rod({0, -0.3F, 0.18F}, {0, -0.09F, 0.46F}, 0.035F, kBlue, 8) +
         Cone(0.09F, 0.12F, kGold, 12).Turned(-127, 0, 0).At(0, -0.045F, 0.52F);
}

Shape Scythe() {
  const Shape blade = Sheet(2, 9, false, [](int row, int column) {
    const float along = static_cast<float>(column) / 8;
    const Vec3 out = Heading(25 - 85 * along);
    return Vertex{out * (0.55F - static_cast<float>(row) * 0.2F * (1.02F - along * along)),
                  host::kUp, kSteel};
  });
  return Rod({0, 0.12F, -0.25F}, {0, -0.38F, 0.95F}, 0.035F, kWood, 8) +
         Ball(0.06F, kRed, 8).At(0, -0.38F, 0.95F) +
         (blade + blade.Scaled({1, -1, 1})).At(-0.21F, -0.38F, 0.52F);
}

Shape FishingRod() {
  return Rod({0, 0, -0.2F}, {0, 0, 0.25F}, 0.04F, kDarkWood, 8) +
         Rod({0, 0, 0.25F}, {0, 0, 1.1F}, 0.025F, kStraw) +
         Rod({0, 0, 1.1F}, {0, -0.1F, 1.7F}, 0.018F, kStraw) +
         Drum(0.08F, 0.08F, kRed).Turned(0, 0, 90).At(0.04F, -0.09F, 0.15F);
}

Shape Bobber() {
  return Lathe({{0, -0.15F, kSnow},
                {0.11F, -0.1F, kSnow},
                {0.15F, 0, kRed},
                {0.11F, 0.1F, kRed},
                {0.025F, 0.15F, kGold},
                {0.025F, 0.3F, kGold},
                {0, 0.32F, kGold}},
               14);
}

/// Stouter than the real one, to read at an icon's size.
Shape RodWithLine() {
  return FishingRod().Scaled({2, 2, 0.85F}).Turned(-52, 0, 0) +
         Rod({0, 1, 1.04F}, {0, 0.3F, 1.04F}, 0.014F, kInk) +
         Bobber().Scaled(1.4F).At(0, 0.1F, 1.04F);
}

Shape Handle() { return Rod({0, 0, -0.12F}, {0, 0, 0.72F}, 0.04F, kWood, 8); }

Shape Axe(Color metal) {
  return Handle() +
         Slab({{-0.07F, 0.08F}, {0.07F, 0.08F}, {0.16F, -0.24F}, {0, -0.28F}, {-0.16F, -0.24F}},
              0.09F, metal)
             .Turned(0, 90, 0)
             .At(0, 0, 0.6F);
}

Shape Pick() {
  const Shape point = Cone(0.07F, 0.38F, kSlate, 6).Turned(-14, 0, 0);
  return Handle() + (point + point.Scaled({1, -1, 1}) + Ball(0.085F, kSlate, 8)).At(0, 0, 0.66F);
}

}  // namespace

void MakeTools(const Studio& studio) {
  constexpr View kHafted{-90, 0, 50};
  studio.AddWithIcon("seed_bag", SeedBag(), {0, 20});
  studio.AddWithIcon("watering_can", WateringCan(), {-80, 15, -15});
  studio.AddWithIcon("scythe", Scythe(), {180, 80, -35});
  studio.Add("rod", FishingRod());
  studio.Add("rod", Picture::Of(RodWithLine(), {-90, 0}));
  studio.Add("bobber", Bobber());
  studio.AddWithIcon("axe", Axe(kSlate), kHafted);
  studio.AddWithIcon("golden_axe", Axe(kGold).Scaled(1.2F), kHafted);
  studio.AddWithIcon("pick", Pick(), kHafted);
}

}  // namespace art
