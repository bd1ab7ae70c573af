/*
 * Turns a model's animations into clips, with one set of tracks for each joint. Each channel leads
 * to a node, which the hierarchy maps to a joint, and to a sampler, which holds times and values.
 * The hierarchy must come from the same file, and its mirroring of x is repeated here so that
 * clips and rest poses agree.
 */
#include <algorithm>

#include "host/graphics/gltf/readers.h"

namespace host::gltf {
namespace {

Interpolation ReadInterpolation(const Json& sampler) {
  const std::string name = TextIn(sampler, "interpolation");
  if (name == "STEP") return Interpolation::Step;
  return name == "CUBICSPLINE" ? Interpolation::Cubic : Interpolation::Linear;
}

/// A key has `width` numbers, which the file stores `stored` to an element.
ClipTrack ReadTrack(File& file, const Json& sampler, std::size_t width, std::size_t stored) {
  ClipTrack track{ReadInterpolation(sampler), width, file.Read(sampler.At("input"), 1),
                  file.Read(sampler.At("output"), stored)};
  const std::size_t rows = track.interpolation == Interpolation::Cubic ? 3 : 1;
  // Sampling indexes the values without checks and relies on this. Two cubic keys of width 3, for
  // example, need 2 * 3 * 3 = 18 numbers.
  if (track.IsEmpty() || track.values.size() != track.times.size() * rows * width) {
    sampler.Fail("a track's values do not match its times");
  }
  if (!std::ranges::is_sorted(track.times)) sampler.Fail("a track's times are out of order");
  return track;
}

// Steps through every row, so a cubic key's slopes change sign along with its values.
void Negate(ClipTrack& track, std::size_t index) {
  for (; index < track.values.size(); index += track.width) track.values[index] *= -1;
}

void ReadChannel(File& file, const Hierarchy& hierarchy, const Json& target, const Json& sampler,
                 Clip& clip) {
  const std::size_t joint = hierarchy.jointOfNode[file.IndexIn("nodes", target.At("node"))];
  JointTracks& tracks = clip.joints[joint];
  const auto read = [&](ClipTrack& track, std::size_t width, std::size_t stored) {
    track = ReadTrack(file, sampler, width, stored);
    // The clip lasts until the latest key of its tracks. ReadTrack has refused empty ones, so
    // there is a last time.
    clip.length = std::max(clip.length, track.times.back());
  };

  const std::string& path = target.At("path").Text();
  if (path == "translation") {
    read(tracks.position, 3, 3);
    Negate(tracks.position, 0);
  } else if (path == "rotation") {
    read(tracks.rotation, 4, 4);
    // Mirroring x reverses turns about y and z but leaves those about x.
    Negate(tracks.rotation, 1);
    Negate(tracks.rotation, 2);
  } else if (path == "scale") {
    read(tracks.scale, 3, 3);
  } else if (path == "weights") {
    // Weights are stored one to an element, so a key spans as many elements as the joint has blend
    // shapes.
    read(tracks.blendWeights, hierarchy.skeleton->joints[joint].blendShapeCount, 1);
  }
}

Clip ReadClip(File& file, const Hierarchy& hierarchy, const Json& animation) {
  const std::size_t jointCount = hierarchy.skeleton->joints.size();
  // Counted before the allocation, as even an animation without channels takes a full table of
  // joints.
  file.Spend(jointCount * sizeof(JointTracks) / sizeof(float));
  Clip clip{TextIn(animation, "name"), 0, std::vector<JointTracks>(jointCount)};
  const Json::List& samplers = ListIn(animation, "samplers");
  for (const Json& channel : ListIn(animation, "channels")) {
    const int sampler = channel.At("sampler").Int();
    if (sampler < 0 || sampler >= std::ssize(samplers)) channel.Fail("a channel has no sampler");

    // One without a node belongs to an extension.
    const Json& target = channel.At("target");
    if (target.Find("node") == nullptr) continue;
    ReadChannel(file, hierarchy, target, samplers[sampler], clip);
  }
  return clip;
}

}  // namespace

std::vector<Clip> ReadClips(File& file, const Hierarchy& hierarchy) {
  std::vector<Clip> clips;
  for (const Json& animation : file.List("animations")) {
    clips.push_back(ReadClip(file, hierarchy, animation));
  }
  return clips;
}

}  // namespace host::gltf
