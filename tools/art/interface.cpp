/*
 * Draws the interface's pictures in code and hands them to Studio by name. A helper starts from a
 * blank Picture and chains calls: shapes such as Circle, Plate or Line gather into one outline,
 * Shadow and Rim go beneath it, and Fill or Stroke paints it and ends it. Later shapes cover
 * earlier ones, so the order of a chain is the order of its layers. Some pictures also take in a
 * rendered 3D Shape through Portrait. MakeInterface calls the helpers and fixes the names.
 */
#include <array>

#include "studio.h"
#include "things.h"

// What is white here is there to be tinted.
namespace art {
namespace {

Picture Icon() { return {128, 128}; }

/// To be sliced with a border of 56 pixels, of which the outer 12 are its shadow.
Picture Panel() { return Icon().Plate({12, 10}, {104, 104}, 42).Shadow(8).Fill(kSnow); }

/// To be sliced with a border of 44 pixels.
Picture Key() { return Icon().Plate({4, 4}, {120, 112}, 34).Rim(Hex(0xB9B9B9), 0, 9).Fill(kSnow); }

/// To be sliced with a border of 32 pixels.
Picture BarPlate() { return Picture(72, 72).Plate({1, 1}, {70, 70}, 31).Fill(kSnow); }

Picture RoundPlate(Color face) {
  // The centre sits 3 pixels above the middle, leaving 17 below the disc for its shadow and 11
  // above. The inner circle leaves a cream ring 11 pixels wide, which merges with the face when
  // that is cream too.
  return Picture(192, 192)
      .Circle({96, 93}, 82)
      .Shadow(9)
      .Fill(kCream)
      .Circle({96, 93}, 71)
      .Fill(face);
}

Picture Bubble() {
  // The tail's upper corners lie inside the circle, so both shapes join into one silhouette under
  // a single shadow and fill.
  return Picture(128, 148)
      .Circle({64, 60}, 53)
      .Polygon({{84, 104}, {64, 140}, {44, 104}}, 5)
      .Shadow(6)
      .Fill(kCream);
}

Picture StickBase() {
  Picture picture(256, 256);
  // The circle is given twice because Fill ends the first outline and Stroke needs one of its own.
  picture.Circle({128, 128}, 122)
      .Fill(Hex(0xFFFFFF, 0.22F))
      .Circle({128, 128}, 122)
      .Stroke(Hex(0xFFFFFF, 0.85F), 6);
  for (const Vec2& out : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    const Vec2 across{out.y, -out.x};
    // A chevron pointing outward: for `out` (1, 0) it runs through (222, 116), (233, 128) and
    // (222, 140), with its tip inside the ring.
    picture
        .Line({128.0F + out * 94.0F + across * 12.0F, 128.0F + out * 105.0F,
               128.0F + out * 94.0F - across * 12.0F})
        .Stroke(Hex(0xFFFFFF, 0.7F), 6);
  }
  return picture;
}

Picture Lock() {
  // The shackle is a whole rounded loop down to y 90; the body, drawn after it from y 54, hides
  // the lower part.
  return Icon()
      .Plate({42, 20}, {44, 70}, 22)
      .Stroke(kSlate, 13)
      .Plate({24, 54}, {80, 62}, 16)
      .Shadow(4)
      .Fill(kGold)
      .Circle({64, 79}, 9)
      .Fill(kDarkWood)
      .Line({{64, 82}, {64, 98}})
      .Stroke(kDarkWood, 8);
}

/// Points right.
Picture Arrow() {
  return Icon()
      .Polygon({{12, 46}, {62, 46}, {62, 16}, {118, 62}, {62, 108}, {62, 78}, {12, 78}}, 7)
      .Shadow(8)
      .Rim(kSnow, 10)
      .Fill(kGold);
}

/// Its fingertip is at the top.
Picture Hand() {
  // Neighbouring fingers overlap by 4 pixels and run down into the palm. One Rim and one Fill for
  // the lot put the outline around the whole hand, as the fill covers any rim inside it.
  return Icon()
      .Plate({42, 10}, {22, 76}, 11)
      .Plate({60, 46}, {20, 40}, 10)
      .Plate({76, 51}, {19, 40}, 9)
      .Plate({91, 58}, {17, 36}, 8)
      .Polygon({{42, 66}, {108, 70}, {102, 114}, {52, 114}}, 18)
      .Polygon({{16, 72}, {32, 60}, {62, 92}, {54, 114}}, 9)
      .Rim(kInk, 8)
      .Fill(kSnow);
}

Picture Cross() {
  return Icon().Line({{34, 34}, {94, 94}}).Line({{94, 34}, {34, 94}}).Stroke(kSnow, 20);
}

Picture Play() { return Icon().Polygon({{30, 12}, {116, 64}, {30, 116}}, 18).Fill(kSnow); }

Picture MapIcon() {
  return Icon()
      .Plate({8, 8}, {112, 112}, 28)
      .Fill(kWater)
      .Polygon({{26, 26}, {66, 26}, {66, 60}, {102, 60}, {102, 98}, {26, 98}}, 12)
      .Rim(kSand, 8, 2)
      .Fill(kGrass)
      .Circle({50, 76}, 9)
      .Rim(kSnow, 6)
      .Fill(kRed);
}

Picture LevelsIcon() {
  // The pole comes last, to cover the flag's straight edge and stand in front of the grass.
  return Icon()
      .Polygon({{38, 14}, {116, 42}, {38, 72}}, 7)
      .Fill(kRed)
      .Plate({10, 98}, {76, 22}, 11)
      .Fill(kGrass)
      .Line({{36, 14}, {36, 102}})
      .Stroke(kDarkWood, 10);
}

/// Fills its square, so that neighbours join.
Picture MapTile() {
  // The inner plate leaves a 5 pixel grey edge, so two tiles side by side show a 10 pixel line.
  return Icon()
      .Plate({0, 0}, {128, 128}, 14)
      .Fill(Hex(0xE4E4E4))
      .Plate({5, 5}, {118, 118}, 12)
      .Fill(kSnow);
}

Picture Pin() {
  return Icon()
      .Circle({64, 46}, 34)
      .Polygon({{92, 64}, {64, 118}, {36, 64}}, 6)
      .Shadow(8)
      .Rim(kSnow, 10)
      .Fill(kRed)
      .Circle({64, 46}, 14)
      .Fill(kSnow);
}

/// Level `index`, from 0: a little island of its own.
Picture LevelPicture(std::size_t index) {
  // at() throws for an index past the last tree, so the loop in MakeInterface must not outrun this
  // array.
  const std::array trees{
      RoundTree(kLeaf, kLightLeaf) + Apple(10).Scaled(1.3F).At(0, 2.5F, 1.15F).Around(5),
      RoundTree(Hex(0xFFA9C0), Hex(0xFFC6D4)), Pine().Scaled(1.2F)};
  // The layers overlap in height to leave no gaps, and the grass ends at y 0, where the trees
  // stand.
  const Shape island = Box({4.6F, 0.3F, 4.2F}, kSand, 0.15F).At(0, -0.75F, 0) +
                       Box({3.8F, 0.7F, 3.4F}, kEarth, 0.3F).At(0, -0.45F, 0) +
                       Box({4, 0.4F, 3.6F}, kGrass, 0.2F).At(0, -0.2F, 0);
  return Picture(192, 192).Portrait(island + trees.at(index) + Stone(0.35F, kStone).At(1.2F, 0, 1),
                                    {30, 25}, 184);
}

/// The name in an arch, each letter about its own x.
Picture Logo(const std::string& name, const std::vector<float>& middles) {
  Picture logo(1000, 340);
  // Returns a reference, so the rims and fill chained onto it paint `logo` itself and not a copy.
  const auto letters = [&]() -> Picture& {
    for (std::size_t i = 0; i < name.size(); ++i) {
      // About -1 to 1 across the logo. A letter at x 158 gets -0.855, which lowers it by 16 pixels
      // and tilts it by -6 degrees. `middles` needs an entry for each byte of `name`, as the index
      // isn't checked.
      const float offCentre = (middles[i] - 500) / 400;
      logo.Text(name.substr(i, 1), {middles[i], 236 + 22 * offCentre * offCentre}, 232,
                7 * offCentre);
    }
    return logo;
  };
  // Rims go from widest to narrowest, since each is painted over the one before and would
  // otherwise hide it.
  letters()
      .Rim(Hex(0x1B2B45, 0.22F), 58, 26)
      .Rim(kDarkWood, 52, 14)
      .Rim(kCream, 52)
      .Rim(Hex(0xE8891F), 17, 6)
      .Rim(kGold, 15)
      .Fill(kGold);
  const Shape sprig =
      Leaf(1, 0.55F, kLeaf).Turned(-42, 90, 0) + Leaf(0.8F, 0.48F, kLightLeaf).Turned(-42, -90, 0);
  // Placed from the first letter's middle, so the sprig follows that letter when the spacing
  // changes.
  return logo.Portrait(sprig.Scaled({1, 2, 1}).Turned(50, 0, 0), {0, 20, 10}, 120,
                       {middles[0] - 6, 58});
}

}  // namespace

void MakeInterface(const Studio& studio) {
  // Its corners must fit the 56 pixel border: at the bottom, a margin of 14 plus a radius of 42
  // just does, leaving 16 pixels in the middle to stretch.
  studio.Add("panel", Panel());
  studio.Add("key", Key());
  studio.Add("bar", BarPlate());
  studio.Add("disc", RoundPlate(kCream));
  studio.Add("disc_gold", RoundPlate(kGold));
  studio.Add("disc_red", RoundPlate(kRed));
  studio.Add("bubble", Bubble());
  studio.Add("stick_base", StickBase());
  studio.Add("lock", Lock());
  studio.Add("arrow", Arrow());
  studio.Add("hand", Hand());
  studio.Add("cross", Cross());
  studio.Add("play", Play());
  studio.Add("map", MapIcon());
  studio.Add("levels", LevelsIcon());
  studio.Add("map_tile", MapTile());
  studio.Add("map_player", Pin());
  studio.Add("map_unlock", Icon()
                               .Plate({12, 12}, {104, 104}, 16)
                               .Fill(Hex(0xFFFFFF, 0.28F))
                               .Portrait(Coin(28), {0, 0}, 52));
  // Names count from 1 while the pictures' index counts from 0.
  for (std::size_t level = 0; level < 3; ++level) {
    studio.Add("level_" + std::to_string(level + 1), LevelPicture(level));
  }
  studio.Add("logo", Logo("Orvallo", {158, 308, 432, 566, 672, 744, 852}));
  studio.Add("logo_lumora", Logo("Lumora", {130, 262, 442, 622, 748, 866}));
}

}  // namespace art
