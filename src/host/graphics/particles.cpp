/*
 * Simulates particles on the CPU. `StepParticles` advances each live system by the frame's time:
 * `Step` ages and moves the particles, drops the expired ones, and only then emits, so new
 * particles start their first frame at age zero. Enabling and disabling a system adds it to and
 * removes it from the live list.
 */
#include "host/graphics/particles.h"

#include <algorithm>
#include <cmath>

#include "host/data/fields.h"
#include "host/math/random.h"
#include "host/scene/live.h"
#include "host/scene/node.h"
#include "host/time/time.h"

namespace host {
namespace {

constexpr std::size_t kMostParticles = 500;

struct Sprayer {
  Random random{SeedFor("particles")};
};

}  // namespace

float Particle::Size() const {
  const float t = Clamp01(age / lifetime);
  // Grows from 0.4 of full size to all of it at a tenth of the life, holds, then shrinks from two
  // thirds on: at t = 0.9 it is 0.3.
  return fullSize * std::min({0.4F + 6 * t, 1.0F, 3 * (1 - t)});
}

void ParticleSystem::Describe(Fields& fields) {
  fields("duration", duration_);
  fields("loop", loop_);
  fields("playOnEnable", playOnEnable_);
  fields("removeWhenDone", removeWhenDone_);
  fields("burst", burst_);
  fields("rate", rate_);
  fields("radius", radius_);
  fields("spread", spread_);
  fields("speed", speed_);
  fields("lifetime", lifetime_);
  fields("size", size_);
  fields("gravity", gravity_);
  fields("drag", drag_);
  fields("spin", spin_);
  fields("shape", shape_);
  fields("colors", colors_);
}

void ParticleSystem::Play() {
  emitting_ = played_ = true;
  time_ = 0;
  // The burst is simply owed, and goes out with the next `Step`.
  owed_ = static_cast<float>(burst_);
}

void ParticleSystem::OnEnable() {
  Live<ParticleSystem>::Add(*this);
  if (playOnEnable_) Play();
}

void ParticleSystem::OnDisable() {
  Live<ParticleSystem>::Remove(*this);
  Stop();
  particles_.clear();
}

void ParticleSystem::Step(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // The clamp keeps strong drag or a long frame from reversing the velocity.
    particle.velocity =
        (particle.velocity - kUp * (gravity_ * seconds)) * Clamp01(1 - drag_ * seconds);
    particle.position += particle.velocity * seconds;
    if (spin_ != 0) particle.rotation *= AngleAxis(spin_ * seconds, particle.spinAxis);
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  if (emitting_) {
    owed_ += rate_ * seconds;
    Emit(TruncateToInt(owed_));
    // Carries the fraction over: a rate of 10 for 0.25 seconds owes 2.5, emits 2 and keeps 0.5.
    // Whole particles that the cap held back are forgotten, not made up later.
    owed_ -= std::floor(owed_);
    time_ += seconds;
    emitting_ = loop_ || time_ + kTimeTolerance < duration_;
  } else if (removeWhenDone_ && played_ && particles_.empty()) {
    Destroy(GetNode());
  }
}

void ParticleSystem::Emit(int count) {
  Random& random = PerRun<Sprayer>().random;
  const auto within = [&](const Vec2& range) { return random.Range(range.x, range.y); };
  for (; count > 0 && particles_.size() < kMostParticles && !colors_.empty(); --count) {
    const Vec2 lean = random.InUnitCircle();
    // The direction of `lean` picks the axis to tilt about, and its length the share of `spread_`
    // to tilt by.
    const Quat aim = GetNode().Rotation() * AngleAxis(spread_ * Length(lean), Vec3(lean, 0));
    particles_.push_back({.position = GetNode().Position() + random.InUnitSphere() * radius_,
                          .velocity = aim * kForward * within(speed_),
                          .rotation = LookRotation(random.InUnitSphere()),
                          .spinAxis = random.InUnitSphere(),
                          .color = colors_[random.Index(colors_.size())],
                          .fullSize = within(size_),
                          .lifetime = within(lifetime_)});
  }
}

std::span<ParticleSystem* const> ParticleSystems() { return Live<ParticleSystem>::All(); }

void StepParticles() {
  for (ParticleSystem* system : ParticleSystems()) system->Step(DeltaTime());
}

}  // namespace host
