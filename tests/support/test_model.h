#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

/// Models for tests that need no art:
///
///     WriteAsset("sheep.glb", Glb({.meshes = {Ball("Wool", 0.5F, {0.3F})}}));
///
/// Everything is given in the host's space.
namespace test {

struct TestJoint {
  std::string name;
  std::string parent;   ///< An earlier joint, or none.
  host::Vec3 position;  ///< Relative to the parent.
};

struct TestMesh {
  std::string name;
  std::vector<host::Vec3> positions;
  std::vector<int> indices;
  std::vector<std::vector<host::Vec3>> shapes;  ///< Where each blend shape puts the vertices.
  std::string joint;                            ///< If given, the whole mesh is skinned to it.
};

/// Keys spread evenly over the clip. Only one of the lists need be given.
struct TestTrack {
  std::string target;  ///< A joint, or a mesh with one blend shape.
  std::vector<host::Vec3> positions;
  std::vector<host::Quat> rotations;
  std::vector<float> blendWeights;
};

struct TestClip {
  std::string name;
  float length = 1;
  std::vector<TestTrack> tracks;
};

struct TestModel {
  std::vector<TestJoint> joints;
  std::vector<TestMesh> meshes;
  std::vector<TestClip> clips;
};

/// A ball of 114 vertices around the origin, with a blend shape for each further radius.
TestMesh Ball(std::string name, float radius, const std::vector<float>& shapeRadii = {});

/// The bytes of a .glb file.
std::string Glb(const TestModel& model);

/// The same, of its two chunks as they are.
std::string PackGlb(std::string json, std::string binary);

template <class T>
std::string BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace test
