#pragma once

#include <optional>

#include "host/audio/audio_source.h"
#include "host/graphics/camera.h"
#include "host/graphics/particles.h"
#include "host/graphics/skinned_renderer.h"
#include "host/host.h"
#include "host/physics/queries.h"

namespace Halvenmoor::Orvallo {

/// A fleece that comes off where the finger rubs it. Its node needs a skinned renderer whose first
/// blend shape is the shorn one, and a mesh collider. Keep it at its parent's origin, unscaled.
class Wool final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void GrowWool();

  /// A rigid copy of the fleece as it looks now. The node owns `woolMesh`.
  host::Node& CreateShearableWool(host::Ref<host::Mesh>& woolMesh);

  /// Until enough is off. The fleece is hidden from then on.
  host::Routine Shear();

 private:
  void OnCreate() override;
  void OnStart() override;

  std::optional<host::RayHit> UnderFinger() const;
  void RunRazor(host::AudioSource& razor, const host::RayHit& hit);
  void LiftRazor(host::AudioSource& razor);

  float shearRadius = 0.1F;     ///< Half the side of the box that a touch shears, in the world.
  float minShearAmount = 0.9F;  ///< The share of the vertices that must come off.
  host::Ref<host::AudioClip> razorSound;

  host::Ref<host::SkinnedRenderer> skinnedMeshRenderer;
  host::Ref<host::MeshCollider> woolCollider;
  host::Ref<host::ParticleSystem> woolParticle;  ///< Its node follows the finger. May be empty.
  host::Ref<host::Camera> mainCamera;
  host::LayerMask woolLayer = 0;
};

}  // namespace Halvenmoor::Orvallo
