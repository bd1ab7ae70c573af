#pragma once

#include <string>
#include <vector>

#include "host/graphics/skeleton.h"

namespace host {

enum class Interpolation { Linear, Step, Cubic };

/// The keys of one property. Before the first and after the last, it holds still.
struct ClipTrack {
  bool IsEmpty() const { return times.empty(); }

  /// One of the property's `width` numbers. The track must not be empty.
  float Sample(float seconds, std::size_t index) const;

  Interpolation interpolation = Interpolation::Linear;
  std::size_t width = 0;
  std::vector<float> times;  ///< Ascending.

  /// `width` numbers to a key. A cubic key has three times as many: its slopes coming in, its
  /// values, and its slopes going out.
  std::vector<float> values;
};

struct JointTracks {
  /// `pose`, with each property that has a track replaced.
  JointPose Sample(float seconds, JointPose pose) const;

  ClipTrack position;
  ClipTrack rotation;  ///< x, y, z, w.
  ClipTrack scale;
  ClipTrack blendWeights;
};

/// One movement of a model's skeleton.
struct Clip {
  std::string name;
  float length = 0;                 ///< Seconds.
  std::vector<JointTracks> joints;  ///< One for each joint of the skeleton.
};

}  // namespace host
