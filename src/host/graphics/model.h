#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/asset.h"
#include "host/graphics/clip.h"
#include "host/graphics/mesh.h"
#include "host/graphics/skeleton.h"

namespace host {

/// A .glb file. Where data wants a mesh, "cow.glb" is its first one and "cow.glb#Wool" the one
/// whose node, or else the mesh itself, has that name in the file.
class Model final : public Asset {
 public:
  /// Trusts nothing in the bytes, and reads no other file. Throws when they are no sound model.
  static std::unique_ptr<Asset> Load(std::string_view bytes);

  const Skeleton& GetSkeleton() const { return *skeleton_; }

  /// Null when there is none of that name.
  const Clip* FindClip(std::string_view name) const;

 private:
  struct Part {
    std::unique_ptr<Mesh> mesh;
    std::string meshName;
  };

  Asset* FindPart(std::string_view part, const Linker::Wanted& wanted) override;

  std::shared_ptr<const Skeleton> skeleton_ = std::make_shared<Skeleton>();
  std::vector<Part> parts_;
  std::vector<Clip> clips_;
};

}  // namespace host
