/*
 * Builds the human figures, which share one rig and one set of clips and differ in their outfits.
 * Shapes are modelled at their rest positions and tied to a joint with On, so the pose functions
 * move them by turning joints. A pose function gets a pose at rest and a time from 0 to 1, and a
 * later turn of a joint replaces an earlier one, so helpers such as Arms and HoldRod run before
 * the adjustments. Person joins body, rig and clips, and MakePeople hands the finished models to
 * the studio.
 */
#include <cmath>

#include "studio.h"
#include "things.h"

namespace art {
namespace {

// These number the entries of kRig, so the two orders must agree. Forearm and hand must directly
// follow their arm, because Limbs reaches them as arm + 1 and arm + 2.
enum Bone {
  kHips,
  kChest,
  kHead,
  kArmL,
  kForearmL,
  kHandL,
  kArmR,
  kForearmR,
  kHandR,
  kLegL,
  kLegR
};

// Positions are in the model's space, not relative to the parent: the right hand hangs 0.18 below
// its forearm's joint. Parents come before their children, as the model writer needs.
const Rig kRig{{"Hips", -1, {0, 0.5F, 0}},
               {"Chest", kHips, {0, 0.6F, 0}},
               {"Head", kChest, {0, 0.98F, 0}},
               {"ArmL", kChest, {-0.26F, 0.88F, 0}},
               {"ForearmL", kArmL, {-0.3F, 0.7F, 0}},
               {"HandL", kForearmL, {-0.33F, 0.52F, 0}},
               {"ArmR", kChest, {0.26F, 0.88F, 0}},
               {"ForearmR", kArmR, {0.3F, 0.7F, 0}},
               {"HandR", kForearmR, {0.33F, 0.52F, 0}},
               {"LegL", kHips, {-0.12F, 0.46F, 0}},
               {"LegR", kHips, {0.12F, 0.46F, 0}}};

// MakePeople fills this by position, so reordering the fields would swap colours without an error.
struct Outfit {
  Color shirt;
  Color trousers;
  Color hair;
  Color skin = kSkin;
  Shape headwear;  ///< About the middle of the head.
};

Shape Head(const Outfit& outfit) {
  // Just the half from the middle to x = 0.05 is laid out here, its corner 0.02 higher; Paired
  // completes the smile.
  const Shape smile =
      Rod({0, -0.145F, 0.283F}, {0.05F, -0.125F, 0.287F}, 0.011F, Hex(0xA8503C), 4).Paired();
  // Modelled about the head's own middle, with the face toward +z; Body lifts it into place. The
  // hair is a ball of nearly the same size, moved up and back so that the face stays bare.
  return Ball({0.34F, 0.31F, 0.32F}, outfit.skin, 16) +
         Ball({0.355F, 0.3F, 0.32F}, outfit.hair, 12).At(0, 0.05F, -0.055F) +
         Eyes({0.125F, 0, 0.285F}, 0.042F, 22) +
         Ball({0.04F, 0.032F, 0.03F}, Darker(outfit.skin, 0.94F), 6).At(0, -0.06F, 0.315F) +
         Ball({0.06F, 0.04F, 0.02F}, kPink, 8).Turned(14, 40, 0).At(0.2F, -0.09F, 0.232F).Paired() +
         smile + Ball(0.06F, outfit.skin, 6).At(0.34F, -0.03F, 0.02F).Paired() + outfit.headwear;
}

/// `side` is 1 for the right and -1 for the left.
Shape Limbs(const Outfit& outfit, float side, Bone arm, Bone leg) {
  const auto at = [&](int bone) { return kRig[static_cast<std::size_t>(bone)].position; };
  // A rod runs from its joint to the next and is tied to the upper one, so a turn swings the whole
  // segment. The leg has no lower joints, so the shoe is tied to the leg as well.
  return Rod(at(arm), at(arm + 1), 0.085F, outfit.shirt, 8).On(arm) +
         Rod(at(arm + 1), at(arm + 2), 0.062F, outfit.skin, 8).On(arm + 1) +
         Ball(0.085F, outfit.skin, 8).At(at(arm + 2)).On(arm + 2) +
         (Rod(at(leg), {0.12F * side, 0.2F, 0}, 0.105F, outfit.trousers, 8) +
          Ball({0.115F, 0.095F, 0.17F}, kDarkWood, 8).At(0.12F * side, 0.08F, 0.04F))
             .On(leg);
}

Shape Body(const Outfit& outfit) {
  // Modelled for one side at x = 0.11 and paired below. The straps and bib belong to the chest and
  // the seat to the hips, so they part slightly when the spine turns.
  const Shape strap = Box({0.07F, 0.24F, 0.4F}, outfit.trousers, 0.035F).At(0.11F, 0.85F, 0) +
                      Ball(0.028F, kGold, 5).At(0.11F, 0.78F, 0.205F);
  return Ball({0.265F, 0.21F, 0.225F}, outfit.trousers, 12).At(0, 0.54F, 0).On(kHips) +
         (Ball({0.25F, 0.27F, 0.2F}, outfit.shirt, 12).At(0, 0.74F, 0) + strap.Paired() +
          Box({0.28F, 0.2F, 0.1F}, outfit.trousers).At(0, 0.69F, 0.16F))
             .On(kChest) +
         Head(outfit).At(0, 1.25F, 0.01F).On(kHead) + Limbs(outfit, -1, kArmL, kLegL) +
         Limbs(outfit, 1, kArmR, kLegR);
}

/// Pushed back, so that the face shows from above.
Shape Hat(Color color, Color band, float brim) {
  // The profile runs from the axis along the underside to the brim and back up to the axis at the
  // crown. It is tilted about its own origin before being moved onto the head.
  return Lathe({{0, 0, color},
                {brim, -0.03F, color},
                {brim + 0.01F, 0.01F, color},
                {0.29F, 0.05F, band},
                {0.28F, 0.12F, color},
                {0.25F, 0.21F, color},
                {0.15F, 0.26F, color},
                {0, 0.27F, color}},
               16)
      .Turned(-20, 0, 0)
      .At(0, 0.18F, -0.06F);
}

Shape Cap(Color color, Color peak) {
  // Peak and badge are joined to the crown before the tilt, so that the three lean back together.
  return (Lathe({{0.31F, 0, peak},
                 {0.32F, 0.06F, color},
                 {0.35F, 0.14F, color},
                 {0.26F, 0.21F, color},
                 {0, 0.23F, color}},
                14) +
          Ball({0.23F, 0.025F, 0.18F}, peak).At(0, 0.02F, 0.3F) +
          Ball(0.04F, kGold, 6).At(0, 0.11F, 0.335F))
      .Turned(-16, 0, 0)
      .At(0, 0.16F, -0.04F);
}

Shape Moustache(Color color) {
  return Ball({0.085F, 0.036F, 0.04F}, color, 8)
      .Turned(0, 14, -14)
      .At(0.07F, -0.11F, 0.29F)
      .Paired();
}

// Sets both arms and forearms, replacing what they had. `inward` changes sign for the right arm
// because the arms mirror each other, and a positive `elbows` bends the forearms forward.
void Arms(Pose& pose, float left, float right, float elbows, float inward = -6) {
  pose.Turn(kArmL, left, 0, inward);
  pose.Turn(kArmR, right, 0, -inward);
  pose.Turn(kForearmL, -elbows);
  pose.Turn(kForearmR, -elbows);
}

void Idle(Pose& pose, float t) {
  // The waves here run one or two whole periods, so the clip ends in the pose it began with and
  // can loop.
  pose.Shift(kChest, 0, 0.012F * Wave(t, 2), 0);
  pose.Turn(kHead, -6 + 2 * Wave(t, 2, 0.2F), 9 * Wave(t));
  Arms(pose, 2 * Wave(t, 2), 2 * Wave(t, 2), 12, -7 - 2 * Wave(t, 2));
}

void Walk(Pose& pose, float t) {
  // One period is two steps: a leg swings forward and back once.
  const float stride = Wave(t);
  // Two bobs per stride. The hips are highest, 0.065, at t = 0 when the legs pass each other, and
  // lowest, -0.005, at t = 0.25 when they are furthest apart.
  pose.Shift(kHips, 0, 0.03F + 0.035F * Wave(t, 2, 0.25F), 0);
  pose.Turn(kHips, 0, 6 * stride, 2 * Wave(t, 1, 0.25F));
  // The chest turns against the hips, and the head makes up the difference: 6 - 13 + 7 = 0, so the
  // face keeps pointing ahead.
  pose.Turn(kChest, 7, -13 * stride);
  pose.Turn(kHead, -9, 7 * stride);
  pose.Turn(kLegL, -42 * stride);
  pose.Turn(kLegR, 42 * stride);
  // Each arm swings against the leg on its own side.
  Arms(pose, 42 * stride, -42 * stride, 35, -10);
}

/// The left hand dips into the bag that the right one holds, and flings the seed halfway through.
void Plant(Pose& pose, float t) {
  // 0 until t = 0.3, 1 from 0.55 to 0.6, and back to 0 at the end, so the clip closes on its first
  // pose.
  const float fling = Ramp(t, 0.3F, 0.55F) - Ramp(t, 0.6F, 1);
  pose.Turn(kChest, 8, 18 - 36 * fling);
  pose.Turn(kHead, 0, -10 + 20 * fling);
  pose.Turn(kArmR, -25, -20);
  pose.Turn(kForearmR, -60);
  // Keeps the hand upright however chest and arm lean, so it has to follow their turns.
  pose.Level(kHandR, 0);
  pose.Turn(kArmL, -45 - 40 * fling, 50 - 80 * fling);
  pose.Turn(kForearmL, -50 + 45 * fling);
}

void Water(Pose& pose, float t) {
  pose.Turn(kChest, 8, 14 * Wave(t));
  pose.Turn(kArmR, -65, -14);
  pose.Turn(kForearmR, -25);
  // Tips the hand between 26 and 38 degrees, measured in the model's space, while it swings from
  // side to side in time with the chest.
  pose.Level(kHandR, 32 + 6 * Wave(t, 2), 14 * Wave(t) - 8);
  pose.Turn(kArmL, 10, 0, -28);
  pose.Turn(kForearmL, -30);
}

void Harvest(Pose& pose, float t) {
  // Goes from 48 degrees to -52 by t = 0.52, rests until 0.58 and returns.
  const float sweep = 48 - 100 * (Ramp(t, 0.25F, 0.52F) - Ramp(t, 0.58F, 1));
  pose.Turn(kChest, 12, sweep);
  // Takes back half of the chest's turn, so the head follows the sweep only halfway.
  pose.Turn(kHead, -6, -sweep / 2);
  Arms(pose, -55, -50, 25, 24);
  pose.Level(kHandR, 0, sweep * 1.2F);
}

void Shake(Pose& pose, float t) {
  // Shifting the hips carries the whole figure, legs included.
  pose.Shift(kHips, 0, -0.02F, 0.04F * Wave(t));
  pose.Turn(kChest, 10 + 8 * Wave(t));
  pose.Turn(kHead, -22 - 6 * Wave(t));
  pose.Turn(kLegL, -18);
  pose.Turn(kLegR, 20);
  Arms(pose, -85, -85, 15, 8);
}

/// Both hands on the rod, which points `lift` degrees above the horizontal.
void HoldRod(Pose& pose, float lift, float lean) {
  pose.Turn(kChest, lean);
  pose.Turn(kLegL, -12);
  pose.Turn(kLegR, 12);
  // With a lift of 52 the left arm swings to -56.4 and the right to -66.8 degrees.
  Arms(pose, -20 - lift * 0.7F, -20 - lift * 0.9F, 40, 22);

  // Raised high, it has to pass beside the head.
  const float high = Ramp(lift, 55, 100);
  // Replaces the turn that Arms gave. Up to a lift of 55 the two are equal; from there to 100 the
  // sideways angle moves from -22 to 40.
  pose.Turn(kArmR, -20 - lift * 0.9F, 0, -22 + 62 * high);
  // Being levelled, the rod's angle does not depend on `lean` or the arms. It must follow the
  // turns of chest and right arm; callers may still move the left arm, the head or the legs
  // afterwards.
  pose.Level(kHandR, -lift, -20 * high);
}

void Cast(Pose& pose, float t) {
  const float back = Ramp(t, 0, 0.42F) - Ramp(t, 0.45F, 0.62F);
  // The lift climbs from 30 to 135 degrees, whips forward to 12 at t = 0.65, and settles at 30
  // again.
  HoldRod(pose, 30 + 105 * back - 18 * (Ramp(t, 0.5F, 0.65F) - Ramp(t, 0.65F, 1)), 6 - 22 * back);
}

void Reel(Pose& pose, float t) {
  HoldRod(pose, 52 + 7 * Wave(t), -12 + 4 * Wave(t));
  // Waves a quarter period apart on two axes make the left forearm circle twice. It has to follow
  // HoldRod, which sets that forearm too.
  pose.Turn(kForearmL, -50 + 22 * Wave(t, 2), 22 * Wave(t, 2, 0.25F));
}

void Land(Pose& pose, float t) {
  const float pull = Hold(t, 0.22F);
  HoldRod(pose, 45 + 45 * pull, -14 * pull);
  // The left arm lets go of the rod and swings up and outward, from 22 to -40 degrees sideways.
  pose.Turn(kArmL, -50 - 70 * pull, 0, 22 - 62 * pull);
  pose.Turn(kHead, -14 * pull);
  // The absolute value of one and a half periods makes three hops. The middle one reaches 0.14;
  // `pull` lowers the other two.
  pose.Shift(kHips, 0, 0.14F * pull * std::abs(Wave(t, 1.5F)), 0);
}

/// The blow lands at the clip's end.
void Chop(Pose& pose, float t) {
  // A slow rise until t = 0.75, a short hold until 0.84, then a drop in the last 0.16.
  const float raised = Ramp(t, 0.15F, 0.75F) - Ramp(t, 0.84F, 1);
  pose.Turn(kChest, 18 - 28 * raised, 22 * raised);
  Arms(pose, -45 - 30 * raised, -45 - 85 * raised, 20, 24 - 62 * raised);
  pose.Level(kHandR, -5 - 115 * raised, -15 * raised);
}

void Greet(Pose& pose, float t) {
  const float up = Hold(t, 0.2F);
  // Comes first, because the turns below replace those that Idle gives the right arm. The 7
  // degrees equal the arm's sideways angle in Idle at t = 0.
  Idle(pose, t);
  pose.Turn(kArmR, 0, 0, 7 + 95 * up);
  pose.Turn(kForearmR, 0, 0, up * (20 + 25 * Wave(t, 4)));
}

// The numbers are seconds. They set a clip's speed alone, since the pose functions see just the
// share of time that has passed.
Model Person(const Outfit& outfit) {
  return {{{"Body", Body(outfit)}},
          kRig,
          {{"idle", 4, Idle},
           {"walk", 0.56F, Walk},
           {"plant", 0.6F, Plant},
           {"water", 1.2F, Water},
           {"harvest", 0.6F, Harvest},
           {"shake", 0.3F, Shake},
           {"cast", 1, Cast},
           {"reel", 0.6F, Reel},
           {"land", 1.6F, Land},
           {"chop", 1, Chop},
           {"greet", 2, Greet}}};
}

}  // namespace

Shape Eyes(const Vec3& position, float size, float yaw) {
  const Shape eye =
      Ball({0.9F, 1.2F, 0.6F}, kInk, 8) + Ball(0.32F, kSnow, 5).At(0.2F, 0.45F, 0.42F);
  // The eye is modelled at unit size, so scaling comes before the move, which is in the head's
  // units. Pairing comes last, so that the outward yaw is mirrored too.
  return eye.Scaled(size).Turned(0, yaw, 0).At(position).Paired();
}

void MakePeople(const Studio& studio) {
  const Outfit farmer{kCream, kLeaf, Hex(0x4A3428), Hex(0xE8B183), Hat(kLightWood, kLeaf, 0.42F)};
  studio.Add("player", Person({kRed, kBlue, kDarkWood, kSkin, Hat(kStraw, kRed, 0.48F)}));
  studio.Add("farmer", Person(farmer));
  // The moustache is added to the hat because headwear is placed about the head's middle, and so
  // it moves with the head.
  studio.Add("merchant", Person({kGold, kPurple, kInk, Hex(0xC98F63),
                                 Hat(kPurple, kGold, 0.36F) + Moustache(kInk)}));
  studio.Add("skipper",
             Person({kSnow, kNavy, kSteel, kSkin, Cap(kSnow, kNavy) + Moustache(kSnow)}));
}

}  // namespace art
