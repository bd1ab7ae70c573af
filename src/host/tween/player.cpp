/*
 * Steps all tweens of a run, held in pooled tracks. Each `Step` adds the frame's time to the
 * tracks that are playing; a plain move takes the short way through `GlideAlong`, and the rest go
 * through `Seek`, which begins a track, applies its value and ends it. A sequence is a track that
 * seeks its steps, each at its own time. Killing only sets a flag, which hides the track from
 * `Find`; the sweep that closes `Step` recycles it under a new generation, so old handles stop
 * matching.
 */
#include "host/tween/player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/log.h"
#include "host/core/prefetch.h"
#include "host/time/time.h"

namespace host::tween::detail {
namespace {

using host::detail::Resolve;

constexpr double kPastTheEnd = std::numeric_limits<double>::max();

/// A shorter loop stands still, which keeps the count of passes within range.
constexpr float kShortestLoop = 1e-4F;

// Slot 0 stands for no object, so a track without a target or an owner does not count as orphaned.
bool IsGone(Handle handle) { return handle.slot != 0 && Resolve(handle) == nullptr; }

bool IsDoomed(Handle handle) {
  const Object* object = Resolve(handle);
  return object != nullptr && object->IsDoomed();
}

/// Progress through an endless tween, `passes` into it.
float EndlessProgress(const Track& track, double passes) {
  const double pass = std::floor(passes);
  const auto t = static_cast<float>(passes - pass);
  // A yoyo 1.25 passes in is on its way back, so it is eased at 0.75.
  const bool backwards = track.loop == Loop::Yoyo && std::fmod(pass, 2) == 1;
  const float u = Eased(track.ease, backwards ? 1 - t : t, track.overshoot);
  // Each pass builds on the last: 2.5 passes in, the result is 2 plus the eased half.
  return track.loop == Loop::Incremental ? static_cast<float>(pass + u) : u;
}

/// Nearly every step is that of a straight tween in mid-flight, which needs none of `Seek`'s cases.
/// False when this is not such a step.
bool GlideAlong(Track& track, double elapsed) {
  const auto time = static_cast<float>(elapsed - track.delay);
  Object* target = Resolve(track.target);
  // The margin is wider than `kTimeTolerance`, so the end is left to `Seek`. It also turns away a
  // duration of zero before the division, and an endless tween once its first pass is over.
  if (track.path != Path::Line || !track.begun || time < 0 ||
      time + kShortestLoop >= track.duration || target == nullptr || IsGone(track.owner)) {
    return false;
  }
  track.elapsed = elapsed;
  track.channel->set(*target,
                     track.Along(Eased(track.ease, time / track.duration, track.overshoot)));
  return true;
}

}  // namespace

Track& Player::Make(Object* target, Path path, float seconds) {
  if (idle_.empty()) Grow();
  Track& track = *idle_.back();
  idle_.pop_back();
  track.target = target != nullptr ? target->GetHandle() : Handle{};
  track.path = path;
  track.duration = seconds > 0 ? seconds : 0;
  playing_.push_back(&track);
  return track;
}

Track* Player::Find(Handle handle) {
  if (handle.slot >= tracks_.size()) return nullptr;
  Track& track = tracks_[handle.slot];
  // A slot is used again and again; the generation tells whether the handle means its present
  // track.
  return track.self == handle && !track.killed ? &track : nullptr;
}

void Player::Step() {
  const FrameClock& clock = PerRun<FrameClock>();
  // Tweens that callbacks make during the pass lie beyond this count and take their first step in
  // the next one.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    if (i + 2 * kLookAhead < count) {
      Prefetch(playing_[i + 2 * kLookAhead]);
      Prefetch(Resolve(playing_[i + kLookAhead]->target));
    }
    Track& track = *playing_[i];
    // A tween that has become a step is still listed here until the sweep. Its sequence moves it,
    // so stepping it here too would make it run twice as fast.
    if (track.killed || track.sequence != nullptr) {
      needsSweep_ = true;
    } else if (track.paused || track.done) {
      // These tracks are not sought, so the check for a lost target or owner is made here. Without
      // it they would stay in the list for good.
      if (IsGone(track.target) || IsGone(track.owner)) Kill(track);
    } else {
      try {
        const double elapsed = track.elapsed + (track.unscaled ? clock.unscaledDelta : clock.delta);
        if (!GlideAlong(track, elapsed)) Seek(track, elapsed, /*withCallbacks=*/true);
      } catch (...) {
        LogCurrentException(Resolve(track.target));
        Kill(track);
      }
    }
  }
  if (!std::exchange(needsSweep_, false)) return;

  // Steps leave the list before any is recycled with its sequence.
  std::erase_if(playing_, [](const Track* track) { return track->sequence != nullptr; });
  std::erase_if(playing_, [&](Track* track) {
    if (!track->killed) return false;
    Recycle(*track);
    return true;
  });
}

void Player::Seek(Track& track, double elapsed, bool withCallbacks) {
  if (IsGone(track.target) || IsGone(track.owner)) return Kill(track);
  track.elapsed = elapsed;
  const double time = elapsed - track.delay;
  // During the delay only the time is noted. The start value is read once the delay is over.
  if (time + kTimeTolerance < 0) return;

  Object* target = Resolve(track.target);
  if (!track.begun && track.channel != nullptr) Begin(track, *target);
  const bool ends = !track.endless && time + kTimeTolerance >= track.duration;
  // A duration under `kShortestLoop` counts no passes, which also avoids dividing by zero. The
  // tolerance lets `time` fall just below 0, hence the max.
  const double passes = track.duration >= kShortestLoop ? std::max(time, 0.0) / track.duration : 0;

  if (track.path != Path::Sequence) {
    const float u = ends ? 1
                    : track.endless
                        ? EndlessProgress(track, passes)
                        : Eased(track.ease, static_cast<float>(passes), track.overshoot);
    Apply(track, *target, u);
  } else if (!track.endless) {
    // At the end the steps get a time beyond them all, so no rounding leaves the last one short.
    SeekSteps(track, ends ? kPastTheEnd : time, withCallbacks);
  } else {
    const auto pass = static_cast<std::int64_t>(passes);
    // For a sequence of 1 second going from 1.9 to 2.1, the steps first finish their old pass, are
    // rewound, and are then sought at 0.1. A frame that crosses several passes does this once.
    if (std::exchange(track.pass, pass) != pass) {
      SeekSteps(track, kPastTheEnd, withCallbacks);
      for (Track* step = track.firstStep; step != nullptr; step = step->nextStep) Rewind(*step);
    }
    SeekSteps(track, time - static_cast<double>(pass) * track.duration, withCallbacks);
  }
  // A callback on the way may have killed or restarted it.
  if (ends && !track.killed && track.elapsed == elapsed) End(track, withCallbacks);
}

void Player::SeekSteps(Track& sequence, double time, bool withCallbacks) {
  for (Track* step = sequence.firstStep; step != nullptr; step = step->nextStep) {
    // Steps are listed by rising start time, so the first that is not due ends the walk.
    if (step->killed || time < step->startsAt) return;
    if (!step->done) Seek(*step, time - step->startsAt, withCallbacks);
  }
}

void Player::Apply(Track& track, Object& target, float u) {
  if (track.channel != nullptr) return track.channel->set(target, ValueAt(track, u));
  if (target.IsDoomed()) return;
  if (track.path == Path::Number) {
    CallbacksOf(track).onNumber(std::lerp(track.from.x, track.to.x, u));
  } else {
    CallbacksOf(track).onInteger(
        RoundToInt(std::lerp(track.fromInteger, track.toInteger, double{u})));
  }
}

void Player::End(Track& track, bool withCallbacks) {
  track.done = true;
  // The kill comes before the callback, so there the tween already counts as over. A step is
  // spared, because its sequence may rewind it.
  if (track.sequence == nullptr && !track.keptWhenDone) Kill(track);
  if (!withCallbacks || track.owner.slot == 0 || IsDoomed(track.owner)) return;
  Guard(Resolve(track.owner), [&] { CallbacksOf(track).onComplete(); });
}

void Player::Finish(Track& track) {
  // The last value is still set and `onNumber` still called; only `onComplete` is held back.
  if (!track.endless && !track.done) Seek(track, kPastTheEnd, /*withCallbacks=*/false);
}

void Player::Rewind(Track& track) {
  track.elapsed = 0;
  track.pass = 0;
  // The start value and `begun` are kept, so a replay runs from the same place as the first time.
  track.done = false;
  for (Track* step = track.firstStep; step != nullptr; step = step->nextStep) Rewind(*step);
}

void Player::Kill(Track& track) {
  // Only flags: the track may be in the middle of its own callback. `Step` recycles it.
  if (std::exchange(track.killed, true)) return;
  needsSweep_ = true;
  // A sequence and its steps die together, whichever is killed first. The flag set above stops the
  // two calls from chasing each other.
  if (track.sequence != nullptr) Kill(*track.sequence);
  for (Track* step = track.firstStep; step != nullptr; step = step->nextStep) Kill(*step);
}

void Player::KillAll() {
  for (Track* track : playing_) Kill(*track);
}

void Player::Reserve(std::size_t count) {
  while (tracks_.size() < count) Grow();
}

bool Player::Animates(const Track& track, Handle target) {
  for (const Track* step = track.firstStep; step != nullptr; step = step->nextStep) {
    if (Animates(*step, target)) return true;
  }
  return track.target == target;
}

void Player::Recycle(Track& track) {
  for (Track* step = track.firstStep; step != nullptr;) {
    // The link is read before the step is recycled, which wipes it.
    Recycle(*std::exchange(step, step->nextStep));
  }
  CallbacksOf(track) = {};
  const Handle next{track.self.slot, track.self.generation + 1};
  track = {};
  track.self = next;
  idle_.push_back(&track);
}

void Player::Grow() {
  const auto slot = static_cast<std::uint32_t>(tracks_.size());
  Track& track = tracks_.emplace_back();
  track.self = {slot, 1};
  callbacks_.emplace_back();
  idle_.push_back(&track);
  // Both lists get room for every track, so starting or recycling a tween does not allocate for
  // them until the pool grows.
  if (playing_.capacity() < tracks_.size()) {
    playing_.reserve(2 * tracks_.size());
    idle_.reserve(2 * tracks_.size());
  }
}

}  // namespace host::tween::detail
