#include "studio.h"

namespace art {
namespace {

/// Floats with its waterline at the origin; its deck is 0.2 above that.
Shape Boat() {
  const Shape hull = Lathe({{0, -0.3F, kRed},
                            {0.6F, -0.22F, kRed},
                            {0.88F, 0.12F, kSnow},
                            {0.98F, 0.42F, kBlue},
                            {1.03F, 0.52F, kBlue},
                            {0.94F, 0.56F, kBlue},
                            {0.86F, 0.5F, kWood},
                            {0.8F, 0.2F, kLightWood},
                            {0, 0.2F, kLightWood}},
                           20)
                         .Scaled({0.85F, 1, 1.6F})
                         .Changed([](Vertex& vertex) {
                           const float bow = std::max(vertex.position.z, 0.0F) / 1.6F;
                           vertex.position.x *= 1 - 0.35F * bow * bow;
                           vertex.position.y += 0.2F * bow * bow;
                         });
  const Shape sails = Slab({{0.06F, 1}, {0.06F, 2.6F}, {1, 1}}, 0.05F, kCream) +
                      Slab({{0, 2.62F}, {0, 2.9F}, {-0.45F, 2.76F}}, 0.04F, kRed);
  return hull + (Rod({0, 0.2F, 0}, {0, 2.9F, 0}, 0.05F, kDarkWood) + sails.Turned(0, -90, 0))
                    .At(0, 0, 0.35F);
}

/// Stands on its skids, its door on the left. The propellers' hubs are at (0, 2.3, 0) and
/// (0.16, 1.85, -2.75).
Shape Helicopter() {
  const Shape skid = Rod({0.7F, 0.08F, -0.8F}, {0.7F, 0.08F, 0.9F}, 0.065F, kSlate) +
                     Rod({0.7F, 0.08F, 0.9F}, {0.7F, 0.22F, 1.15F}, 0.065F, kSlate) +
                     Rod({0.7F, 0.08F, 0}, {0.45F, 0.6F, 0}, 0.05F, kSlate).Row(2, {0, 0, 0.9F});
  return Ball({0.88F, 0.84F, 1.2F}, kGold, 18).At(0, 1.2F, 0) +
         Ball({0.7F, 0.58F, 0.74F}, kGlass, 16).At(0, 1.36F, 0.54F) +
         Ball({0.1F, 0.3F, 0.32F}, kGlass, 12).At(0.8F, 1.3F, -0.22F).Paired() + skid.Paired() +
         Lathe({{0.42F, 0, kGold},
                {0.27F, 0.9F, kRed},
                {0.21F, 1.3F, kGold},
                {0.12F, 2, kGold},
                {0, 2.08F, kGold}},
               10)
             .Turned(-82, 0, 0)
             .At(0, 1.3F, -0.8F) +
         Ball({0.07F, 0.45F, 0.24F}, kRed).Turned(-20, 0, 0).At(0, 1.8F, -2.75F) +
         Ball({0.42F, 0.2F, 0.55F}, kRed).At(0, 1.98F, -0.1F) +
         Drum(0.08F, 0.3F, kSlate, 8).At(0, 2.05F, 0);
}

/// Turns about y.
Shape Propeller(float length) {
  const Shape blade =
      Box({0.13F * length, 0.05F, length * 0.82F}, kSlate, 0.02F).At(0, 0, length * 0.41F) +
      Box({0.13F * length, 0.05F, length * 0.2F}, kCream, 0.02F).At(0, 0, length * 0.9F);
  return blade.Around(4) + Ball(0.08F * length, kRed, 8);
}

}  // namespace

void MakeVehicles(const Studio& studio) {
  studio.Add("boat", Boat());
  studio.Add("helicopter", Model{.parts = {{"Body", Helicopter()},
                                           {"Main", Propeller(2.2F)},
                                           {"Rear", Propeller(0.5F).Turned(0, 0, 90)}}});
  studio.AddMapIcon("dock", Boat(), {-75, 15});
}

}  // namespace art
