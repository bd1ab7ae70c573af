#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shape.h"

namespace art {

/// At rest no joint is turned.
struct Joint {
  std::string name;
  int parent;     ///< Listed before its children; -1 for the root.
  Vec3 position;  ///< In the model's space.
};

using Rig = std::vector<Joint>;

/// How each joint differs from its rest.
class Pose {
 public:
  explicit Pose(const Rig& rig) : rig_(rig), turns_(rig.size()), shifts_(rig.size()) {}

  /// A positive x tips a spine forward and swings a hanging limb back.
  void Turn(int joint, float x, float y = 0, float z = 0);

  /// Gives the joint that rotation in the model's space, whatever its parents do by now.
  void Level(int joint, float x, float y = 0, float z = 0);
  void Shift(int joint, float x, float y, float z);

  Quat Rotation(std::size_t joint) const { return turns_[joint]; }
  Vec3 Translation(std::size_t joint) const;

 private:
  const Rig& rig_;
  std::vector<Quat> turns_;
  std::vector<Vec3> shifts_;
};

struct Clip {
  std::string name;
  float seconds;
  std::function<void(Pose&, float t)> pose;  ///< `t` runs from 0 to 1.
};

/// A sine of `cycles` whole periods as `t` runs from 0 to 1.
float Wave(float t, float cycles = 1, float phase = 0);

/// Eases from 0 to 1 while `t` goes from `from` to `to`.
float Ramp(float t, float from, float to);

/// Rises over the first `edge` of a clip, holds, and falls over the last.
inline float Hold(float t, float edge) { return Ramp(t, 0, edge) - Ramp(t, 1 - edge, 1); }

struct Part {
  std::string name;
  Shape shape;
  std::vector<Shape> blendShapes;  ///< Each with the same vertices, moved.
};

struct Model {
  std::vector<Part> parts;
  Rig rig;
  std::vector<Clip> clips;
};

/// As binary glTF 2.0.
std::string EncodeModel(const Model& model);

}  // namespace art
