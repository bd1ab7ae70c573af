#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/clip.h"
#include "host/graphics/gltf/file.h"
#include "host/graphics/mesh.h"
#include "host/graphics/skeleton.h"

/// glTF's space is right-handed. Each of these gives its result in the host's, by mirroring x.
namespace host::gltf {

inline const Mat4 kMirror{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct Hierarchy {
  std::shared_ptr<Skeleton> skeleton;
  std::vector<std::size_t> jointOfNode;
  std::vector<Mat4> restMatrices;  ///< By joint, in the model's space.
};

struct NamedMesh {
  std::string nodeName;
  std::string meshName;
  MeshData data;
};

Hierarchy ReadHierarchy(File& file);

/// In the order of the file's meshes: one for each node that shows a mesh, or just one when no node
/// does. A mesh without a skin has its node's place in the model worked into its vertices.
std::vector<NamedMesh> ReadMeshes(File& file, const Hierarchy& hierarchy);

std::vector<Clip> ReadClips(File& file, const Hierarchy& hierarchy);

/// A list of exactly `Count` numbers.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(const Json& list) {
  std::array<float, Count> numbers{};
  if (list.Items().size() != Count) list.Fail("a list of numbers has the wrong length");
  for (std::size_t i = 0; i < Count; ++i) numbers[i] = list.Items()[i].Float();
  return numbers;
}

}  // namespace host::gltf
