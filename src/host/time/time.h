#pragma once

#include <cstdint>

#include "host/core/per_run.h"

namespace host {

/// Seconds of game time between two physics steps.
inline constexpr float kPhysicsStep = 0.02F;

/// A longer frame counts as this long.
inline constexpr float kLongestFrame = 1.0F / 3;

/// Sixty frames of 1/60 s must end a wait of one second, however the sum rounds.
inline constexpr double kTimeTolerance = 1e-5;

/// The runtime advances it at the start of each frame.
struct FrameClock {
  std::uint64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
};

/// Seconds of game time that this frame covers.
inline float DeltaTime() { return PerRun<FrameClock>().delta; }
inline float UnscaledDeltaTime() { return PerRun<FrameClock>().unscaledDelta; }
inline double GameTime() { return PerRun<FrameClock>().gameTime; }

/// Seconds since start-up: neither scaled nor capped.
inline float RealTime() { return static_cast<float>(PerRun<FrameClock>().realTime); }

inline std::uint64_t FrameNumber() { return PerRun<FrameClock>().frame; }

/// How fast game time runs, from the next frame on.
inline void SetTimeScale(float scale) { PerRun<FrameClock>().scale = scale > 0 ? scale : 0; }

/// What the logic asks of whoever drives the frames.
struct FramePacing {
  int targetFrameRate = 60;  ///< 0 or less: as fast as possible.
  bool verticalSync = true;
};

inline FramePacing& Pacing() { return PerRun<FramePacing>(); }

}  // namespace host
