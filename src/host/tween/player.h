#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "host/tween/tween.h"

/// The inside of the tweening library.
namespace host::tween::detail {

enum class Path : std::uint8_t { Line, Jump, Turn, Spin, Punch, Shake, Number, Integer, Sequence };

/// One tween. What a plain move reads on each frame comes first.
struct Track {
  Vec4 Along(float u) const { return from + (to - from) * u; }

  Handle target;
  Handle owner;  ///< Of the completion callback.
  const Channel* channel = nullptr;
  double elapsed = 0;  ///< Seconds, the delay included.
  float delay = 0;
  float duration = 0;
  Path path = Path::Line;
  host::Ease ease = host::Ease::OutQuad;
  Loop loop = Loop::Restart;
  bool endless = false;
  bool begun = false;  ///< The start value has been read.
  bool paused = false;
  bool done = false;
  bool killed = false;
  bool unscaled = false;
  bool relative = false;
  bool speedBased = false;
  bool keptWhenDone = false;
  float overshoot = kDefaultOvershoot;
  Vec4 from{0};
  Vec4 to{0};  ///< For a punch or a shake, the strength.

  float power = 0;  ///< Jump height, degrees of a turn or spin, elasticity, or shake randomness.
  int count = 0;    ///< Jumps, swings or jolts.
  Vec3 axis{0};     ///< Of a turn or a spin.
  bool fadeOut = false;
  bool isRotation = false;  ///< A shake's offsets are Euler angles.
  std::uint32_t seed = 0;
  int fromInteger = 0;
  int toInteger = 0;

  Handle self;
  Track* sequence = nullptr;  ///< The one that this is a step of.
  Track* firstStep = nullptr;
  Track* nextStep = nullptr;
  float startsAt = 0;        ///< Within its sequence.
  float lastAppendedAt = 0;  ///< Where a joined step starts.
  std::int64_t pass = 0;     ///< Of an endless sequence.
};

struct Callbacks {
  Callback<> onComplete;
  Callback<float> onNumber;
  Callback<int> onInteger;
};

/// Reads the start value, and works out all that depends on it.
void Begin(Track& track, Object& target);

/// The value at eased progress `u`, which is exactly 1 at the end and beyond 1 in later
/// incremental passes.
Vec4 ValueAt(const Track& track, float u);

/// Owns the tracks and steps them in the order they were made.
class Player {
 public:
  Track& Make(Object* target, Path path, float seconds);

  /// Null once the tween is killed.
  Track* Find(Handle handle);
  Callbacks& CallbacksOf(const Track& track) { return callbacks_[track.self.slot]; }

  /// Calls `visit` for each outermost tween that animates `target`.
  template <class Visit>
  void ForEachOf(const Object& target, Visit visit) {
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
      Track& track = *playing_[i];
      if (!track.killed && track.sequence == nullptr && Animates(track, target.GetHandle())) {
        visit(track);
      }
    }
  }

  void Step();
  void Finish(Track& track);
  void Rewind(Track& track);
  void Kill(Track& track);
  void KillAll();
  void Reserve(std::size_t count);

 private:
  static bool Animates(const Track& track, Handle target);
  void Seek(Track& track, double elapsed, bool withCallbacks);
  void SeekSteps(Track& sequence, double time, bool withCallbacks);
  void Apply(Track& track, Object& target, float u);
  void End(Track& track, bool withCallbacks);
  void Recycle(Track& track);
  void Grow();

  // Deques, because callbacks make tweens while others are being stepped.
  std::deque<Track> tracks_;
  std::deque<Callbacks> callbacks_;
  std::vector<Track*> idle_;
  std::vector<Track*> playing_;
  bool needsSweep_ = false;
};

}  // namespace host::tween::detail
