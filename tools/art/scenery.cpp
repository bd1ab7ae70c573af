/*
 * Builds the trees, plants, farm props and markers that dress the world, and registers them by
 * name with the Studio. Makers return a Shape put together from solids, while the buoy returns a
 * whole Model with joints and a movement. Stone, Crate and RoundTree lie outside the unnamed
 * namespace so that other code can use them too. Parts are turned and repeated about their own
 * origin first and moved into place last, and that order matters throughout. MakeScenery ties it
 * together and picks colours, scales and seeds.
 */
#include "host/math/random.h"
#include "studio.h"
#include "things.h"

namespace art {
namespace {

// The foot flares to 1.6 times the radius and is narrowed by height 0.2, so `height` must be
// greater than that. The top is open and has to end inside a crown.
Shape Trunk(float radius, float height) {
  return Lathe({{radius * 1.6F, 0, kDarkWood},
                {radius * 1.1F, 0.2F, kDarkWood},
                {radius * 0.8F, height, kDarkWood}},
               8);
}

Shape Palm() {
  Shape palm;
  Vec3 top{0};
  for (int ring = 0; ring < 6; ++ring) {
    const auto height = static_cast<float>(ring);
    const Color color = ring % 2 == 0 ? kWood : kLightWood;
    // A ring widens upward to its rim at 0.46, while the next one starts 0.43 higher, inside that
    // rim, so the trunk shows no gaps. The lean grows by 4 degrees per ring toward +x, the way the
    // trunk drifts.
    palm += Lathe({{0.15F, 0, color}, {0.21F, 0.46F, color}, {0, 0.52F, color}}, 8)
                .Turned(0, 0, -4 * height)
                .At(top);
    // The drift grows with the ring, which bends the trunk. After six rings `top` is at x 0.45 and
    // y 2.58, and the crown goes there.
    top += Vec3(0.03F * height, 0.43F, 0);
  }
  // Two leaves make an arch. The inner one rises at 25 degrees and ends at about z 0.86, and the
  // outer one starts before that, at 0.55, and droops.
  const Shape frond = Leaf(0.95F, 0.55F, kLightLeaf).Turned(-25, 0, 0) +
                      Leaf(1.05F, 0.6F, kLeaf).Turned(28, 0, 0).At(0, 0.36F, 0.55F);
  // The crown is finished around the y axis before it moves to `top`. Moved earlier, its fronds
  // would be spread around the foot of the palm instead.
  return palm + (frond.Around(7) + Ball(0.17F, kLightLeaf, 6).At(0, 0.06F, 0) +
                 Ball(0.14F, kDarkWood, 6).At(0.19F, -0.1F, 0).Around(3))
                    .At(top);
}

// The balls reach below the ground, the large one by 0.48 - 0.32 = 0.16, so no gap shows beneath
// them.
Shape Bush() {
  return Ball({0.55F, 0.48F, 0.5F}, kLeaf).At(0, 0.32F, 0) +
         Ball(0.36F, kLightLeaf, 8).At(0.45F, 0.22F, -0.12F) +
         Ball(0.32F, kLightLeaf, 8).At(-0.44F, 0.2F, -0.16F);
}

Shape Tuft() {
  return Lathe({{0.04F, 0, kLeaf}, {0, 0.28F, kLeaf}}, 3)
      .Turned(22, 0, 0)
      .At(0, 0, 0.03F)
      .Around(4);
}

Shape Flower(Color color) {
  // The petals' outer edges are lifted by 12 degrees to form a cup. Gold petals get an orange
  // heart, since a gold one would vanish among them.
  const Shape head = Disc(0.062F, color, 6).Turned(-12, 0, 0).At(0, 0, 0.085F).Around(5) +
                     Ball({0.05F, 0.035F, 0.05F}, color == kGold ? kOrange : kGold, 5);
  return Lathe({{0.018F, 0, kLeaf}, {0.014F, 0.26F, kLeaf}}, 3) +
         head.Turned(-20, 0, 0).At(0, 0.26F, 0);
}

Shape Flowers(Color color) {
  return Flower(color) + Flower(kSnow).Scaled(0.8F).At(0.3F, 0, -0.14F) +
         Flower(color).Scaled(0.9F).At(-0.16F, 0, -0.3F) + Tuft().At(-0.26F, 0, 0.08F);
}

/// Small things along an island's four sides, clear of the roads and of what stands in the middle.
Shape Meadow(std::uint64_t seed) {
  // The same seed gives the same meadow. The draws follow one another in a fixed order, so adding
  // or moving one changes what comes after it.
  host::Random random(seed);
  Shape meadow;
  for (int i = 0; i < 16; ++i) {
    const int kind = random.Range(0, 10);
    // Kinds 0 to 5 are tufts, 6 to 8 choose one of the three flower colours, and what is left
    // becomes a stone.
    const Shape thing =
        kind < 6   ? Tuft()
        : kind < 9 ? Flower(std::array{kSnow, kPink, kGold}.at(static_cast<std::size_t>(kind - 6)))
                   : Stone(0.16F, kStone);
    // The sign alternates, so things fall on both halves of a side, and at least 1.15 from its
    // middle, where the road runs.
    const Vec3 place{random.Range(1.15F, 3.1F) * (i % 2 == 0 ? 1.0F : -1.0F), 0,
                     random.Range(2.9F, 3.45F)};
    // i >> 2 is the side, with four things on it: i = 6 gives side 1, a turn of 90 degrees. The
    // turn moves the place and leaves the thing's own direction alone.
    meadow += thing.Scaled(random.Range(0.85F, 1.25F))
                  .At(host::Euler(0, static_cast<float>(90 * (i >> 2)), 0) * place);
  }
  return meadow;
}

/// Two units long, along x.
Shape Fence() {
  const Shape picket =
      Slab({{-0.09F, 0}, {-0.09F, 0.62F}, {0, 0.74F}, {0.09F, 0.62F}, {0.09F, 0}}, 0.08F, kCream);
  // The pickets stand at -0.75, -0.25, 0.25 and 0.75. That leaves 0.16 at either end, half of the
  // 0.32 between pickets, so fences set end to end keep an even rhythm.
  return picket.Row(4, {0.5F, 0, 0}) + Box({2, 0.09F, 0.05F}, Darker(kCream, 0.94F), 0.02F)
                                           .Row(2, {0, 0.26F, 0})
                                           .At(0, 0.36F, 0.05F);
}

Shape HayBale() {
  // The straps are 0.03 higher and deeper than the bale, so they stand 0.015 proud and their faces
  // do not coincide with the straw's.
  return Box({1, 0.56F, 0.66F}, kStraw, 0.14F).At(0, 0.28F, 0) +
         Strap({0.07F, 0.59F, 0.69F}, kWood, 0.15F).At(0.24F, 0.28F, 0).Paired();
}

Shape Barrel() {
  return Lathe({{0.27F, 0, kWood},
                {0.32F, 0.14F, kSlate},
                {0.335F, 0.2F, kWood},
                {0.35F, 0.38F, kWood},
                {0.335F, 0.56F, kSlate},
                {0.32F, 0.62F, kWood},
                {0.27F, 0.76F, kLightWood},
                {0, 0.74F, kLightWood}},
               12);
}

Shape Mushrooms() {
  // The cream holds up to the knot at radius 0.19, so the underside of the cap is cream too and
  // red starts at its rim.
  const Shape cap = Lathe({{0.06F, 0, kCream},
                           {0.05F, 0.16F, kCream},
                           {0.19F, 0.16F, kRed},
                           {0.14F, 0.27F, kRed},
                           {0, 0.32F, kRed}},
                          8) +
                    Ball({0.035F, 0.02F, 0.035F}, kSnow, 5).At(0.1F, 0.285F, 0).Around(3);
  return cap + cap.Scaled(0.65F).At(0.26F, 0, -0.12F);
}

Shape Scarecrow() {
  return Rod({0, 0, 0}, {0, 1.2F, 0}, 0.05F, kDarkWood) +
         Rod({-0.5F, 1.08F, 0}, {0.5F, 1.08F, 0}, 0.09F, kBlue) +
         Cone(0.09F, 0.2F, kStraw, 5).Turned(0, 0, 90).At(0.72F, 1.08F, 0).Paired() +
         Box({0.42F, 0.5F, 0.24F}, kBlue, 0.1F).At(0, 0.92F, 0) +
         Ball(0.22F, kSand).At(0, 1.38F, 0) + Eyes({0.08F, 1.41F, 0.2F}, 0.03F, 20) +
         (Drum(0.32F, 0.04F, kStraw) + Cone(0.2F, 0.3F, kRed))
             .Turned(-28, 0, 0)
             .At(0, 1.5F, -0.07F);
}

/// Floats with its waterline at the origin, under a turning coin.
Model Buoy() {
  // These values are joint numbers and must match the order of the joints listed in the returned
  // model.
  enum Bone { kFloat, kCoin };
  Shape ring;
  for (int piece = 0; piece < 16; ++piece) {
    const float degrees = 22.5F * static_cast<float>(piece);
    // Pieces go two red, two white around the unit circle. The red ones are 0.01 thicker, so that
    // red covers the overlap at the round ends instead of sharing a surface with white.
    ring += Rod(Heading(degrees), Heading(degrees + 22.5F), 0.24F + (piece % 4 < 2 ? 0.01F : 0),
                piece % 4 < 2 ? kRed : kSnow, 8);
  }
  // Only the coin is given a joint here, as the rest keeps the default of 0, which is kFloat. The
  // coin's centre and its joint are both at y 1, so it spins in place.
  const Shape buoy = ring.At(0, 0.08F, 0) + Drum(0.9F, 0.2F, kBlue, 16) +
                     Coin(11).Scaled(2.2F).At(0, 1, 0).On(kCoin);
  const auto bob = [](Pose& pose, float t) {
    pose.Shift(kFloat, 0, 0.05F * Wave(t, 2), 0);
    pose.Turn(kFloat, 3 * Wave(t), 0, 3 * Wave(t, 1, 0.25F));
    // One full turn as t goes from 0 to 1, so the end meets the start.
    pose.Turn(kCoin, 0, 360 * t);
  };
  return {
      {{"Buoy", buoy}}, {{"Float", -1, {0, 0, 0}}, {"Coin", kFloat, {0, 1, 0}}}, {{"bob", 4, bob}}};
}

Shape LilyPad() {
  return Drum(0.36F, 0.03F, kLightLeaf, 10) +
         Leaf(0.2F, 0.13F, kPink).Turned(-40, 0, 0).Around(6).At(0.05F, 0.04F, 0);
}

/// Lies flat and points along +z.
Shape Pointer() {
  // `grown` widens the outline for the border. The snow arrow is larger but thinner than the gold
  // one, 0.1 against 0.16, so it shows only around the edge.
  const auto arrow = [](float grown, float depth, Color color) {
    return Slab({{-0.42F - 2 * grown, 0.3F - grown},
                 {0, 0.85F + 1.6F * grown},
                 {0.42F + 2 * grown, 0.3F - grown}},
                depth, color) +
           Box({0.34F + 2 * grown, 0.6F + 2 * grown, depth}, color, 0.01F).At(0, 0.05F, 0);
  };
  return (arrow(0, 0.16F, kGold) + arrow(0.06F, 0.1F, kSnow)).Turned(90, 0, 0);
}

}  // namespace

Shape Stone(float size, Color color) {
  // The bumps depend on the normal alone, so the several vertices at a pole move together and the
  // skin stays closed.
  const Shape lump =
      Ball({1, 0.8F, 0.88F}, color, size < 0.2F ? 7 : 11).Changed([](Vertex& vertex) {
        const Vec3 way = vertex.normal;
        vertex.position *= 1 + 0.1F * Wave(way.x + way.y, 0.7F) + 0.08F * Wave(way.z - way.y, 0.9F);
      });
  // The lift comes before the scaling and so grows with the stone. The underside stays sunk in the
  // ground at any size.
  return lump.At(0, 0.35F, 0).Scaled(size);
}

Shape Crate() {
  // One corner post and the two rails of one side. Quarter turns carry the post to the other
  // corners.
  const Shape side = Box({0.1F, 0.62F, 0.1F}, kWood).At(0.27F, 0.31F, 0.27F) +
                     Box({0.6F, 0.1F, 0.08F}, kWood).Row(2, {0, 0.52F, 0}).At(0, 0.31F, 0.27F);
  return Box({0.56F, 0.58F, 0.56F}, kLightWood).At(0, 0.3F, 0) + side.Around(4);
}

Shape RoundTree(Color leaves, Color lightLeaves, int sides) {
  return Trunk(0.22F, 1.7F) + Ball({1.12F, 1.02F, 1.12F}, leaves, sides + 4).At(0, 2.4F, 0) +
         Ball(0.66F, lightLeaves, sides).At(0, 1.98F, 0.76F).Around(5);
}

Shape Pine() {
  // A tier's peak depends on its radius, 1.4 times that, while the skirt keeps its height. The
  // lowest peaks at 0.65 + 1.4 = 2.05, well above the next one's start at 1.35, so the tiers
  // overlap.
  const auto tier = [](float radius, Color color) {
    return Lathe({{0, 0.1F, color},
                  {radius * 0.85F, 0, color},
                  {radius, 0.1F, color},
                  {radius * 0.92F, 0.28F, color},
                  {0.1F, radius * 1.35F, color},
                  {0, radius * 1.4F, color}},
                 10);
  };
  return Trunk(0.17F, 0.9F) + tier(1, kPine).At(0, 0.65F, 0) +
         tier(0.8F, Hex(0x47AB68)).At(0, 1.35F, 0) + tier(0.56F, Hex(0x56B96E)).At(0, 2.02F, 0);
}

void MakeScenery(const Studio& studio) {
  studio.Add("tree", RoundTree(Hex(0x45A654), kLeaf).Scaled(0.85F));
  studio.Add("blossom_tree", RoundTree(Hex(0xFFA9C0), Hex(0xFFC6D4)).Scaled(0.8F));
  studio.Add("pine", Pine());
  studio.Add("palm", Palm());
  studio.Add("bush", Bush());
  studio.Add("flowers_pink", Flowers(kPink));
  studio.Add("flowers_gold", Flowers(kGold));
  studio.Add("stones",
             Stone(0.4F, kStone) + Stone(0.22F, Hex(0xC9CDD4)).Turned(0, 70, 0).At(0.5F, 0, -0.2F));
  studio.Add("mushrooms", Mushrooms());
  studio.Add("fence", Fence());
  studio.Add("hay", HayBale());
  studio.Add("barrel", Barrel());
  studio.Add("crate", Crate());
  studio.Add("scarecrow", Scarecrow());
  studio.Add("lily", LilyPad());
  studio.Add("buoy", Buoy());
  studio.Add("pointer", Pointer());
  studio.Add("meadow", Model{.parts = {{"A", Meadow(1)}, {"B", Meadow(2)}}});
}

}  // namespace art
