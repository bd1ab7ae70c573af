#pragma once

#include <cstdint>

#include "host/core/callback.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "host/time/routine.h"
#include "host/tween/ease.h"

namespace host {

class Node;

enum class Loop : std::uint8_t {
  Restart,
  Yoyo,         ///< Back and forth.
  Incremental,  ///< Each pass goes on from where the last one ended.
};

/// A handle to a running animation. It may be kept for any time: once the tween has ended, every
/// operation on it does nothing.
///
/// A tween starts in the next tween step and reads its start value then. It steps while its target
/// is inactive, and ends silently when its target or its callback's owner is gone. Awaiting it
/// waits until it completes or is killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle handle) : handle_(handle) {}

  // Settings, to be chained right after the tween is made.

  /// Out-quad unless set.
  Tween Ease(host::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;

  /// Plays without end. A sequence can only restart.
  Tween Forever(Loop loop) const;

  /// The end value is added to the start value.
  Tween Relative() const;

  /// The "duration" is a speed: units, or degrees, per second. Not for a step of a sequence.
  Tween SpeedBased() const;

  /// Ignores the time scale.
  Tween Unscaled() const;

  /// Stays after completion, to be restarted, until it is killed or its target goes.
  Tween KeepWhenDone() const;

  Tween OnComplete(Object& owner, Callback<> callback) const;

  // For sequences. The step belongs to the sequence from then on; killing either kills both.

  /// The step starts when all earlier ones have ended.
  Tween Append(Tween step) const;

  /// The step starts together with the one appended last.
  Tween Join(Tween step) const;

  // Control.

  Tween Pause() const;
  void Resume() const;
  void Restart() const;

  /// Stops where it stands, without its callback.
  void Kill() const;

  /// Neither complete nor killed; a paused tween counts.
  bool IsActive() const;

  auto operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
  }

 private:
  Handle handle_;
};

namespace tween {

Tween Move(Node& node, const Vec3& to, float seconds);
Tween LocalMove(Node& node, const Vec3& to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, const Vec3& to, float seconds);

/// A move along `jumps` arcs of height `power`. The ease shapes the whole path.
Tween Jump(Node& node, const Vec3& to, float power, int jumps, float seconds);
Tween LocalJump(Node& node, const Vec3& to, float power, int jumps, float seconds);

/// The shortest way.
Tween Rotate(Node& node, const Quat& to, float seconds);
Tween LocalRotate(Node& node, const Quat& to, float seconds);

/// Turns by any angle, a whole turn and more included, about an axis of the node's own frame.
Tween Spin(Node& node, const Vec3& axis, float degrees, float seconds);

/// Swings out by `punch` and dies down, `vibrato` swings a second but at least two. `elasticity`,
/// in [0, 1], is how far it swings to the other side.
Tween PunchScale(Node& node, const Vec3& punch, float seconds, int vibrato, float elasticity);

struct Shake {
  int vibrato = 10;       ///< Jolts per second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
  bool fadeOut = true;
};

Tween ShakeScale(Node& node, const Vec3& strength, float seconds, const Shake& shake);
Tween ShakeRotation(Node& node, float degrees, float seconds, const Shake& shake);

/// Reports the value on every update. `owner` is the tween's target.
Tween Number(Object& owner, float from, float to, float seconds, Callback<float> onUpdate);
Tween Integer(Object& owner, int from, int to, float seconds, Callback<int> onUpdate);

/// Empty until steps are appended. Its target is that of its first step.
Tween Sequence();

Tween DelayedCall(Object& owner, float seconds, Callback<> callback);

// All tweens of a target, and the sequences that hold one.

void Kill(const Object& target);
void Pause(const Object& target);
bool IsTweening(const Object& target);

/// Jumps to the end values, without callbacks. An endless tween has no end and goes on.
void Complete(const Object& target);

void KillAll();

/// Makes room, so that this many can run without an allocation.
void SetCapacity(int tweens, int sequences);

/// For the runtime, once a frame.
void Step();

namespace detail {

/// How to read and write an animated value of up to four numbers.
struct Channel {
  Vec4 (*get)(Object&);
  void (*set)(Object&, const Vec4&);
};

Tween Animate(Object& target, const Channel& channel, const Vec4& to, float seconds);

inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(const Vec2& value) { return {value, 0, 0}; }
inline Vec4 Pack(const Vec3& value) { return {value, 0}; }
inline Vec4 Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }

template <class Value>
Value Unpack(const Vec4& v) {
  if constexpr (std::same_as<Value, float>) {
    return v.x;
  } else if constexpr (std::same_as<Value, Color>) {
    return {v.r, v.g, v.b, v.a};
  } else {
    return Value(v);
  }
}

template <class T, class Value, auto Get, auto Set>
inline constexpr Channel kProperty{
    [](Object& target) { return Pack((static_cast<T&>(target).*Get)()); },
    [](Object& target, const Vec4& v) { (static_cast<T&>(target).*Set)(Unpack<Value>(v)); }};

template <class T>
inline constexpr Channel kAlpha{
    [](Object& target) { return Pack(static_cast<T&>(target).Tint().a); },
    [](Object& target, const Vec4& v) {
      Color tint = static_cast<T&>(target).Tint();
      tint.a = v.x;
      static_cast<T&>(target).SetTint(tint);
    }};

}  // namespace detail

/// Animates a float, a vector or a colour through its accessors:
///
///     tween::To<&AudioSource::Volume, &AudioSource::SetVolume>(source, 0.0F, 2);
template <auto Get, auto Set, class T, class Value>
Tween To(T& target, const Value& to, float seconds) {
  return detail::Animate(target, detail::kProperty<T, Value, Get, Set>, detail::Pack(to), seconds);
}

/// These two work on any object with `Tint()` and `SetTint()`.
template <class T>
Tween Tint(T& target, const Color& to, float seconds) {
  return To<&T::Tint, &T::SetTint>(target, to, seconds);
}

template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  return detail::Animate(target, detail::kAlpha<T>, detail::Pack(alpha), seconds);
}

}  // namespace tween
}  // namespace host
