/*
 * Loads a glTF model and finds its clips and parts by name. `Load` reads the hierarchy first,
 * since the meshes and clips are both read against it, and passes each mesh through the checks of
 * the `Mesh` constructor.
 */
#include "host/graphics/model.h"

#include <algorithm>

#include "host/graphics/gltf/readers.h"

namespace host {

std::unique_ptr<Asset> Model::Load(std::string_view bytes) {
  gltf::File file(bytes);
  const gltf::Hierarchy hierarchy = gltf::ReadHierarchy(file);
  auto model = std::make_unique<Model>();
  model->skeleton_ = hierarchy.skeleton;
  for (gltf::NamedMesh& read : gltf::ReadMeshes(file, hierarchy)) {
    auto mesh = std::make_unique<Mesh>(std::move(read.data));
    // The node's name comes first, so a mesh shown by several nodes can be told apart.
    model->NamePart(*mesh, read.nodeName.empty() ? read.meshName : read.nodeName);
    model->parts_.push_back({std::move(mesh), read.meshName});
  }
  model->clips_ = gltf::ReadClips(file, hierarchy);
  return model;
}

const Clip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &Clip::name);
  return found != clips_.end() ? &*found : nullptr;
}

Asset* Model::FindPart(std::string_view part, const Linker::Wanted& /*wanted*/) {
  auto found = std::ranges::find_if(
      parts_, [&](const Part& each) { return part.empty() || each.mesh->Name() == part; });
  // Mesh names are tried only when no part's own name fits. An empty name has already matched the
  // first part.
  if (found == parts_.end()) found = std::ranges::find(parts_, part, &Part::meshName);
  return found != parts_.end() ? found->mesh.get() : nullptr;
}

}  // namespace host
