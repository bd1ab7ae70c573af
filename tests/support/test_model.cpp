/*
 * Builds small glTF models in memory, as binary GLB files, from plain descriptions of joints,
 * meshes and clips. `Writer` appends raw data to one buffer and JSON objects to named lists, where
 * objects refer to each other by index, and `PackGlb` wraps the two into one file. glTF's axes
 * mirror those of the descriptions, so positions, rotations and triangle order are all converted
 * on the way in.
 */
#include "support/test_model.h"

#include <cstdint>
#include <map>

#include "host/data/json.h"

namespace test {
namespace {

using host::Json;
using host::Vec3;

Json Object(const Json::Pairs& members) {
  Json object = Json::EmptyObject();
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Number(std::size_t number) { return Json(static_cast<int>(number)); }
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }

/// The joints are the first nodes, and the meshes follow.
class Writer {
 public:
  // The order matters. Joints come first so that their node indices equal their places in
  // `model.joints`, meshes look up joints by name, and clips look up both. A parent joint must
  // also stand before its children, because rest positions add up along the way.
  explicit Writer(const TestModel& model) {
    for (const TestJoint& joint : model.joints) AddJoint(joint, model.joints);
    for (const TestMesh& mesh : model.meshes) AddMesh(mesh);
    for (const TestClip& clip : model.clips) AddClip(clip);
  }

  std::string Finish() {
    // Waits until everything is stored, since only then is the length known. A buffer without a
    // URI stands for the binary chunk of the file.
    Add("buffers", {{"byteLength", Number(binary_.size())}});
    Json root = Object({{"asset", Object({{"version", Json("2.0")}})}});
    for (const auto& [name, list] : lists_) root.Set(name, Json(list));
    return PackGlb(root.Dump(), binary_);
  }

 private:
  // Returns the index of the new entry, by which other glTF objects refer to it.
  Json Add(const std::string& list, const Json::Pairs& members) {
    lists_[list].push_back(Object(members));
    return Number(lists_[list].size() - 1);
  }

  // The component types are glTF's codes: 5126 for floats, 5125 for 32-bit and 5121 for 8-bit
  // unsigned integers.
  template <class T>
  Json Store(const std::vector<T>& elements, const char* type, int componentType = 5126) {
    // Describes the bytes before they are appended, because the present size of the buffer is
    // their offset.
    const Json view = Add("bufferViews", {{"buffer", Json(0)},
                                          {"byteOffset", Number(binary_.size())},
                                          {"byteLength", Number(elements.size() * sizeof(T))}});
    binary_ += BytesOf(elements);
    return Add("accessors", {{"bufferView", view},
                             {"componentType", Json(componentType)},
                             {"count", Number(elements.size())},
                             {"type", Json(type)}});
  }

  Json StorePoints(std::vector<Vec3> points) {
    for (Vec3& point : points) point = Mirrored(point);
    return Store(points, "VEC3");
  }

  void AddJoint(const TestJoint& joint, const std::vector<TestJoint>& all) {
    Json::List children;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // glTF lists children where the description names parents, so each joint searches them all.
      // The index serves as a node index.
      if (all[i].parent == joint.name) children.push_back(Number(i));
    }
    const Vec3 place = Mirrored(joint.position);
    const std::string translation = "[" + std::to_string(place.x) + "," + std::to_string(place.y) +
                                    "," + std::to_string(place.z) + "]";
    nodes_[joint.name] = Add("nodes", {{"name", Json(joint.name)},
                                       {"translation", Json::Parse(translation, joint.name)},
                                       {"children", Json(children)}});
    // Sums unmirrored positions from the root down: a joint at (0, 2, 0) below one at (0, 1, 0)
    // rests at (0, 3, 0). A parent that has no entry yet counts as the origin.
    restPositions_[joint.name] = restPositions_[joint.parent] + joint.position;
  }

  Json AddSkin(const TestMesh& mesh, Json& attributes) {
    const std::size_t count = mesh.positions.size();
    // Each vertex has four joint numbers of one byte, which fit in one 32-bit zero. They all mean
    // joint 0, the only one in the skin, and the weights below give the first of them full effect.
    attributes.Set("JOINTS_0", Store(std::vector<std::uint32_t>(count), "VEC4", 5121));
    attributes.Set("WEIGHTS_0", Store(std::vector(count, host::Vec4(1, 0, 0, 0)), "VEC4"));
    // Joints rest without rotation or scale, so undoing the rest pose takes only the opposite
    // move. A rest position of (1, 3, 0) is mirrored to (-1, 3, 0) and gives a translation of (1,
    // -3, 0).
    const host::Mat4 inverseBind =
        host::Compose(-Mirrored(restPositions_.at(mesh.joint)), host::kNoRotation, host::kOne);
    return Add("skins", {{"joints", Json(Json::List{nodes_.at(mesh.joint)})},
                         {"inverseBindMatrices", Store(std::vector{inverseBind}, "MAT4")}});
  }

  // Takes a copy, because shapes and indices are changed in place.
  void AddMesh(TestMesh mesh) {
    Json::Pairs node{{"name", Json(mesh.name)}};
    Json attributes = Object({{"POSITION", StorePoints(mesh.positions)}});
    if (!mesh.joint.empty()) node.emplace_back("skin", AddSkin(mesh, attributes));
    Json::List targets;
    for (std::vector<Vec3>& shape : mesh.shapes) {
      // glTF keeps a shape as offsets from the base mesh: a point at height 1 that moves to 1.5 is
      // stored as 0.5. A shape with more points than the mesh throws.
      for (std::size_t i = 0; i < shape.size(); ++i) shape[i] -= mesh.positions.at(i);
      targets.push_back(Object({{"POSITION", StorePoints(shape)}}));
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      // Mirroring turns triangles inside out, and swapping two corners turns them back: (0, 1, 2)
      // becomes (0, 2, 1).
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    const Json primitive = Object({{"attributes", attributes},
                                   {"indices", Store(mesh.indices, "SCALAR", 5125)},
                                   {"targets", Json(targets)}});
    node.emplace_back("mesh", Add("meshes", {{"primitives", Json(Json::List{primitive})}}));
    nodes_[mesh.name] = Add("nodes", node);
  }

  void AddClip(const TestClip& clip) {
    Json::List samplers;
    Json::List channels;
    for (const TestTrack& track : clip.tracks) {
      const auto add = [&](const char* path, std::size_t keys, const Json& values) {
        std::vector<float> times(keys, clip.length);
        // Spreads the keys evenly and leaves the last at the clip's length: three keys over 2
        // seconds fall at 0, 1 and 2. A single key skips the loop, so nothing is divided by zero,
        // and lies at the end.
        for (std::size_t i = 0; i + 1 < keys; ++i) times[i] *= float(i) / float(keys - 1);
        const Json target = Object({{"node", nodes_.at(track.target)}, {"path", Json(path)}});
        // The sampler's number is read before it is pushed, so the channel points at the one added
        // next.
        channels.push_back(Object({{"sampler", Number(samplers.size())}, {"target", target}}));
        samplers.push_back(Object({{"input", Store(times, "SCALAR")}, {"output", values}}));
      };
      const auto& [target, positions, rotations, weights] = track;
      std::vector<host::Vec4> turns;
      // A rotation mirrored in x keeps x and w and turns y and z around.
      for (const host::Quat& q : rotations) turns.emplace_back(q.x, -q.y, -q.z, q.w);
      if (!positions.empty()) add("translation", positions.size(), StorePoints(positions));
      if (!turns.empty()) add("rotation", turns.size(), Store(turns, "VEC4"));
      // One weight for each key is glTF's layout for a mesh with a single shape.
      if (!weights.empty()) add("weights", weights.size(), Store(weights, "SCALAR"));
    }
    Add("animations",
        {{"name", Json(clip.name)}, {"samplers", Json(samplers)}, {"channels", Json(channels)}});
  }

  std::string binary_;
  std::map<std::string, Json::List> lists_;
  std::map<std::string, Json> nodes_;
  std::map<std::string, Vec3> restPositions_;
};

}  // namespace

// Makes a sphere of 7 rings of 16 points between two poles, 114 vertices in all. Each shape is the
// same sphere with another radius, so its points match the base by index.
TestMesh Ball(std::string name, float radius, const std::vector<float>& shapeRadii) {
  constexpr int kRings = 7;
  constexpr int kAround = 16;
  std::vector<Vec3> directions{host::kUp};
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int step = 0; step < kAround; ++step) {
      // The first angle tilts away from the pole in steps of 22.5 degrees and leaves out 0 and
      // 180, which are the poles themselves.
      const Vec3 angles(180.0F * float(ring) / (kRings + 1), 360.0F * float(step) / kAround, 0);
      directions.push_back(host::Euler(angles) * host::kUp);
    }
  }
  directions.push_back(-host::kUp);

  const auto scaled = [&](float factor) {
    std::vector<Vec3> positions = directions;
    for (Vec3& position : positions) position *= factor;
    return positions;
  };
  const auto vertex = [](int ring, int step) {
    // Ring 0 is the top pole and ring 8 the bottom one, at 113 whatever the step. On the rings,
    // step 16 wraps to step 0, which closes the seam: ring 2 gives 17 for both.
    return ring == 0 ? 0 : 1 + (ring - 1) * kAround + (ring > kRings ? 0 : step % kAround);
  };
  TestMesh ball{std::move(name), scaled(radius)};
  const auto add = [&](int a, int b, int c) {
    // At a pole one triangle of each pair has two equal corners and is dropped, which leaves 224.
    if (a != b && b != c && c != a) ball.indices.insert(ball.indices.end(), {a, b, c});
  };
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int step = 0; step < kAround; ++step) {
      add(vertex(ring, step), vertex(ring + 1, step), vertex(ring + 1, step + 1));
      add(vertex(ring, step), vertex(ring + 1, step + 1), vertex(ring, step + 1));
    }
  }
  for (const float shapeRadius : shapeRadii) ball.shapes.push_back(scaled(shapeRadius));
  return ball;
}

std::string Glb(const TestModel& model) { return Writer(model).Finish(); }

std::string PackGlb(std::string json, std::string binary) {
  const auto word = [](std::size_t number) { return BytesOf(std::vector{std::uint32_t(number)}); };
  // Unsigned wrap-around gives the bytes missing to a multiple of four: 3 for a size of 13, 0 for
  // 16. GLB wants spaces after JSON and zeros after binary data.
  json.append(-json.size() % 4, ' ');
  binary.append(-binary.size() % 4, '\0');
  // The zero byte that completes the "BIN" tag is added as a character, since a literal would end
  // before it.
  const std::string chunks =
      word(json.size()) + "JSON" + json + word(binary.size()) + "BIN" + '\0' + binary;
  // The total includes the 12 bytes of this header: the tag, version 2 and the length itself.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace test
