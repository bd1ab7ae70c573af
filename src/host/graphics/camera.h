#pragma once

#include "host/core/object.h"
#include "host/math/math.h"
#include "host/scene/component.h"

namespace host {

class VirtualCamera;

struct Lens {
  /// Degrees across the shorter side of the screen, so that a view framed in landscape keeps its
  /// subject in portrait.
  float fieldOfView = 35;
  float farClip = 300;
};

/// What the scene is seen through. It looks along its node's forward axis, and moves that node to
/// the live virtual camera, when there is one.
class Camera final : public Component {
 public:
  static constexpr float kNearClip = 0.2F;

  void Describe(Fields& fields) override;

  /// Pixels from the bottom left, with the distance in front of the camera as z.
  Vec3 WorldToScreen(const Vec3& point) const;
  Ray RayThrough(const Vec2& screenPoint) const;

  /// From the world to the camera's own frame.
  Mat4 View() const;

  /// From the camera's frame to clip space, with depth from -1 to 1.
  Mat4 Projection() const;

  /// Whether a thing with these world bounds is left undrawn, to clear the view of a close-up.
  bool Overlooks(const Node& thing, const Bounds& bounds) const;

 private:
  friend void StepCameras();

  struct Shot {
    Vec3 position;
    Quat rotation;
    Lens lens;
  };

  void OnBuilt() override;
  void Track(VirtualCamera& live);

  /// Half the view's width and height, one unit ahead.
  Vec2 HalfView() const;

  Lens lens_;
  Ref<VirtualCamera> tracked_;
  Shot blendStart_;
  float blended_ = 1;
  bool hasTracked_ = false;
};

/// A place for the main camera to be. Of those that are on, the one switched on last is live.
class VirtualCamera final : public Component {
 public:
  void Describe(Fields& fields) override;

  Lens lens;
  Ref<Node> follow;  ///< Its node keeps `followOffset` from this one, in world axes.
  Vec3 followOffset{0};
  Ref<Node> lookAt;  ///< Its node turns toward the point `lookAtOffset` from this one.
  Vec3 lookAtOffset{0};

  /// For a close-up that may take place anywhere: of what stands on the ground around this node,
  /// as far out as the camera is, only the node itself is drawn.
  Ref<Node> subject;

 private:
  friend void StepCameras();

  void OnEnable() override;
  void OnDisable() override;
  void Aim();

  bool inPlace_ = false;
};

/// The scene's camera; empty when it has none.
Ref<Camera> MainCamera();

/// Empty when no virtual camera is on.
Ref<VirtualCamera> LiveCamera();

/// For the runtime, once a frame.
void StepCameras();

}  // namespace host
