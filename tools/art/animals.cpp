/*
 * Builds the animals, the teat and the bucket out of simple solids and hands them to the studio.
 * An animal's solids are bound with On to the bones of a rig, and its clips move those bones
 * through pose functions of the time t. The hen has its own rig, while the cow and the sheep share
 * bone order, legs and clips. Blend shapes do what bones don't: shearing, the pull on a teat and
 * the filling of the bucket.
 */
#include <algorithm>
#include <cmath>

#include "studio.h"
#include "things.h"

namespace art {
namespace {

// Paler than they are to look, since they hang in the cow's shade.
constexpr Color kUdder = Hex(0xFFCFCF);
constexpr Color kTeat = Hex(0xFFB8BC);

namespace hen {

// The values index the rig below, as parents and in On, so both lists must keep the same order.
enum Bone { kRoot, kBody, kHead, kWingL, kWingR, kLegL, kLegR };

// Positions are in the model's space, not relative to the parent: the head turns at height 0.48,
// below its ball at 0.66, though its parent is at 0.3.
const Rig kRig{{"Root", -1, {0, 0, 0}},
               {"Body", kRoot, {0, 0.3F, 0}},
               {"Head", kBody, {0, 0.48F, 0.14F}},
               {"WingL", kBody, {-0.24F, 0.48F, 0}},
               {"WingR", kBody, {0.24F, 0.48F, 0}},
               {"LegL", kRoot, {-0.09F, 0.22F, 0}},
               {"LegR", kRoot, {0.09F, 0.22F, 0}}};

Shape Body(Color feathers) {
  const Shape head =
      Ball(0.18F, feathers, 12) + Eyes({0.105F, 0.035F, 0.13F}, 0.028F, 42) +
      Cone(0.055F, 0.12F, kOrange, 6).Turned(95, 0, 0).At(0, 0, 0.16F) +
      Ball({0.035F, 0.07F, 0.055F}, kRed, 6).Row(3, {0, 0.01F, 0.075F}).At(0, 0.19F, 0.01F) +
      Ball({0.03F, 0.05F, 0.03F}, kRed, 6).At(0, -0.08F, 0.165F);
  const Shape tail = Ball({0.06F, 0.17F, 0.08F}, feathers, 7).At(0, 0.12F, 0);
  const Shape wing = Ball({0.055F, 0.14F, 0.2F}, Darker(feathers, 0.93F), 8).At(0, 0.38F, -0.03F);
  const Shape leg = Rod({0, 0.22F, 0}, {0, 0.02F, 0}, 0.022F, kOrange) +
                    Ball({0.06F, 0.022F, 0.08F}, kOrange, 6).At(0, 0.02F, 0.04F);
  // Offsets add up, so the wing already built at height 0.38 just moves sideways here. The tail is
  // a middle feather and a mirrored pair leaned 28 degrees, tilted back as one.
  return (Ball({0.27F, 0.25F, 0.31F}, feathers, 12).At(0, 0.39F, 0) +
          (tail + tail.Turned(0, 0, 28).Paired()).Turned(-32, 0, 0).At(0, 0.46F, -0.22F))
             .On(kBody) +
         head.At(0, 0.66F, 0.19F).On(kHead) + wing.At(-0.26F, 0, 0).On(kWingL) +
         wing.At(0.26F, 0, 0).On(kWingR) + leg.At(-0.09F, 0, 0).On(kLegL) +
         leg.At(0.09F, 0, 0).On(kLegR);
}

void Idle(Pose& pose, float t) {
  pose.Shift(kBody, 0, 0.008F * Wave(t, 2), 0);
  // The clamp makes the head rest at 30 degrees on either side instead of swinging through: a wave
  // of 0.5 gives 1.5, which is cut to 1.
  pose.Turn(kHead, 0, 30 * std::clamp(3 * Wave(t), -1.0F, 1.0F));
}

void Walk(Pose& pose, float t) {
  pose.Turn(kBody, 6, 0, 7 * Wave(t));
  pose.Shift(kHead, 0, 0, 0.04F * Wave(t, 2));
  pose.Turn(kLegL, 40 * Wave(t));
  pose.Turn(kLegR, -40 * Wave(t));
}

void Peck(Pose& pose, float t) {
  pose.Turn(kBody, Hold(t, 0.2F) * 42);
  pose.Turn(kHead, Hold(t, 0.2F) * (28 + 20 * Wave(t, 5)));
}

void Flap(Pose& pose, float t) {
  // As 65 exceeds 40, a wing at full hold beats between 25 and 105 degrees and does not swing into
  // the body.
  const float beat = Hold(t, 0.2F) * (65 + 40 * Wave(t, 6));
  pose.Shift(kRoot, 0, 0.22F * Hold(t, 0.45F), 0);
  pose.Turn(kBody, -14 * Hold(t, 0.2F));
  pose.Turn(kWingL, 0, 0, -beat);
  pose.Turn(kWingR, 0, 0, beat);
}

Model Make(Color feathers) {
  return {{{"Body", Body(feathers)}},
          kRig,
          {{"idle", 2.4F, Idle}, {"walk", 0.4F, Walk}, {"peck", 1.6F, Peck}, {"flap", 1.1F, Flap}}};
}

}  // namespace hen

/// The cow and the sheep move alike.
namespace beast {

enum Bone { kRoot, kBody, kHead, kTail, kFrontL, kFrontR, kHindL, kHindR };

/// `hip` is the top of the right front leg.
Rig MakeRig(const Vec3& neck, const Vec3& tail, const Vec3& hip) {
  // One hip gives all four legs by changing signs: (0.28, 0.78, 0.53) puts the left hind leg at
  // (-0.28, 0.78, -0.53). Legs hang from the root, so the body can bob and lean without dragging
  // the feet along.
  return {{"Root", -1, {0, 0, 0}},
          {"Body", kRoot, {0, hip.y, 0}},
          {"Head", kBody, neck},
          {"Tail", kBody, tail},
          {"FrontL", kRoot, hip * Vec3(-1, 1, 1)},
          {"FrontR", kRoot, hip},
          {"HindL", kRoot, hip * Vec3(-1, 1, -1)},
          {"HindR", kRoot, hip * Vec3(1, 1, -1)}};
}

Shape Legs(const Rig& rig, float radius, Color color, Color hooves) {
  Shape legs;
  for (const Bone bone : {kFrontL, kFrontR, kHindL, kHindR}) {
    const Vec3& hip = rig[bone].position;
    // A knot is a radius, a height and a colour. The top goes 0.08 above the hip, into the trunk,
    // so that a swinging leg opens no gap.
    legs += Lathe({{0, 0, hooves},
                   {radius * 1.08F, 0, hooves},
                   {radius, 0.12F, color},
                   {radius * 0.9F, hip.y / 2, color},
                   {radius * 1.25F, hip.y + 0.08F, color}},
                  16)
                .At(hip.x, 0, hip.z)
                .On(bone);
  }
  return legs;
}

/// Only the head and the tail move, so that close-ups have a still body to work on.
void Idle(Pose& pose, float t) {
  pose.Turn(kHead, 3 * Wave(t, 2), 8 * Wave(t));
  pose.Turn(kTail, 0, 0, 18 * Wave(t, 2));
}

void Walk(Pose& pose, float t) {
  pose.Shift(kBody, 0, 0.018F * Wave(t, 2), 0);
  pose.Turn(kBody, 0, 0, 2.5F * Wave(t));
  pose.Turn(kHead, 5 * Wave(t, 2, 0.2F));
  pose.Turn(kTail, 0, 0, 20 * Wave(t));
  // Diagonal legs swing together, against the other pair.
  for (const Bone leg : {kFrontL, kHindR}) pose.Turn(leg, 24 * Wave(t));
  for (const Bone leg : {kFrontR, kHindL}) pose.Turn(leg, -24 * Wave(t));
}

void Graze(Pose& pose, float t) {
  // Scales the moves of body and head, so at zero both are as built; the tail swishes throughout.
  const float down = Hold(t, 0.2F);
  pose.Turn(kBody, 7 * down);
  pose.Shift(kHead, 0, -0.14F * down, 0.02F * down);
  pose.Turn(kHead, down * (48 + 5 * Wave(t, 7)), 5 * down * Wave(t, 3));
  pose.Turn(kTail, 0, 0, 25 * Wave(t, 4));
}

void Call(Pose& pose, float t) {
  const float up = Hold(t, 0.25F);
  pose.Turn(kBody, -4 * up);
  pose.Turn(kHead, -30 * up, 0, 9 * up * Wave(t, 3));
  pose.Turn(kTail, 35 * up, 0, 25 * Wave(t, 4));
}

void StandProud(Pose& pose, float t) {
  pose.Turn(kHead, -14, 0, 7 * Wave(t));
  pose.Turn(kTail, 20, 0, 25 * Wave(t, 3));
}

const std::vector<Clip> kClips{{"idle", 4, Idle},
                               {"walk", 0.8F, Walk},
                               {"graze", 3.2F, Graze},
                               {"call", 1.8F, Call},
                               {"pose", 2, StandProud}};

Model Cow() {
  const Rig rig = MakeRig({0, 1.2F, 0.62F}, {0, 1.36F, -0.76F}, {0.28F, 0.78F, 0.53F});
  const Shape head =
      Box({0.62F, 0.58F, 0.56F}, kSnow, 0.24F) +
      Box({0.58F, 0.32F, 0.34F}, kPink, 0.15F).At(0, -0.15F, 0.26F) +
      Eyes({0.16F, 0.09F, 0.262F}, 0.048F, 18) +
      (Ball(0.032F, Hex(0xC9767E), 6).At(0.11F, -0.1F, 0.415F) +
       Cone(0.06F, 0.2F, kStraw).Turned(0, 0, -22).At(0.17F, 0.25F, 0) +
       Ball({0.16F, 0.08F, 0.05F}, kInk, 8).Turned(0, 0, -12).At(0.41F, 0.14F, -0.03F))
          .Paired();
  const auto spot = [](const Vec3& radii) { return Ball(radii, kInk, 16); };
  // Balls sunk into the trunk: at x 0.385 with a radius of 0.08, one reaches 0.465, just past the
  // flank at 0.43, and so looks like a flat patch.
  const Shape spots = spot({0.08F, 0.21F, 0.27F}).At(0.385F, 1.16F, 0.24F) +
                      spot({0.08F, 0.19F, 0.25F}).At(-0.385F, 1.18F, -0.22F) +
                      spot({0.25F, 0.09F, 0.26F}).At(0.05F, 1.48F, -0.28F) +
                      spot({0.17F, 0.08F, 0.17F}).At(-0.1F, 1.48F, 0.28F) +
                      spot({0.06F, 0.13F, 0.14F}).At(0.395F, 1.1F, -0.35F) +
                      spot({0.06F, 0.12F, 0.14F}).At(-0.395F, 1.08F, 0.33F);
  const Shape trunk = Box({0.86F, 0.8F, 1.56F}, kSnow, 0.32F).At(0, 1.13F, 0) + spots +
                      Ball({0.24F, 0.18F, 0.31F}, kUdder, 24).At(0, 0.74F, -0.05F) +
                      Ball(0.09F, kGold, 14).At(0, 0.92F, 0.8F);
  // Starts at the tail bone's position in the rig above. Move both together, or the tail turns
  // about a point off its root.
  const Shape tail = Rod({0, 1.36F, -0.76F}, {0, 0.92F, -0.86F}, 0.03F, kSnow) +
                     Ball({0.07F, 0.12F, 0.07F}, kInk, 12).At(0, 0.85F, -0.87F);
  return {{{"Body", trunk.On(kBody) + head.At(0, 1.38F, 0.92F).On(kHead) + tail.On(kTail) +
                        Legs(rig, 0.11F, kSnow, kInk)}},
          rig,
          kClips};
}

const Vec3 kSheepMiddle{0, 0.66F, 0};

/// Ends below the flanks, so that a camera circling above can see nearly every vertex.
Part Fleece() {
  constexpr int kRings = 20;
  constexpr int kSides = 44;
  // Rings 0 to 19 tilt from 0 to 132 degrees off the top, about 6.95 apart. The extra ring jumps
  // to 180 and closes the underside in one step.
  const Shape dome = Sheet(kRings + 1, kSides, true, [](int ring, int side) {
    const float tilt =
        glm::radians(ring == kRings ? 180 : 132 * static_cast<float>(ring) / (kRings - 1));
    const Vec3 direction = Heading(360 * static_cast<float>(side) / kSides) * std::sin(tilt) +
                           host::kUp * std::cos(tilt);
    return Vertex{direction, direction, kCream, kBody};
  });
  const std::vector<Vec3> curls = Scatter(46);
  const Shape curly = dome.Changed([&](Vertex& vertex) {
    // Starting at 1 caps the distance: a vertex 0.38 or more from every curl is scaled by 0.93,
    // and one at a curl's centre by 1.1.
    float nearest = 1;
    for (const Vec3& curl : curls) {
      nearest = std::min(nearest, host::Distance(curl, vertex.position) / 0.38F);
    }
    // Only the closing ring lies below -0.99, since ring 19 is at about -0.67. Drawing it in to
    // 0.7 flattens the belly.
    vertex.position *= vertex.position.y < -0.99F ? 0.7F : 1.1F - 0.17F * nearest * nearest;
    vertex.color = host::Lerp(kSnow, Hex(0xEBDDCB), nearest * nearest);
  });
  // Both shapes come from the same dome, so their vertices match one for one. The shorn radii are
  // smaller than the body's 0.32, 0.29 and 0.47, so at full weight the wool disappears inside the
  // skin.
  return {"Wool",
          curly.Scaled({0.48F, 0.44F, 0.6F}).Smoothed().At(kSheepMiddle),
          {dome.Scaled({0.28F, 0.25F, 0.42F}).At(kSheepMiddle)}};
}

Model Sheep() {
  constexpr Color kFace = Hex(0x574B5C);
  constexpr Color kShorn = Hex(0xFFD2C6);
  const Rig rig = MakeRig({0, 0.78F, 0.42F}, {0, 0.78F, -0.44F}, {0.17F, 0.48F, 0.25F});
  const Shape head =
      Ball({0.21F, 0.22F, 0.26F}, kFace, 20) +
      Ball(0.06F, kSnow, 8).At(0.105F, 0.05F, 0.175F).Paired() +
      Eyes({0.115F, 0.05F, 0.218F}, 0.032F, 20) +
      Ball({0.045F, 0.03F, 0.03F}, kPink, 6).At(0, -0.05F, 0.25F) +
      Ball({0.14F, 0.05F, 0.07F}, kFace, 8).Turned(0, 0, -22).At(0.28F, 0.04F, -0.04F).Paired() +
      Ball(0.1F, kSnow, 11).At(0, 0.2F, 0.075F).Around(4).At(0, 0, -0.03F);
  const Shape neck = Rod({0, 0.76F, 0.36F}, {0, 0.86F, 0.58F}, 0.13F, kFace, 12);
  const Shape body = Ball({0.32F, 0.29F, 0.47F}, kShorn, 20).At(kSheepMiddle).On(kBody) +
                     (neck + head.At(0, 0.92F, 0.7F)).On(kHead) +
                     Ball({0.09F, 0.09F, 0.19F}, kSnow, 12).At(0, 0.76F, -0.52F).On(kTail) +
                     Legs(rig, 0.07F, kFace, kInk);
  return {{{"Body", body}, Fleece()}, rig, kClips};
}

}  // namespace beast

/// Hangs from the origin. Its blend shapes are the frames of one pull.
Model Teat() {
  constexpr int kFrames = 11;
  const auto pulled = [&](float pull) {
    const float length = 0.13F + 0.15F * pull;
    const float neck = 0.045F - 0.018F * pull;
    // The numbers of knots and sides are the same for every pull, as blend shapes need matching
    // vertices.
    return Lathe({{0, -length, kTeat},
                  {0.028F, 0.01F - length, kTeat},
                  {0.044F, 0.04F - length, kTeat},
                  {0.044F, 0.06F - length, kTeat},
                  {neck, -length / 3, kTeat},
                  {0.05F, 0, kTeat},
                  {0.07F, 0.06F, kTeat}},
                 12);
  };
  Part teat{"Teat", pulled(0)};
  for (int frame = 0; frame < kFrames; ++frame) {
    // Frame 0 repeats the rest shape, so that shape numbers equal frame numbers. Frame 10 is a
    // pull of 1, which lengthens the teat from 0.13 to 0.28.
    teat.blendShapes.push_back(pulled(static_cast<float>(frame) / (kFrames - 1)));
  }
  return {.parts = {teat}};
}

/// Its blend shape is the full bucket.
Model Bucket() {
  const Shape pail = Lathe({{0, 0, kBlue},
                            {0.24F, 0, kBlue},
                            {0.305F, 0.24F, kSteel},
                            {0.325F, 0.24F, kSteel},
                            {0.325F, 0.28F, kSteel},
                            {0.295F, 0.28F, kNavy},
                            {0.225F, 0.03F, kNavy},
                            {0, 0.03F, kNavy}},
                           28);
  // The empty bucket's disc lies at 0.02, hidden under the floor at 0.03. Halfway to full it is at
  // 0.14 with a radius of 0.257, close to the inner wall's 0.256, so it fits while it rises.
  return {.parts = {{"Bucket",
                     pail + Disc(0.222F, kSnow, 28).At(0, 0.02F, 0),
                     {pail + Disc(0.292F, kSnow, 28).At(0, 0.26F, 0)}}}};
}

void AddAnimal(const Studio& studio, const std::string& name, const Model& model) {
  Shape whole;
  // The picture merges the parts at rest, so the sheep is drawn in full wool.
  for (const Part& part : model.parts) whole += part.shape;
  studio.Add(name, model);
  studio.Add(name, Picture::Of(whole, {-42, 12}));
}

}  // namespace

void MakeAnimals(const Studio& studio) {
  AddAnimal(studio, "hen", hen::Make(kSnow));
  studio.Add("brown_hen", hen::Make(Hex(0xE09A55)));
  AddAnimal(studio, "cow", beast::Cow());
  AddAnimal(studio, "sheep", beast::Sheep());
  studio.Add("teat", Teat());
  studio.Add("bucket", Bucket());
}

}  // namespace art
