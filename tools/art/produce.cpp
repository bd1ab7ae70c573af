/*
 * Builds the farm goods, their crop plants, the fruit trees and two map icons out of simple
 * solids, and hands them to the Studio. The makers of goods take a side count, so one recipe
 * serves both the coarse world model and the finer icon. MakeProduce passes these makers to
 * AddItem as function pointers, and AddItem runs them once per resolution. Crop plants come
 * ready-built and go through AddCrop instead. Solids are first shaped around their own origin and
 * then moved, because turning and copying work about that origin.
 */
#include <cmath>

#include "studio.h"
#include "things.h"

namespace art {
namespace {

// Also the threshold above which Corn and Wool add detail, so it has to stay below kIconSides or
// the icons lose their kernels.
constexpr int kWorldSides = 7;
constexpr int kCloseUpSides = 18;
constexpr int kIconSides = 28;

// The last knot, at radius 0, closes the top. The bottom stays open.
Shape Stalk(float height) {
  return Lathe({{0.016F, 0, kDarkWood}, {0.02F, height, kDarkWood}, {0, height, kDarkWood}}, 4);
}

// The cone points up, so a turn of 98 degrees about x lays it along +z with the tip drooping 8
// degrees below level. Four copies make the star.
Shape Calyx(float size) {
  return Cone(size / 3, size, kLeaf, 3).Scaled({1, 1, 0.5F}).Turned(98, 0, 0).Around(4);
}

Shape Corn(int sides) {
  Shape cob = Ball({0.075F, 0.19F, 0.075F}, kGold, sides);
  // 110 extra balls are affordable in an icon but not in the world model. Their centres lie just
  // under the cob's skin, so at the side a kernel stands out by 0.066 + 0.022 - 0.075 = 0.013.
  if (sides > kWorldSides) {
    for (const Vec3& direction : Scatter(110)) {
      cob += Ball(0.022F, kGold, 6).At(direction * Vec3(0.066F, 0.18F, 0.066F));
    }
  }
  return cob + Leaf(0.27F, 0.12F, kLightLeaf).Turned(-66, 90, 0).At(0.01F, -0.21F, 0).Paired();
}

// The negative y factor stands the cone on its tip, and the lift by 0.2 brings that tip to the
// origin. The tilt therefore pivots on the tip, and the three tops spread from one point at 0.06,
// inside the root.
Shape Carrot(int sides) {
  return Lathe({{0, -0.22F, kOrange},
                {0.04F, -0.14F, kOrange},
                {0.085F, 0.05F, kOrange},
                {0.07F, 0.1F, kOrange},
                {0, 0.12F, kOrange}},
               sides) +
         Cone(0.04F, 0.2F, kLeaf, 4)
             .Scaled({1, -1, 1})
             .At(0, 0.2F, 0)
             .Turned(20, 0, 0)
             .At(0, 0.06F, 0)
             .Around(3);
}

// Body, cap and stalk are one outline. A knot's colour holds up to the next knot, so purple ends
// and green begins exactly at y 0.09.
Shape Eggplant(int sides) {
  return Lathe({{0, -0.17F, kPurple},
                {0.06F, -0.155F, kPurple},
                {0.1F, -0.1F, kPurple},
                {0.1F, -0.03F, kPurple},
                {0.062F, 0.09F, kLeaf},
                {0.05F, 0.14F, kLeaf},
                {0.016F, 0.16F, kLeaf},
                {0.012F, 0.22F, kLeaf}},
               sides);
}

// A rib sits 0.075 off the axis with a z radius of 0.1, so it reaches 0.025 past the centre and
// the six ribs overlap there.
Shape Pumpkin(int sides) {
  return Ball({0.085F, 0.125F, 0.1F}, kOrange, sides).At(0, 0, 0.075F).Around(6) +
         Stalk(0.07F).Scaled({1.6F, 1, 1.6F}).At(0, 0.1F, 0);
}

// `top` is the height where the stalk starts. Callers pass a little less than the flesh's own top,
// so that the stalk is rooted in it: Orange has radius 0.18 and passes 0.14.
Shape Fruit(const Shape& flesh, float top) {
  return flesh +
         (Stalk(0.09F) +
          Leaf(0.17F, 0.1F, kLightLeaf).Turned(-25, 80, 0).Turned(-30, 0, 0).At(0, 0.04F, 0))
             .At(0, top, 0);
}

Shape Orange(int sides) { return Fruit(Ball(0.18F, kOrange, sides + 2), 0.14F); }

Shape Pear(int sides) {
  constexpr Color kRipe = Hex(0xE3DC4F);
  const Shape flesh = Ball({0.17F, 0.21F, 0.17F}, kRipe, sides + 4).Changed([](Vertex& vertex) {
    // The girth goes from 1.05 where Ramp gives 0 down to 0.63 where it gives 1, which leaves a
    // wide belly and a slim neck.
    const float girth = 1.05F - 0.42F * Ramp(vertex.position.y, -0.08F, 0.1F);
    vertex.position *= Vec3(girth, 1, girth);
  });
  return Fruit(flesh, 0.19F);
}

Shape Egg(int sides) {
  return Ball({0.14F, 0.18F, 0.14F}, Hex(0xFBE3BE), sides + 2).Changed([](Vertex& vertex) {
    // The factors are 1 - y for x and z, and 1 for y, which kUp supplies. The top at y 0.18 is
    // narrowed by 0.82 and the bottom widened by 1.18.
    vertex.position *= Vec3(1, 0, 1) * (1 - vertex.position.y) + host::kUp;
  });
}

// A leaf lies along +z, and a negative turn about x lifts its tip, hence the minus sign: 0 is flat
// and 90 is upright.
Shape Leaves(int count, float length, float width, float degreesUp, Color color) {
  return Leaf(length, width, color).Turned(-degreesUp, 0, 0).Around(count);
}

Shape Stem(float height, float radius, Color color) {
  return Lathe({{radius, 0, color}, {radius * 0.7F, height, color}}, 5);
}

Shape Sprout(int leaves, float width, Color color) {
  return Stem(0.2F, 0.025F, color) + Leaves(leaves, 0.28F, width, 28, color).At(0, 0.18F, 0);
}

Shape TomatoPlant() {
  return Stem(0.95F, 0.025F, kLightWood) + Ball({0.27F, 0.22F, 0.27F}, kLeaf, 7).At(0, 0.28F, 0) +
         Ball({0.22F, 0.19F, 0.22F}, kLightLeaf, 7).At(0.02F, 0.55F, 0) +
         Leaves(3, 0.24F, 0.16F, 25, kLeaf).At(0, 0.72F, 0);
}

// The second ring of three leaves is turned by 60 degrees, half of the 120 between neighbours, so
// it fills the gaps of the ring below.
Shape CornPlant() {
  return Stem(1.1F, 0.04F, kLightLeaf) + Leaves(3, 0.5F, 0.16F, 35, kLeaf).At(0, 0.15F, 0) +
         Leaves(3, 0.45F, 0.14F, 45, kLightLeaf).Turned(0, 60, 0).At(0, 0.6F, 0) +
         Leaves(3, 0.24F, 0.06F, 62, kStraw).At(0, 1.05F, 0);
}

Shape CarrotPlant() {
  return (Leaves(4, 0.5F, 0.18F, 62, kLeaf) +
          Leaves(3, 0.34F, 0.16F, 30, kLightLeaf).Turned(0, 45, 0))
      .At(0, 0.05F, 0);
}

Shape EggplantPlant() {
  return Stem(0.7F, 0.035F, kPine) + Leaves(4, 0.4F, 0.28F, 12, kPine).At(0, 0.14F, 0) +
         Leaves(4, 0.36F, 0.24F, 25, kLeaf).Turned(0, 45, 0).At(0, 0.66F, 0);
}

Shape PumpkinPlant() { return Leaves(5, 0.5F, 0.36F, 14, kLeaf).At(0, 0.07F, 0); }

/// The model rests on its origin, so that a dropped one lies on the ground.
void AddItem(const Studio& studio, const std::string& name, Shape (*make)(int), float roll = 0) {
  const Shape shape = make(kWorldSides);
  // Starting from 0 means a shape that is wholly above its origin stays where it is. A carrot
  // reaches down to -0.22 and is lifted by 0.22.
  float lowest = 0;
  for (const Vertex& vertex : shape.vertices) lowest = std::min(lowest, vertex.position.y);
  studio.Add(name, shape.At(0, -lowest, 0));
  // The icon is made afresh at the higher side count and keeps the maker's own origin. The roll
  // affects the icon alone.
  studio.Add(name, Picture::Of(make(kIconSides), {0, 20, roll}));
}

void AddCrop(const Studio& studio, const std::string& name, const Shape& sprout,
             const Shape& plant) {
  // The suffix keeps the plant apart from the item of the same name. Both growth stages are
  // separate parts of one model and share its origin.
  studio.Add(name + "_plant", Model{.parts = {{"Plant", plant}, {"Sprout", sprout}}});
}

}  // namespace

Shape Milk(int sides) {
  return Lathe({{0, -0.2F, kSnow},
                {0.11F, -0.2F, kSnow},
                {0.125F, -0.17F, kSnow},
                {0.125F, -0.12F, kBlue},
                {0.125F, 0, kSnow},
                {0.125F, 0.04F, kSnow},
                {0.065F, 0.15F, kSnow},
                {0.065F, 0.19F, kRed},
                {0.08F, 0.19F, kRed},
                {0.08F, 0.24F, kRed},
                {0, 0.24F, kRed}},
               sides + 1);
}

Shape Wool(int sides) {
  constexpr Color kFleece = Hex(0xF4E6F0);
  Shape wool = Ball(0.14F, kFleece, sides);
  // The tufts sit on a solid core, so eight are enough to hide its outline in the world and
  // sixteen in the icon.
  for (const Vec3& direction : Scatter(sides > kWorldSides ? 16 : 8)) {
    wool += Ball(0.09F, kFleece, sides - 1).At(direction * Vec3(0.14F, 0.11F, 0.13F));
  }
  return wool;
}

Shape Tomato(int sides) {
  return Ball({0.135F, 0.115F, 0.135F}, kRed, sides) + Calyx(0.09F).At(0, 0.12F, 0);
}

Shape Apple(int sides) {
  constexpr Color kPeel = Hex(0xE8403F);
  // The dimple is 1 on the axis and fades quickly: about 0.2 at a distance of 0.1. It pulls the
  // top from 0.18 down to 0.126, which is why the stalk is set at 0.12. The girth grows with
  // height, by 6 percent at y 0.1.
  const Shape flesh = Ball({0.19F, 0.18F, 0.19F}, kPeel, sides + 2).Changed([](Vertex& vertex) {
    const float dimple =
        std::exp(-host::LengthSquared(Vec2(vertex.position.x, vertex.position.z)) * 160);
    vertex.position *=
        Vec3(1 + vertex.position.y * 0.6F, 1 - 0.3F * dimple, 1 + vertex.position.y * 0.6F);
  });
  return Fruit(flesh, 0.12F);
}

/// Stands on its edge, facing along z.
Shape Coin(int sides) {
  constexpr Color kFace = Hex(0xF5A81E);
  // One half has a raised rim at 0.045 and a sunken face at 0.02. It is open at y 0, where its
  // mirror half joins, so the coin is 0.09 thick at the rim.
  const Shape half = Lathe({{0.25F, 0, kGold},
                            {0.235F, 0.045F, kGold},
                            {0.185F, 0.045F, kFace},
                            {0.17F, 0.02F, kFace},
                            {0, 0.02F, kFace}},
                           sides + 5) +
                     Cone(0.12F, 0.035F, kGold, 4).Scaled({0.75F, 1, 1}).At(0, 0.02F, 0);
  // The first turn brings the face from +y to +z, and the second copy then faces -z.
  return half.Turned(90, 0, 0).Around(2);
}

void MakeProduce(const Studio& studio) {
  AddItem(studio, "tomato", Tomato);
  AddItem(studio, "corn", Corn, -35);
  AddItem(studio, "carrot", Carrot, -35);
  AddItem(studio, "eggplant", Eggplant, -35);
  AddItem(studio, "pumpkin", Pumpkin);
  AddItem(studio, "apple", Apple);
  AddItem(studio, "orange", Orange);
  AddItem(studio, "pear", Pear);
  AddItem(studio, "egg", Egg, -15);
  AddItem(studio, "milk", Milk, -12);
  AddItem(studio, "wool", Wool);
  AddItem(studio, "coin", Coin);

  AddCrop(studio, "tomato", Sprout(2, 0.18F, kLightLeaf), TomatoPlant());
  AddCrop(studio, "corn", Sprout(3, 0.1F, kLightLeaf), CornPlant());
  AddCrop(studio, "carrot", Sprout(4, 0.08F, kLeaf), CarrotPlant());
  AddCrop(studio, "eggplant", Sprout(2, 0.2F, kPine), EggplantPlant());
  AddCrop(studio, "pumpkin", Sprout(2, 0.26F, kLeaf), PumpkinPlant());

  studio.Add("apple_tree", RoundTree(kLeaf, kLightLeaf, kCloseUpSides));
  studio.Add("orange_tree", RoundTree(kPine, kLeaf, kCloseUpSides));
  studio.Add("pear_tree", RoundTree(Hex(0x5FA83E), Hex(0x7DBE45), kCloseUpSides));
  // The apples sit 1.15 from the axis, just outside the crown's radius of 1.12, so they show
  // instead of sinking in.
  studio.AddMapIcon(
      "fruit", RoundTree(kLeaf, kLightLeaf) + Apple(10).Scaled(1.6F).At(0, 2.5F, 1.15F).Around(5));
  studio.AddMapIcon("farm",
                    Box({0.7F, 0.14F, 0.6F}, kEarth, 0.06F) +
                        Sprout(2, 0.2F, kLeaf).Scaled(1.7F).Turned(0, 90, 0),
                    {10, 25});
}

}  // namespace art
