/*
 * Turns a model into the bytes of a binary glTF file and does the pose arithmetic that its clips
 * call on. The writer does its work on construction, the skin first, then the parts, then the
 * clips, and Bytes serialises the result. Vertices, triangles, matrices and keys share a single
 * buffer, reached through views and accessors that refer to each other by index. Clips are
 * functions, so they are sampled into keys here, with a new Pose for each key.
 */
#include "model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {
namespace {

// The key rate of sampled clips: 0.56 seconds give 16.8, rounded to 17 steps and so 18 keys.
constexpr float kSamplesPerSecond = 30;

// glTF is right-handed, so x is mirrored on the way out.
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about x and reverses those about y and z. The result lists w last, as
// glTF stores rotations.
host::Vec4 Mirrored(const Quat& q) { return {q.x, -q.y, -q.z, q.w}; }

host::Vec4 Linear(Color color) {
  const auto decode = [](float c) {
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
  };
  return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

template <class Items, class Convert>
auto Each(const Items& items, Convert convert) {
  // The call inside decltype is never run, so an empty list is fine.
  std::vector<decltype(convert(items[0]))> converted;
  converted.reserve(items.size());
  for (const auto& item : items) converted.push_back(convert(item));
  return converted;
}

// Returns the new item's index, which is how glTF objects name one another.
template <class T>
int Append(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

// Keeps a reference to the model, which has to outlive the writer.
class Writer {
 public:
  explicit Writer(const Model& model) : model_(model) {
    file_.asset.version = "2.0";
    file_.buffers.emplace_back();
    file_.defaultScene = Append(file_.scenes, {});
    // The skin has to come first: joint i then becomes node i, and AddClip aims its channels at
    // nodes by that number.
    if (!model.rig.empty()) AddSkin();
    for (const Part& part : model.parts) AddPart(part);
    for (const Clip& clip : model.clips) AddClip(clip);
  }

  std::string Bytes() {
    std::ostringstream bytes;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, bytes, /*prettyPrint=*/false,
                                                /*writeBinary=*/true);
    return bytes.str();
  }

 private:
  // Copies the raw bytes of the values to the end of the buffer and describes them with a view and
  // an accessor. T must therefore be tightly packed and match `type` and `componentType`. An
  // element whose size is not a multiple of four bytes would misalign the floats written after it.
  template <class T>
  int AddValues(const std::vector<T>& values, int type, int target = 0,
                int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& data = file_.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    // Zero means no target, as for keys and bind matrices, which are not vertex or index data.
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(file_.bufferViews, view);
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return Append(file_.accessors, accessor);
  }

  // Adds the bounds that glTF demands for positions. The list must not be empty, since the search
  // starts from its first value.
  int AddAttribute(const std::vector<Vec3>& values) {
    const int accessor = AddValues(values, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    Vec3 low = values[0];
    Vec3 high = values[0];
    for (const Vec3& value : values) {
      low = glm::min(low, value);
      high = glm::max(high, value);
    }
    file_.accessors.back().minValues = {low.x, low.y, low.z};
    file_.accessors.back().maxValues = {high.x, high.y, high.z};
    return accessor;
  }

  /// The vertices' positions or normals; with a `base`, how far they are from that shape's.
  int AddVectors(const Shape& shape, Vec3 Vertex::*vector, const Shape* base = nullptr) {
    auto values = Each(shape.vertices, [&](const Vertex& v) { return Mirrored(v.*vector); });
    // Blend shapes are stored as displacements, paired with the base by index, so both need the
    // same vertex order. A surplus vertex makes `at` throw.
    for (std::size_t i = 0; base != nullptr && i < values.size(); ++i) {
      values[i] -= Mirrored(base->vertices.at(i).*vector);
    }
    return AddAttribute(values);
  }

  void AddSkin() {
    // An unshifted pose yields plain offsets from the parents: a chest at height 0.6 on hips at
    // 0.5 gets 0.1.
    const Pose rest(model_.rig);
    tinygltf::Skin skin;
    for (std::size_t i = 0; i < model_.rig.size(); ++i) {
      const Joint& joint = model_.rig[i];
      const Vec3 offset = Mirrored(rest.Translation(i));
      tinygltf::Node node;
      node.name = joint.name;
      node.translation = {offset.x, offset.y, offset.z};
      // The node is appended before the parent's is looked up, because appending may move the
      // list. The parent's node must exist by now, hence the rig's order.
      skin.joints.push_back(Append(file_.nodes, node));
      (joint.parent < 0 ? file_.scenes[0].nodes
                        : file_.nodes[static_cast<std::size_t>(joint.parent)].children)
          .push_back(skin.joints.back());
    }
    // Joints are unturned at rest, so undoing the bind pose takes just a move by the negated
    // position.
    const auto unbind = [](const Joint& joint) {
      return host::Compose(-Mirrored(joint.position), host::kNoRotation, host::kOne);
    };
    skin.inverseBindMatrices = AddValues(Each(model_.rig, unbind), TINYGLTF_TYPE_MAT4);
    file_.skins.push_back(skin);
  }

  void AddPart(const Part& part) {
    const Shape& shape = part.shape;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // Mirroring turns triangles inside out; reading the indices backwards turns them back. 0 1 2 3
    // 4 5 becomes 5 4 3 and 2 1 0, the same two triangles wound the other way.
    primitive.indices =
        AddValues(std::vector(shape.indices.rbegin(), shape.indices.rend()), TINYGLTF_TYPE_SCALAR,
                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    const auto colors = Each(shape.vertices, [](const Vertex& v) { return Linear(v.color); });
    primitive.attributes = {
        {"POSITION", AddVectors(shape, &Vertex::position)},
        {"NORMAL", AddVectors(shape, &Vertex::normal)},
        {"COLOR_0", AddValues(colors, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER)}};
    for (const Shape& moved : part.blendShapes) {
      primitive.targets.push_back({{"POSITION", AddVectors(moved, &Vertex::position, &shape)},
                                   {"NORMAL", AddVectors(moved, &Vertex::normal, &shape)}});
    }

    tinygltf::Node node;
    if (!model_.rig.empty()) {
      node.skin = 0;
      // A vertex follows one joint with full weight; the other three slots are padding with weight
      // 0.
      const auto joints = Each(shape.vertices, [](const Vertex& v) {
        return glm::vec<4, std::uint8_t>(v.joint, 0, 0, 0);
      });
      primitive.attributes["JOINTS_0"] =
          AddValues(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER,
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
      primitive.attributes["WEIGHTS_0"] =
          AddValues(std::vector(joints.size(), host::Vec4(1, 0, 0, 0)), TINYGLTF_TYPE_VEC4,
                    TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    tinygltf::Mesh mesh;
    mesh.name = node.name = part.name;
    mesh.primitives.push_back(primitive);
    node.mesh = Append(file_.meshes, mesh);
    file_.scenes[0].nodes.push_back(Append(file_.nodes, node));
  }

  void AddClip(const Clip& clip) {
    // At least one step, so that the division below is defined and even a very short clip has a
    // key at both ends.
    const int steps = std::max(host::RoundToInt(clip.seconds * kSamplesPerSecond), 1);
    std::vector<float> times;
    std::vector<Pose> poses;
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      times.push_back(t * clip.seconds);
      // A new pose starts at rest, so a joint that the clip leaves alone stays there and nothing
      // carries over from the previous key.
      clip.pose(poses.emplace_back(model_.rig), t);
    }
    tinygltf::AnimationSampler sampler;
    sampler.input = AddValues(times, TINYGLTF_TYPE_SCALAR);
    // glTF requires bounds on key times. They must be set before the next AddValues, while this
    // accessor is still the last.
    file_.accessors.back().minValues = {0};
    file_.accessors.back().maxValues = {times.back()};

    tinygltf::Animation animation;
    animation.name = clip.name;
    // The channels share the key times; the sampler's output is replaced before each copy is
    // stored.
    const auto addChannel = [&](std::size_t joint, const char* path, int values) {
      sampler.output = values;
      tinygltf::AnimationChannel channel;
      channel.sampler = Append(animation.samplers, sampler);
      channel.target_node = static_cast<int>(joint);
      channel.target_path = path;
      animation.channels.push_back(channel);
    };
    for (std::size_t joint = 0; joint < model_.rig.size(); ++joint) {
      addChannel(joint, "rotation",
                 AddValues(Each(poses, [&](const Pose& p) { return Mirrored(p.Rotation(joint)); }),
                           TINYGLTF_TYPE_VEC4));
      addChannel(
          joint, "translation",
          AddValues(Each(poses, [&](const Pose& p) { return Mirrored(p.Translation(joint)); }),
                    TINYGLTF_TYPE_VEC3));
    }
    file_.animations.push_back(animation);
  }

  const Model& model_;
  tinygltf::Model file_;
};

}  // namespace

// Replaces the joint's earlier turn instead of adding to it, which lets a clip override part of a
// pose that a helper has set.
void Pose::Turn(int joint, float x, float y, float z) {
  turns_.at(static_cast<std::size_t>(joint)) = host::Euler(x, y, z);
}

// Multiplies the turns of the joint's ancestors, root outermost, and cancels them with the
// inverse. Call it after the ancestors have been turned: a later turn of one of them would carry
// this joint along.
void Pose::Level(int joint, float x, float y, float z) {
  Quat above = host::kNoRotation;
  for (int parent = rig_.at(static_cast<std::size_t>(joint)).parent; parent >= 0;
       parent = rig_[static_cast<std::size_t>(parent)].parent) {
    above = turns_[static_cast<std::size_t>(parent)] * above;
  }
  // The conjugate is the inverse for unit quaternions; normalising removes the rounding that the
  // product gathers.
  turns_[static_cast<std::size_t>(joint)] =
      glm::normalize(glm::conjugate(above) * host::Euler(x, y, z));
}

void Pose::Shift(int joint, float x, float y, float z) {
  shifts_.at(static_cast<std::size_t>(joint)) = {x, y, z};
}

// Relative to the parent's rest position, so a shift moves the joint in its parent's frame and its
// children follow.
Vec3 Pose::Translation(std::size_t joint) const {
  const int parent = rig_[joint].parent;
  return rig_[joint].position + shifts_[joint] -
         (parent < 0 ? host::kZero : rig_[static_cast<std::size_t>(parent)].position);
}

// `phase` counts in periods: 0.25 makes the wave start at its peak.
float Wave(float t, float cycles, float phase) {
  return std::sin(2 * host::kPi * (t * cycles + phase));
}

// Stays at 0 before `from` and at 1 after `to`, which must be the larger. A quarter of the way
// gives about 0.156.
float Ramp(float t, float from, float to) { return glm::smoothstep(from, to, t); }

std::string EncodeModel(const Model& model) { return Writer(model).Bytes(); }

}  // namespace art
