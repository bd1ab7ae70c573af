/*
 * Steers the scene's view and converts between world and screen. Once a frame StepCameras lets the
 * virtual cameras place their own nodes, then moves the main camera's node and lens toward the
 * live one. Projecting, picking and hiding things all read that result, so before the step they
 * still see the last frame's view. Projection, WorldToScreen and RayThrough share HalfView, which
 * keeps what is drawn and what is picked in agreement.
 */
#include "host/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "host/data/fields.h"
#include "host/input/input.h"
#include "host/scene/live.h"
#include "host/scene/node.h"
#include "host/time/time.h"
#include "host/tween/ease.h"

namespace host {
namespace {

/// What stays within this height of a subject's feet, or reaches further down, is its ground.
constexpr float kGroundBand = 0.2F;

/// Seconds from one virtual camera to the next.
constexpr float kBlendSeconds = 1;

/// Seconds in which a following camera makes up about two thirds of a gap.
constexpr float kFollowLag = 0.2F;

void DescribeLens(Fields& fields, Lens& lens) {
  fields("fieldOfView", lens.fieldOfView);
  fields("farClip", lens.farClip);
}

}  // namespace

void Camera::Describe(Fields& fields) { DescribeLens(fields, lens_); }

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  // Keeps the divisor at least 0.0001 from zero, with its sign, so that a point level with the
  // camera does not divide by zero.
  const float depth = std::copysign(std::max(std::abs(seen.z), 1e-4F), seen.z);
  return {(Vec2(seen) / (HalfView() * depth) + 1.0F) * input::ScreenSize() / 2.0F, seen.z};
}

Ray Camera::RayThrough(const Vec2& screenPoint) const {
  // Undoes WorldToScreen: on a 1920 by 1080 screen, pixel (1920, 540) becomes (1, 0), the middle
  // of the right edge.
  const Vec2 offset = (screenPoint / input::ScreenSize() * 2.0F - 1.0F) * HalfView();
  return {GetNode().Position(), GetNode().Rotation() * Normalized(Vec3(offset, 1))};
}

Mat4 Camera::View() const {
  const Quat back = glm::conjugate(GetNode().Rotation());
  return Compose(back * -GetNode().Position(), back, kOne);
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfView() * kNearClip;
  const float far = std::max(lens_.farClip, 2 * kNearClip);
  Mat4 projection = glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, kNearClip, far);
  projection[2] = -projection[2];  // The camera looks along +z.
  return projection;
}

bool Camera::Overlooks(const Node& thing, const Bounds& bounds) const {
  // Late in the blend, when the camera is too near for things to be seen going.
  if (!tracked_ || !tracked_->subject || blended_ < 0.7F) return false;
  const Node& subject = *tracked_->subject;
  const Vec3 centre = subject.Position();
  if (bounds.max.y < centre.y + kGroundBand || bounds.min.y < centre.y - kGroundBand) return false;

  // Measured from the live virtual camera, not from this one, so the limit does not shift with the
  // blend.
  const float reach = Distance(tracked_->GetNode().Position(), centre);
  if (Distance(glm::clamp(centre, bounds.min, bounds.max), centre) > reach) return false;
  const Node* owner = &thing;
  while (owner != nullptr && owner != &subject) owner = owner->Parent();
  return owner == nullptr;
}

void Camera::OnBuilt() { Current<Camera>() = this; }

void Camera::Track(VirtualCamera& live) {
  Node& node = GetNode();
  if (tracked_ != live) {
    tracked_ = live;
    // Starting from the present pose, even one midway through a blend, avoids a jump. The first
    // camera ever tracked is cut to instead, as `blended_` then starts at 1.
    blendStart_ = {node.Position(), node.Rotation(), lens_};
    blended_ = std::exchange(hasTracked_, true) ? 0 : 1;
  }
  blended_ = std::min(blended_ + DeltaTime() / kBlendSeconds, 1.0F);

  const float t = Eased(Ease::InOutSine, blended_);
  node.SetPosition(Lerp(blendStart_.position, live.GetNode().Position(), t));
  node.SetRotation(Slerp(blendStart_.rotation, live.GetNode().Rotation(), t));
  lens_ = {Lerp(blendStart_.lens.fieldOfView, live.lens.fieldOfView, t),
           Lerp(blendStart_.lens.farClip, live.lens.farClip, t)};
}

Vec2 Camera::HalfView() const {
  const Vec2 screen = input::ScreenSize();
  const float slope = std::tan(glm::radians(std::clamp(lens_.fieldOfView, 1.0F, 170.0F)) / 2);
  // With 35 degrees at 1920 by 1080 the slope is 0.315, which gives (0.561, 0.315): the shorter
  // side gets the stated angle.
  return screen * (slope / std::min(screen.x, screen.y));
}

void VirtualCamera::Describe(Fields& fields) {
  DescribeLens(fields, lens);
  fields("follow", follow);
  fields("followOffset", followOffset);
  fields("lookAt", lookAt);
  fields("lookAtOffset", lookAtOffset);
  fields("subject", subject);
}

void VirtualCamera::OnEnable() {
  inPlace_ = false;
  Live<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() { Live<VirtualCamera>::Remove(*this); }

void VirtualCamera::Aim() {
  Node& node = GetNode();
  if (follow) {
    // The first step after being enabled jumps into place. Later ones close a share that depends
    // on elapsed time alone: two steps of 0.1 s leave 37% of the gap, as one of 0.2 s does.
    const float share = std::exchange(inPlace_, true) ? 1 - std::exp(-DeltaTime() / kFollowLag) : 1;
    node.SetPosition(Lerp(node.Position(), follow->Position() + followOffset, share));
  }
  // Must follow the move, since the direction is taken from the new position.
  if (lookAt) node.SetRotation(LookRotation(lookAt->Position() + lookAtOffset - node.Position()));
}

Ref<Camera> MainCamera() { return Current<Camera>(); }

Ref<VirtualCamera> LiveCamera() { return Live<VirtualCamera>::Last(); }

void StepCameras() {
  Live<VirtualCamera>::ForEach([](VirtualCamera& camera) { camera.Aim(); });
  Camera* main = MainCamera().Get();
  if (main != nullptr && LiveCamera()) Guard(main, [&] { main->Track(*LiveCamera()); });
}

}  // namespace host
