/*
 * Loads and keeps what the assets folders hold: parsed documents, assets and templates; scenes are
 * built anew for the caller. A request looks in a map by path and on a miss runs inside Loading,
 * which counts the nesting, enables new assets once the outermost load succeeds, and cuts owned_
 * and awaitingEnable_ back when a load throws. Assets defined in data, and templates, are entered
 * under their path before their fields are read, so files may refer to one another in a circle.
 * Those fields come back here through DataLinker, which is what makes loads nest.
 */
#include "host/data/library.h"

#include <algorithm>
#include <set>

#include "host/core/per_run.h"
#include "host/data/tree_builder.h"
#include "host/environment.h"
#include "host/scene/scene.h"
#include "host/storage/files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJson = ".json";
constexpr int kMaxLoadDepth = 200;

[[noreturn]] void Fail(const Json* from, const std::string& message) {
  if (from != nullptr) from->Fail(message);
  throw Failure(message);
}

void RequireInsideAssets(const std::string& path, const Json* from) {
  const fs::path parts(path);
  // Parts are compared whole, so "a/../b" is refused while "a..b" passes. An embedded null
  // character would end the path early for system calls that take C strings.
  if (parts.is_absolute() || std::ranges::count(parts, "..") > 0 ||
      path.find('\0') != std::string::npos) {
    Fail(from, Format("the path \"{}\" must stay inside the assets folder", path));
  }
}

std::string ReadAssetFile(const std::string& path, const Json* from) {
  RequireInsideAssets(path, from);
  // The first folder that has the file wins, so an earlier folder can replace a file of a later
  // one.
  for (const fs::path& folder : Env().assetFolders) {
    if (auto bytes = ReadFile(folder / path)) return std::move(*bytes);
  }
  Fail(from, Format("there is no file \"{}\" in the assets folder", path));
}

std::string WithoutExtension(const fs::path& path) {
  return (path.parent_path() / path.stem()).generic_string();
}

}  // namespace

template <class Load>
decltype(auto) Library::Loading(Load load) {
  if (depth_ == kMaxLoadDepth) throw Failure("the data's files refer to one another too deeply");
  // The two sizes serve as a snapshot. Both vectors grow at the end during a load, so cutting them
  // back drops the entries of this load and of those nested in it.
  const std::size_t ownedBefore = owned_.size();
  const std::size_t awaitingBefore = awaitingEnable_.size();
  ++depth_;
  try {
    decltype(auto) loaded = load();
    if (--depth_ == 0) {
      // The list is emptied before the handlers run, because OnEnable may load more. As depth_ is
      // 0 again, such a load is an outermost one and enables its own assets.
      for (Asset* asset : std::exchange(awaitingEnable_, {})) {
        enabled_.push_back(asset);
        Guard(asset, [&] { asset->OnEnable(); });
      }
    }
    return loaded;
  } catch (...) {
    --depth_;
    awaitingEnable_.resize(awaitingBefore);
    owned_.resize(ownedBefore);
    throw;
  }
}

const Json& Library::Document(const std::string& path, const Json* from) {
  const auto known = documents_.find(path);
  if (known != documents_.end()) return known->second;
  // A std::map does not move its elements when others are added, so the reference stays valid;
  // TreeBuilder keeps pointers into these documents. When reading or parsing throws, nothing is
  // stored and a later request tries again.
  return documents_.emplace(path, Json::Parse(ReadAssetFile(path, from), path)).first->second;
}

Object& Library::GetAsset(std::string_view path, Linker::Wanted wanted, const Json* from) {
  // "a/./b.png#c" means part "c" of the file "a/b.png". Without a "#" the whole asset is tried
  // first, and then FindPart with an empty name.
  const auto hash = path.find('#');
  const std::string file = fs::path(path.substr(0, hash)).lexically_normal().generic_string();
  Asset* asset = assetByPath_[file].Get();
  if (asset == nullptr) asset = Loading([&] { return &LoadFile(file, from); });
  if (hash == std::string_view::npos && wanted.matches(*asset)) return *asset;

  Asset* part =
      asset->FindPart(hash == std::string_view::npos ? "" : path.substr(hash + 1), wanted);
  if (part == nullptr || !wanted.matches(*part)) {
    Fail(from, Format("\"{}\" is not a {}", path, ShortTypeName(wanted.type)));
  }
  if (part->path_.empty()) part->path_ = path;
  return *part;
}

Asset& Library::LoadFile(const std::string& path, const Json* from) {
  const auto loader = types_.loaders.find(fs::path(path).extension().string());
  // With no loader for the extension, the path names a data file: "bees/queen" is read from
  // "bees/queen.json".
  if (loader == types_.loaders.end()) return Define(Document(path + ".json", from), path);

  const std::string bytes = ReadAssetFile(path, from);
  try {
    return *awaitingEnable_.emplace_back(&Keep(loader->second(bytes), path));
  } catch (const std::exception& failure) {
    Fail(from, Format("cannot use \"{}\": {}", path, failure.what()));
  }
}

Asset& Library::Keep(std::unique_ptr<Asset> asset, const std::string& path) {
  Asset& kept = *asset;
  owned_.push_back(std::move(asset));
  kept.path_ = path;
  kept.name_ = fs::path(path).stem().string();
  // An asset defined where it is used has an empty path and stays out of the map, or all such
  // assets would compete for one entry.
  if (!path.empty()) assetByPath_[path] = kept;
  return kept;
}

Asset& Library::Define(const Json& definition) {
  return *Loading([&] { return &Define(definition, ""); });
}

Asset& Library::Define(const Json& definition, const std::string& path) {
  const Json& type = definition.At("type");
  const auto factory = types_.assets.find(type.Text());
  if (factory == types_.assets.end()) {
    type.Fail(Format("there is no asset type \"{}\"", type.Text()));
  }

  // It is known by its path before its fields are read, so that they may lead back to it.
  Asset& asset = Keep(factory->second(), path);
  DataLinker linker(nullptr, nullptr);
  // The describer gets a void* and casts it back to Object*, so the address must be that of the
  // Object base. "type" is skipped because it has already chosen the factory.
  detail::ReadFields(definition, static_cast<Object*>(&asset), detail::kDescriber<Object>,
                     typeid(asset), linker, "type");
  awaitingEnable_.push_back(&asset);
  return asset;
}

Object& Library::GetTemplate(std::string_view path, Linker::Wanted wanted, const Json* from) {
  const std::string file = fs::path(path).lexically_normal().generic_string();
  Node* root = templateByPath_[file].Get();
  if (root == nullptr) {
    root = Loading([&] {
      std::unique_ptr<Node> made = Scene::MakeNode("");
      Node* node = made.get();
      owned_.push_back(std::move(made));
      TreeBuilder builder;
      builder.PlaceTemplate(*node, file, from);
      // Entered once the nodes stand but before their fields are read, so that a field naming this
      // same template finds it instead of building it again without end.
      templateByPath_[file] = node;
      builder.ReadFields();
      return node;
    });
  }
  Object* match = FindOnNode(*root, wanted);
  if (match == nullptr) {
    Fail(from,
         Format("the template \"{}\" has no {} on its root", path, ShortTypeName(wanted.type)));
  }
  return *match;
}

std::vector<Asset*> Library::GetFolder(std::string_view folder) {
  RequireInsideAssets(std::string(folder), nullptr);
  std::set<std::string> paths;
  for (const fs::path& root : Env().assetFolders) {
    for (const FileEntry& file : ListFiles(root / folder, kJson)) {
      paths.insert(WithoutExtension(folder / file.path.filename()));
    }
  }
  std::vector<Asset*> assets;
  for (const std::string& path : paths) {
    Guard(nullptr, [&] { assets.push_back(&LoadAsset<Asset>(path)); });
  }
  return assets;
}

std::unique_ptr<Node> Library::BuildScene(const std::string& name) {
  return Loading([&] {
    std::unique_ptr<Node> root = Scene::MakeRoot();
    TreeBuilder builder;
    builder.PlaceScene(*root, Document("scenes/" + name + ".json"));
    builder.ReadFields();
    return root;
  });
}

void Library::CheckAll() {
  std::set<std::string> paths;
  for (const fs::path& root : Env().assetFolders) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
      if (entry.path().extension() != kJson) continue;
      paths.insert(WithoutExtension(entry.path().lexically_relative(root)));
    }
  }
  paths.erase("project");
  for (const std::string& path : paths) Guard(nullptr, [&] { Check(path); });
  // Walks a copy, as a handler that loads assets would make enabled_ grow under the loop.
  for (Asset* asset : std::vector(enabled_)) Guard(asset, [&] { asset->OnDataCheck(); });
}

void Library::Check(const std::string& path) {
  constexpr std::string_view kScenes = "scenes/";
  if (path.starts_with(kScenes)) {
    // BuildScene puts the prefix back, so "scenes/level1" is passed on as "level1".
    Scene::CheckData(*BuildScene(path.substr(kScenes.size())));
  } else if (Document(path + ".json").Find("type") != nullptr) {
    LoadAsset<Asset>(path);
  } else {
    Scene::CheckData(*LoadTemplate(path));
  }
}

void Library::DisableAssets() {
  while (!enabled_.empty()) {
    // Taken off the list before its handler runs. The loop looks at the list afresh on each turn,
    // so an asset enabled by a handler is disabled as well.
    Asset* asset = enabled_.back();
    enabled_.pop_back();
    Guard(asset, [&] { asset->OnDisable(); });
  }
}

Object& detail::LoadAsset(std::string_view path, Linker::Wanted wanted) {
  return PerRun<Library>().GetAsset(path, wanted, nullptr);
}

Object& detail::LoadTemplate(std::string_view path, Linker::Wanted wanted) {
  return PerRun<Library>().GetTemplate(path, wanted, nullptr);
}

std::vector<Asset*> detail::LoadFolder(std::string_view folder) {
  return PerRun<Library>().GetFolder(folder);
}

}  // namespace host
