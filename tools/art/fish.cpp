/*
 * Models a few kinds of fish from stretched balls, and gives Studio an animated model, a still
 * mesh and a picture of each. Fish builds the mesh from a Kind and a level of detail, tying its
 * parts to two bones that Swim and Flop then move. Catch lays two of the fish side by side as a
 * single shape.
 */
#include <cmath>

#include "studio.h"
#include "things.h"

namespace art {
namespace {

// These values index the bones of the rig in MakeFish, so both must keep the same order.
enum FishBone { kBody, kTail };

struct Kind {
  std::string name;
  Vec3 radii;
  Color scales;
  Color belly;
  Color fins;
};

Shape Fish(const Kind& kind, int sides) {
  const Vec3& size = kind.radii;
  const Shape body = Ball(size, kind.scales, sides + 2).Changed([&](Vertex& vertex) {
    // Height is taken relative to the body, so the blend sits alike on any kind: for a radius of
    // 0.2, belly colour up to -0.12 and scales from -0.02.
    vertex.color =
        host::Lerp(kind.belly, kind.scales, Ramp(vertex.position.y / size.y, -0.6F, -0.1F));
  });
  const Shape fin = Ball({0.025F, 0.08F, 0.17F}, kind.fins, sides - 2);
  const Shape fork = fin.At(0, 0, -0.12F).Turned(34, 0, 0);
  return (body + Eyes(size * Vec3(0.72F, 0.25F, 0.6F), 0.04F, 62) +
          fin.Turned(18, 0, 0).At(0, size.y, -0.05F) +
          fin.Scaled(0.65F)
              .Turned(0, 0, 70)
              .Turned(0, -45, 0)
              .At(size.x + 0.03F, -0.03F, 0)
              .Paired())
             .On(kBody) +
         (fork + fork.Scaled({1, -1, 1})).Scaled({1.6F, 1, 1}).At(0, 0, -size.z * 0.88F).On(kTail);
}

// Built on first use. Catch and the map icon pick kinds by position, so reordering the list
// changes them.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"goldfish", {0.16F, 0.2F, 0.32F}, kOrange, Hex(0xFFD9A0), kRed},
      {"sunfish", {0.14F, 0.28F, 0.31F}, kGold, kCream, kOrange},
      {"mackerel", {0.14F, 0.16F, 0.42F}, kNavy, kSteel, kBlue}};
  return kinds;
}

void Swim(Pose& pose, float t) {
  pose.Turn(kBody, 0, -7 * Wave(t));
  // The tail swings against the body and trails it by 0.15 of a cycle.
  pose.Turn(kTail, 0, 32 * Wave(t, 1, -0.15F));
}

void Flop(Pose& pose, float t) {
  // The absolute value turns the half-rate wave into one hop per cycle, between heights 0.18 and
  // 0.40.
  pose.Shift(kBody, 0, 0.18F + 0.22F * std::abs(Wave(t, 0.5F)), 0);
  pose.Turn(kBody, 20 * Wave(t), 0, 80);
  pose.Turn(kTail, 0, 45 * Wave(t, 2));
}

}  // namespace

Shape Catch(int sides) {
  const Shape goldfish = Fish(Kinds()[0], sides).Turned(0, 0, 90);
  const Shape sunfish = Fish(Kinds()[1], sides).Turned(0, 180, 90);
  return goldfish.At(-0.24F, 0, 0) + sunfish.At(0.24F, 0, 0);
}

void MakeFish(const Studio& studio) {
  const std::vector<Kind>& kinds = Kinds();
  for (const Kind& kind : kinds) {
    // The tail's joint lies just ahead of where Fish attaches the fins, at 0.85 against 0.88 of
    // the body's length radius, so the root stays inside the body as it turns.
    const Rig rig{{"Body", -1, {0, 0, 0}}, {"Tail", kBody, {0, 0, -kind.radii.z * 0.85F}}};
    studio.Add(
        kind.name,
        Model{{{"Body", Fish(kind, 12)}}, rig, {{"swim", 0.6F, Swim}, {"flop", 0.5F, Flop}}});
    studio.Add(kind.name + "_catch", Fish(kind, 8).Scaled(0.6F).Turned(0, 0, 90).At(0, 0.1F, 0));
    studio.Add(kind.name, Picture::Of(Fish(kind, 32), {80, 5, -15}));
  }
  studio.AddMapIcon("fish", Fish(kinds[0], 24), {80, 5, -15});
}

}  // namespace art
