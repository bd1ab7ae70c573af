/*
 * Turns the meshes of a glTF file into `NamedMesh` entries in the host's mirrored space.
 * `ReadMeshes` groups the nodes by the mesh they show, then has `ReadMesh` build one entry for
 * each pairing. That picks a placement, reads the skin if the node has one, and hands the
 * primitives one after another to a `PrimitiveReader`. The reader appends to the lists of a single
 * `MeshData`, so whatever it adds per vertex must keep step with the positions. Rules that the
 * file breaks are reported through `Fail` on the JSON value concerned.
 */
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "host/graphics/gltf/readers.h"

namespace host::gltf {
namespace {

constexpr int kTriangles = 4;
constexpr std::size_t kMaxSkinJoints = 256;

/// What an empty mesh or blend shape costs, in numbers.
constexpr std::size_t kOverhead = 100;

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

/// Turns normals as `matrix` turns their surfaces, and stays finite at scale zero.
glm::mat3 ForNormals(const glm::mat3& matrix) {
  // The cofactors are the inverse transpose times the determinant, found without a division, so
  // flattening one axis still gives a usable result. A scale of (2, 1, 1) gives diagonal (1, 2,
  // 2), and (0.5, 1, 1) after the division below.
  const glm::mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                            glm::cross(matrix[0], matrix[1]));
  const float largest =
      std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2])});
  // With two axes at scale zero all three cross products vanish, and there is no direction left to
  // keep.
  if (!std::isnormal(largest)) return glm::mat3{1};
  // A negative determinant flips the cofactors' sign, and the negative divisor flips it back. For
  // `kMirror` the cofactors are diagonal (1, -1, -1), which become (-1, 1, 1), the mirror itself.
  return cofactors / (glm::determinant(matrix) < 0 ? -largest : largest);
}

/// Adds a glTF mesh's primitives to a mesh, each as a section.
class PrimitiveReader {
 public:
  /// `placement` takes a vertex from the file's space to the host's.
  PrimitiveReader(File& file, const Mat4& placement, MeshData& mesh)
      : file_(file), placement_(placement), forNormals_(ForNormals(placement)), mesh_(mesh) {}

  // The order matters: the positions set `count_`, by which the indices and the other attributes
  // are checked, and the section must be in place before `AddBlendShapes` counts the sections.
  void Add(const Json& primitive) {
    const Json* mode = primitive.Find("mode");
    // In glTF a primitive without a mode is made of triangles.
    if (mode != nullptr && mode->Int() != kTriangles) mode->Fail("only triangles are supported");
    const Json& attributes = primitive.At("attributes");
    const std::vector<Vec3> positions = ReadPositions(attributes.At("POSITION"));
    count_ = positions.size();
    const std::vector<std::uint32_t> indices = ReadIndices(primitive);

    mesh_.sections.push_back({static_cast<std::uint32_t>(mesh_.indices.size()),
                              static_cast<std::uint32_t>(indices.size())});
    // Taken before this primitive's positions go in. After a first primitive of 24 vertices, index
    // 0 of the second becomes 24.
    const auto firstVertex = static_cast<std::uint32_t>(mesh_.positions.size());
    for (const std::uint32_t index : indices) mesh_.indices.push_back(firstVertex + index);
    Append(mesh_.positions, positions);
    // `SmoothNormals` works on positions already placed and triangles already rewound, so its
    // result needs no further turning.
    Append(mesh_.normals, attributes.Find("NORMAL") != nullptr ? ReadNormals(attributes)
                                                               : SmoothNormals(positions, indices));
    AddColors(primitive);
    AddBlendShapes(primitive);
    // `ReadMesh` fills the skin before any primitive is read. Joints and weights on a rigid mesh
    // are ignored.
    if (!mesh_.skin.empty()) AddInfluences(attributes);
  }

 private:
  std::vector<float> ReadAttribute(const Json& accessor, std::size_t width) {
    std::vector<float> numbers = file_.Read(accessor, width);
    if (numbers.size() != count_ * width) accessor.Fail("a primitive's attributes differ in count");
    return numbers;
  }

  std::vector<Vec3> ReadPositions(const Json& accessor) {
    const std::vector<float> numbers = file_.Read(accessor, 3);
    std::vector<Vec3> positions(numbers.size() / 3);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // The 1 lets the placement's translation apply, unlike for the directions below.
      positions[i] = placement_ * Vec4(glm::make_vec3(&numbers[3 * i]), 1);
    }
    return positions;
  }

  /// All zero when there is no such attribute.
  std::vector<Vec3> ReadDirections(const Json* accessor, const glm::mat3& turn) {
    // Spent even without an accessor, since the zeros still take three numbers per vertex.
    file_.Spend(3 * count_);
    std::vector<Vec3> directions(count_);
    if (accessor == nullptr) return directions;
    const std::vector<float> numbers = ReadAttribute(*accessor, 3);
    for (std::size_t i = 0; i < count_; ++i) directions[i] = turn * glm::make_vec3(&numbers[3 * i]);
    return directions;
  }

  std::vector<Vec3> ReadNormals(const Json& attributes) {
    std::vector<Vec3> normals = ReadDirections(attributes.Find("NORMAL"), forNormals_);
    // `forNormals_` may change lengths. Blend shapes call `ReadDirections` directly instead,
    // because their normals are offsets whose length counts.
    for (Vec3& normal : normals) normal = Normalized(normal);
    return normals;
  }

  std::vector<std::uint32_t> ReadIndices(const Json& primitive) {
    std::vector<std::uint32_t> indices;
    if (const Json* accessor = primitive.Find("indices")) {
      for (const float index : file_.Read(*accessor, 1)) {
        // Indices arrive as floats. The test for negatives comes first, as converting a negative
        // float to an unsigned type is undefined.
        if (index < 0 || static_cast<std::size_t>(index) >= count_) {
          accessor->Fail("an index lies beyond the vertices");
        }
        indices.push_back(static_cast<std::uint32_t>(index));
      }
    } else {
      // Without an index list the vertices are used in order, so six of them make triangles 0 1 2
      // and 3 4 5.
      for (std::uint32_t index = 0; index < count_; ++index) indices.push_back(index);
    }
    if (indices.size() % 3 != 0) primitive.Fail("the indices do not make whole triangles");

    // A mirror turns each triangle inside out.
    if (glm::determinant(placement_) < 0) {
      // `kMirror` alone has a negative determinant, so 0 1 2 normally becomes 0 2 1. A node that
      // mirrors as well cancels this out, and its triangles stay as they are.
      for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    return indices;
  }

  Vec4 ReadBaseColor(const Json& primitive) const {
    const Json* material = primitive.Find("material");
    const Json* surface = material != nullptr
                              ? file_.Item("materials", *material).Find("pbrMetallicRoughness")
                              : nullptr;
    const Json* factor = surface != nullptr ? surface->Find("baseColorFactor") : nullptr;
    // Any missing link on the way to the factor gives white, which leaves vertex colors unchanged
    // when multiplied.
    return factor != nullptr ? glm::make_vec4(ReadNumbers<4>(*factor).data()) : Vec4(1);
  }

  void AddColors(const Json& primitive) {
    std::vector<Vec4> colors(count_, ReadBaseColor(primitive));
    if (const Json* accessor = primitive.At("attributes").Find("COLOR_0")) {
      // With three channels, alpha keeps the base color's value.
      const std::size_t width = file_.WidthOf(*accessor) == 3 ? 3 : 4;
      const std::vector<float> numbers = ReadAttribute(*accessor, width);
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        // At width 3, number 7 belongs to vertex 2, channel 1.
        colors[i / width][static_cast<int>(i % width)] *= Clamp01(numbers[i]);
      }
    }
    Append(mesh_.colors, colors);
  }

  void AddBlendShapes(const Json& primitive) {
    const Json::List& targets = ListIn(primitive, "targets");
    file_.Spend(kOverhead * (1 + targets.size()));
    // `Add` has already pushed this primitive's section, so a size of 1 marks the first primitive.
    // It settles the number of shapes that the later ones must match.
    if (mesh_.sections.size() == 1) mesh_.blendShapes.resize(targets.size());
    if (targets.size() != mesh_.blendShapes.size()) {
      primitive.Fail("a mesh's primitives differ in their number of blend shapes");
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      BlendShape& shape = mesh_.blendShapes[i];
      // Only the 3x3 part of the placement is used: offsets turn and scale, but must not be
      // translated. A target without one of these attributes adds zeros, so each shape stays as
      // long as the mesh's positions.
      Append(shape.positions, ReadDirections(targets[i].Find("POSITION"), placement_));
      Append(shape.normals, ReadDirections(targets[i].Find("NORMAL"), forNormals_));
    }
  }

  void AddInfluences(const Json& attributes) {
    const std::vector<float> joints = ReadAttribute(attributes.At("JOINTS_0"), 4);
    const std::vector<float> weights = ReadAttribute(attributes.At("WEIGHTS_0"), 4);
    for (std::size_t first = 0; first < joints.size(); first += 4) {
      Influence& influence = mesh_.influences.emplace_back();
      for (std::size_t i = 0; i < 4; ++i) {
        const float joint = joints[first + i];
        if (joint < 0 || static_cast<std::size_t>(joint) >= mesh_.skin.size()) {
          attributes.Fail("a vertex follows a joint that its skin lacks");
        }
        // Fits in a byte, because `ReadSkin` allows at most 256 joints and so the highest place is
        // 255.
        influence.joints[i] = static_cast<std::uint8_t>(joint);
      }
      const Vec4 shares = glm::max(glm::make_vec4(&weights[first]), 0.0F);
      const float sum = glm::dot(shares, Vec4(1));
      // Weights of 0.5, 0.5, 1 and 0 become 0.25, 0.25, 0.5 and 0. When nothing positive is left,
      // the default stands and the vertex follows its first joint entirely.
      if (sum > 0) influence.weights = shares / sum;
    }
  }

  File& file_;
  Mat4 placement_;
  glm::mat3 forNormals_;
  MeshData& mesh_;
  std::size_t count_ = 0;  ///< The vertices of the primitive being read.
};

// Keeps the order of the file's list, since `JOINTS_0` refers to joints by their place in it.
std::vector<SkinJoint> ReadSkin(File& file, const Hierarchy& hierarchy, const Json& skin) {
  std::vector<SkinJoint> joints;
  for (const Json& node : ListIn(skin, "joints")) {
    joints.push_back({hierarchy.jointOfNode[file.IndexIn("nodes", node)]});
  }
  if (joints.empty() || joints.size() > kMaxSkinJoints) skin.Fail("a skin needs 1 to 256 joints");
  if (const Json* accessor = skin.Find("inverseBindMatrices")) {
    const std::vector<float> numbers = file.Read(*accessor, 16);
    // Surplus matrices are ignored. Without an accessor each joint keeps the identity.
    if (numbers.size() < 16 * joints.size()) accessor->Fail("a skin has too few bind matrices");
    for (std::size_t i = 0; i < joints.size(); ++i) {
      // The mirror is its own inverse: the right one takes a host point to the file's space, the
      // left one brings the result back. A shift of 2 along x becomes -2.
      joints[i].inverseBind = kMirror * glm::make_mat4(&numbers[16 * i]) * kMirror;
    }
  }
  return joints;
}

/// `node` is the one that shows the mesh, or `kNoJoint`.
NamedMesh ReadMesh(File& file, const Hierarchy& hierarchy, const Json& mesh, int node) {
  NamedMesh named{.meshName = TextIn(mesh, "name"), .data = {.skeleton = hierarchy.skeleton}};
  Mat4 placement = kMirror;
  if (node != kNoJoint) {
    const std::size_t joint = hierarchy.jointOfNode[node];
    named.nodeName = hierarchy.skeleton->joints[joint].name;
    named.data.joint = static_cast<int>(joint);
    if (const Json* skin = file.List("nodes")[node].Find("skin")) {
      // The placement stays a bare mirror here, because a skinned mesh is placed by its joints and
      // not by its node.
      named.data.skin = ReadSkin(file, hierarchy, file.Item("skins", *skin));
    } else {
      // Rest matrices are already in the host's space, so the vertices must be mirrored first.
      placement = hierarchy.restMatrices[joint] * kMirror;
    }
  }
  file.Spend(kOverhead + named.meshName.size());
  PrimitiveReader reader(file, placement, named.data);
  for (const Json& primitive : mesh.At("primitives").Items()) reader.Add(primitive);
  return named;
}

}  // namespace

std::vector<NamedMesh> ReadMeshes(File& file, const Hierarchy& hierarchy) {
  const Json::List& nodes = file.List("nodes");
  std::vector<std::vector<int>> nodesOfMesh(file.List("meshes").size());
  for (int node = 0; node < std::ssize(nodes); ++node) {
    if (const Json* mesh = nodes[node].Find("mesh")) {
      nodesOfMesh[file.IndexIn("meshes", *mesh)].push_back(node);
    }
  }

  std::vector<NamedMesh> meshes;
  for (std::size_t mesh = 0; mesh < nodesOfMesh.size(); ++mesh) {
    // A mesh that no node shows is still read once, mirrored but otherwise unplaced.
    if (nodesOfMesh[mesh].empty()) nodesOfMesh[mesh].push_back(kNoJoint);
    for (const int node : nodesOfMesh[mesh]) {
      // A mesh shown by three nodes is read three times, since each copy may have its own
      // placement, joint and skin.
      meshes.push_back(ReadMesh(file, hierarchy, file.List("meshes")[mesh], node));
    }
  }
  return meshes;
}

}  // namespace host::gltf
