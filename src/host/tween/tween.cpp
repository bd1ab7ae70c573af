/*
 * Makes tweens and lets callers adjust them through handles. A maker picks a channel, which reads
 * and writes one property of an object as a `Vec4`, and a path, then takes a track from the run's
 * player and fills in its fields. The methods of `Tween` look the track up on each call, so on a
 * killed tween they change nothing. `Relative` and `SpeedBased` are read when the track begins,
 * which is after its delay, and so must be set before that.
 */
#include "host/tween/tween.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/math/random.h"
#include "host/scene/node.h"
#include "host/tween/player.h"

namespace host {
namespace {

using tween::detail::Channel;
using tween::detail::kProperty;
using tween::detail::Pack;
using tween::detail::Path;
using tween::detail::Player;
using tween::detail::Track;

Player& ThePlayer() { return PerRun<Player>(); }

// A handle whose track is gone is passed over in silence. The same handle comes back either way,
// so calls can be chained.
template <class Change>
Tween Edit(Handle handle, Change change) {
  if (Track* track = ThePlayer().Find(handle)) change(*track);
  return Tween(handle);
}

void AddStep(Track& sequence, Track* step, float startsAt) {
  // A step that was killed before it was added is left out, and the sequence stays as it was.
  if (step == nullptr) return;
  if (sequence.path != Path::Sequence || sequence.sequence != nullptr || step == &sequence ||
      step->sequence != nullptr || step->endless || step->speedBased) {
    throw Failure("only a sequence takes steps, each of a known length and in no other sequence");
  }
  // Walks the links rather than the steps, so an empty list needs no case of its own.
  Track** last = &sequence.firstStep;
  while (*last != nullptr) last = &(*last)->nextStep;
  *last = step;
  step->sequence = &sequence;
  // Kept for `Join`, which starts its step alongside the one added last.
  step->startsAt = sequence.lastAppendedAt = startsAt;
  // The step's delay and duration count as they stand now, so set them first. Appending 1 second,
  // then 0.5 with a delay of 0.25, gives 1.75; joining a step of 2 seconds then starts it at 1 and
  // gives 3.
  sequence.duration = std::max(sequence.duration, startsAt + step->delay + step->duration);
  // The sequence takes on the first step's target, and is killed when that object is gone.
  if (step == sequence.firstStep) sequence.target = step->target;
}

template <auto Get, auto Set>
constexpr Channel kHeight{[](Object& node) { return Pack((static_cast<Node&>(node).*Get)().y); },
                          [](Object& node, const Vec4& v) {
                            // The position is read afresh at each write and only y replaced, so
                            // something else may move the node along x and z meanwhile. The height
                            // travels in the x of the `Vec4`.
                            Vec3 position = (static_cast<Node&>(node).*Get)();
                            position.y = v.x;
                            (static_cast<Node&>(node).*Set)(position);
                          }};

// Packed with w last, while the constructor of `Quat` takes w first; the setter below has to swap
// them back.
Vec4 Pack(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

template <auto Get, auto Set>
constexpr Channel kOrientation{[](Object& node) { return Pack((static_cast<Node&>(node).*Get)()); },
                               [](Object& node, const Vec4& v) {
                                 (static_cast<Node&>(node).*Set)({v.w, v.x, v.y, v.z});
                               }};

constexpr const Channel& kPosition = kProperty<Node, Vec3, &Node::Position, &Node::SetPosition>;
constexpr const Channel& kLocalPosition =
    kProperty<Node, Vec3, &Node::LocalPosition, &Node::SetLocalPosition>;
constexpr const Channel& kScale = kProperty<Node, Vec3, &Node::LocalScale, &Node::SetLocalScale>;
constexpr const Channel& kRotation = kOrientation<&Node::Rotation, &Node::SetRotation>;
constexpr const Channel& kLocalRotation =
    kOrientation<&Node::LocalRotation, &Node::SetLocalRotation>;

// The channel is held by address, so it must outlive the track. The constants above do.
Track& Make(Object& target, const Channel& channel, Path path, const Vec4& to, float seconds) {
  Track& track = ThePlayer().Make(&target, path, seconds);
  track.channel = &channel;
  track.to = to;
  return track;
}

Tween MakeJump(Node& node, const Channel& channel, const Vec3& to, float power, int jumps,
               float seconds) {
  Track& track = Make(node, channel, Path::Jump, Pack(to), seconds);
  track.power = power;
  // With no jumps there would be no arc, and the node would merely slide.
  track.count = std::max(jumps, 1);
  return Tween(track.self);
}

Track& MakeWobble(Node& node, const Channel& channel, Path path, const Vec3& strength, int vibrato,
                  float seconds) {
  constexpr int kMostSwings = 1 << 20;
  Track& track = Make(node, channel, path, Pack(strength), seconds);
  // `vibrato` counts swings per second: 10 over 0.5 seconds gives 5. At least 2 keeps the
  // divisions by the count sound, and lets a shake have one jolt between its two ends at rest.
  track.count = std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, kMostSwings);
  // Replaces the default ease, so that the swings are evenly spaced in time.
  track.ease = Ease::Linear;
  return track;
}

Tween MakeShake(Node& node, const Channel& channel, const Vec3& strength, float seconds,
                const tween::Shake& shake) {
  Track& track = MakeWobble(node, channel, Path::Shake, strength, shake.vibrato, seconds);
  track.power = shake.randomness;
  track.fadeOut = shake.fadeOut;
  // Compared by address: only the shared local rotation channel makes the offsets angles.
  track.isRotation = &channel == &kLocalRotation;
  // Drawn once for each shake. The path is worked out from it again on each frame, so it has to
  // stay the same throughout.
  track.seed = static_cast<std::uint32_t>(Rng().Bits());
  return Tween(track.self);
}

}  // namespace

Tween Tween::Ease(host::Ease ease, float overshoot) const {
  return Edit(handle_, [&](Track& track) {
    track.ease = ease;
    track.overshoot = overshoot;
  });
}

Tween Tween::Delay(float seconds) const {
  // A negative delay, or one that is not a number, becomes 0.
  return Edit(handle_, [&](Track& track) { track.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Forever(Loop loop) const {
  return Edit(handle_, [&](Track& track) {
    // An endless sequence replays by rewinding its steps, which only run forwards. A step must end
    // for the sequence to have a length.
    if (track.sequence != nullptr || (track.path == Path::Sequence && loop != Loop::Restart)) {
      throw Failure("a sequence can only restart, and its steps cannot loop");
    }
    track.endless = true;
    track.loop = loop;
  });
}

Tween Tween::Relative() const {
  return Edit(handle_, [](Track& track) { track.relative = true; });
}

Tween Tween::SpeedBased() const {
  // The seconds given to the maker then stand for a speed: units per second, or degrees per second
  // for a turn or a spin.
  return Edit(handle_, [](Track& track) { track.speedBased = true; });
}

Tween Tween::Unscaled() const {
  return Edit(handle_, [](Track& track) { track.unscaled = true; });
}

Tween Tween::KeepWhenDone() const {
  return Edit(handle_, [](Track& track) { track.keptWhenDone = true; });
}

Tween Tween::OnComplete(Object& owner, Callback<> callback) const {
  return Edit(handle_, [&](Track& track) {
    // The tween now depends on the owner too: it is killed when the owner is gone, and the
    // callback is not made while the owner is doomed. A second call replaces the first callback.
    track.owner = owner.GetHandle();
    ThePlayer().CallbacksOf(track).onComplete = std::move(callback);
  });
}

Tween Tween::Append(Tween step) const {
  return Edit(handle_, [&](Track& track) {
    // Starts where the sequence ends so far, which is the end of its longest step and not always
    // that of the last one added.
    AddStep(track, ThePlayer().Find(step.handle_), track.duration);
  });
}

Tween Tween::Join(Tween step) const {
  return Edit(handle_, [&](Track& track) {
    AddStep(track, ThePlayer().Find(step.handle_), track.lastAppendedAt);
  });
}

Tween Tween::Pause() const {
  return Edit(handle_, [](Track& track) { track.paused = true; });
}

void Tween::Resume() const {
  Edit(handle_, [](Track& track) { track.paused = false; });
}

void Tween::Restart() const {
  Edit(handle_, [](Track& track) {
    // The delay runs again as well, since the elapsed time includes it. A finished tween can be
    // restarted only if `KeepWhenDone` was set; otherwise it has been killed.
    ThePlayer().Rewind(track);
    track.paused = false;
  });
}

void Tween::Kill() const {
  Edit(handle_, [](Track& track) { ThePlayer().Kill(track); });
}

bool Tween::IsActive() const {
  const Track* track = ThePlayer().Find(handle_);
  // A paused tween is still active; one that is done but kept is not.
  return track != nullptr && !track->done;
}

namespace tween {

Tween detail::Animate(Object& target, const Channel& channel, const Vec4& to, float seconds) {
  return Tween(Make(target, channel, Path::Line, to, seconds).self);
}

Tween Move(Node& node, const Vec3& to, float seconds) {
  return detail::Animate(node, kPosition, Pack(to), seconds);
}

Tween LocalMove(Node& node, const Vec3& to, float seconds) {
  return detail::Animate(node, kLocalPosition, Pack(to), seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
  return detail::Animate(node, kHeight<&Node::Position, &Node::SetPosition>, Pack(to), seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
  return detail::Animate(node, kHeight<&Node::LocalPosition, &Node::SetLocalPosition>, Pack(to),
                         seconds);
}

Tween Scale(Node& node, const Vec3& to, float seconds) {
  return detail::Animate(node, kScale, Pack(to), seconds);
}

Tween Jump(Node& node, const Vec3& to, float power, int jumps, float seconds) {
  return MakeJump(node, kPosition, to, power, jumps, seconds);
}

Tween LocalJump(Node& node, const Vec3& to, float power, int jumps, float seconds) {
  return MakeJump(node, kLocalPosition, to, power, jumps, seconds);
}

Tween Rotate(Node& node, const Quat& to, float seconds) {
  // A turn follows an arc at a steady rate for its ease. Blending the four numbers as a line would
  // not keep them a rotation.
  return Tween(Make(node, kRotation, Path::Turn, Pack(to), seconds).self);
}

Tween LocalRotate(Node& node, const Quat& to, float seconds) {
  return Tween(Make(node, kLocalRotation, Path::Turn, Pack(to), seconds).self);
}

Tween Spin(Node& node, const Vec3& axis, float degrees, float seconds) {
  // There is no target rotation, so the angle may pass a full circle: 720 degrees turns twice,
  // where `Rotate` takes at most half a turn. The axis is in the node's own frame.
  Track& track = Make(node, kLocalRotation, Path::Spin, Vec4(0), seconds);
  track.axis = axis;
  track.power = degrees;
  return Tween(track.self);
}

Tween PunchScale(Node& node, const Vec3& punch, float seconds, int vibrato, float elasticity) {
  Track& track = MakeWobble(node, kScale, Path::Punch, punch, vibrato, seconds);
  // Scales the backward swings: at 0 the node does not swing back past its start, at 1 it goes as
  // far as forwards.
  track.power = Clamp01(elasticity);
  return Tween(track.self);
}

Tween ShakeScale(Node& node, const Vec3& strength, float seconds, const Shake& shake) {
  return MakeShake(node, kScale, strength, seconds, shake);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, const Shake& shake) {
  return MakeShake(node, kLocalRotation, Vec3(degrees), seconds, shake);
}

Tween Number(Object& owner, float from, float to, float seconds, Callback<float> onUpdate) {
  // With no channel, `Begin` is not run for this track, and the start given here stands.
  Track& track = ThePlayer().Make(&owner, Path::Number, seconds);
  track.from.x = from;
  track.to.x = to;
  ThePlayer().CallbacksOf(track).onNumber = std::move(onUpdate);
  return Tween(track.self);
}

Tween Integer(Object& owner, int from, int to, float seconds, Callback<int> onUpdate) {
  Track& track = ThePlayer().Make(&owner, Path::Integer, seconds);
  // Kept as integers, apart from `from` and `to`, so that large values stay exact.
  track.fromInteger = from;
  track.toInteger = to;
  ThePlayer().CallbacksOf(track).onInteger = std::move(onUpdate);
  return Tween(track.self);
}

// It has no target until its first step brings one, and its duration grows from 0 as steps are
// added.
Tween Sequence() { return Tween(ThePlayer().Make(nullptr, Path::Sequence, 0).self); }

Tween DelayedCall(Object& owner, float seconds, Callback<> callback) {
  // An empty sequence lasts 0 seconds, so it completes as soon as its delay is over. It has an
  // owner but no target, so `Kill` and `Pause` on the owner do not find it.
  return Sequence().Delay(seconds).OnComplete(owner, std::move(callback));
}

void Kill(const Object& target) {
  // If the target is moved by one step of a sequence, the whole sequence is killed.
  ThePlayer().ForEachOf(target, [](Track& track) { ThePlayer().Kill(track); });
}

void Pause(const Object& target) {
  ThePlayer().ForEachOf(target, [](Track& track) { track.paused = true; });
}

bool IsTweening(const Object& target) {
  bool tweening = false;
  // Paused tweens count, finished ones that were kept do not.
  ThePlayer().ForEachOf(target, [&](const Track& track) { tweening |= !track.done; });
  return tweening;
}

void Complete(const Object& target) {
  // Tweens jump to their end without their completion callbacks, and endless ones go on as before.
  // A sequence finishes with all its steps, including those of other targets.
  ThePlayer().ForEachOf(target, [](Track& track) { ThePlayer().Finish(track); });
}

void KillAll() { ThePlayer().KillAll(); }

void SetCapacity(int tweens, int sequences) {
  // The sum cannot overflow, and a negative one becomes 0. Tracks are only ever added, so a
  // smaller number changes nothing.
  ThePlayer().Reserve(static_cast<std::size_t>(std::max(SaturatingAdd(tweens, sequences), 0)));
}

void Step() { ThePlayer().Step(); }

}  // namespace tween
}  // namespace host
