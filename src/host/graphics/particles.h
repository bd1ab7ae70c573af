#pragma once

#include <span>
#include <vector>

#include "host/math/math.h"
#include "host/scene/component.h"

namespace host {

/// A speck in the world. It stays behind when its emitter moves.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  Quat rotation;
  Vec3 spinAxis;
  Color color;
  float fullSize = 0;
  float age = 0;
  float lifetime = 0;

  /// Its diameter now: it swells quickly, and shrinks away at the end of its life.
  float Size() const;
};

/// Sprays particles in a cone around its node's forward axis.
class ParticleSystem final : public Component {
 public:
  enum class Shape { Ball, Flake };

  void Describe(Fields& fields) override;

  /// Starts emitting, from the beginning.
  void Play();

  /// Particles in the air live on.
  void Stop() { emitting_ = false; }

  bool IsPlaying() const { return emitting_; }

  /// Seconds of emission.
  float Duration() const { return duration_; }

  Shape GetShape() const { return shape_; }
  std::span<const Particle> Particles() const { return particles_; }

 private:
  friend void StepParticles();

  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds);
  void Emit(int count);

  float duration_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = false;
  bool removeWhenDone_ = false;  ///< Destroys its node after the last particle.
  int burst_ = 0;                ///< Emitted at once, on playing.
  float rate_ = 0;               ///< Emitted per second.
  float radius_ = 0;             ///< Of the sphere in which they appear.
  float spread_ = 25;            ///< Degrees from the cone's axis to its side.
  Vec2 speed_{1, 2};             ///< This and the next two: least and most.
  Vec2 lifetime_{0.5F, 1};
  Vec2 size_{0.1F, 0.2F};
  float gravity_ = 9.81F;
  float drag_ = 0;  ///< Share of the speed lost per second.
  float spin_ = 0;  ///< Degrees per second.
  Shape shape_ = Shape::Ball;
  std::vector<Color> colors_{kWhite};  ///< Each particle takes one.

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool played_ = false;
  float time_ = 0;
  float owed_ = 0;  ///< Particles due and not yet emitted.
};

/// The systems that are live, in the order they became so.
std::span<ParticleSystem* const> ParticleSystems();

/// For the runtime, once a frame.
void StepParticles();

}  // namespace host
