#pragma once

#include <vector>

#include "game/animals/animal.h"
#include "host/graphics/camera.h"
#include "host/graphics/particles.h"
#include "host/graphics/skinned_renderer.h"

namespace Halvenmoor::Orvallo {

/// The blend shapes of its node's mesh are the frames of one pull, from rest to full stretch.
class Teat final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("startFrameIndex", startFrameIndex); }

  /// From 0 to 1. Between two frames, it mixes them.
  void SetBlendShapes(float value);

  /// The squirt: the first system on or below its node. May be empty.
  host::Ref<host::ParticleSystem> MilkParticle;

 private:
  void OnCreate() override;

  int startFrameIndex = 0;  ///< Shortens the pull by that many frames.

  host::Ref<host::SkinnedRenderer> skinnedMeshRenderer;
  int blendShapeCount = 0;
  int endFrameIndex = 0;
};

/// An animal that is milked by dragging down on the screen, once for each teat below its node.
class DairyAnimal final : public Animal {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  host::Routine MiniGame() override;

  void ShowUdder(bool shown);
  host::VirtualCamera& SouthernCamera() const;
  host::Routine Pull(host::Ref<Teat> teat) const;

  /// Fills the bucket up to that share.
  host::Routine Squirt(host::Ref<Teat> teat, float share) const;

  host::Ref<host::VirtualCamera> leftVirtualCamera;
  host::Ref<host::VirtualCamera> rightVirtualCamera;
  host::Ref<host::SkinnedRenderer> milkBucket;  ///< Its first blend shape fills it.
  host::Ref<host::AudioClip> milkingSound;

  std::vector<host::Ref<Teat>> teats;
  float minTeatSwipeDistance = 1;  ///< Pixels of drag from no pull to a whole one.
};

}  // namespace Halvenmoor::Orvallo
