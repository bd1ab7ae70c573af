#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/asset.h"
#include "host/data/json.h"
#include "host/data/types.h"
#include "host/scene/node.h"

namespace host {

/// Everything read from the assets folders in this run. Internal to the host.
///
/// `from` is the place in data that asks for a file, if any; a failure to find it names that place.
class Library {
 public:
  void SetTypes(Types types) { types_ = std::move(types); }
  const Types& GetTypes() const { return types_; }

  const Json& Document(const std::string& path, const Json* from = nullptr);
  Object& GetAsset(std::string_view path, Linker::Wanted wanted, const Json* from);
  Object& GetTemplate(std::string_view path, Linker::Wanted wanted, const Json* from);

  /// An asset that is written out where it is used.
  Asset& Define(const Json& definition);
  std::vector<Asset*> GetFolder(std::string_view folder);

  /// A dormant root holding the scene's nodes.
  std::unique_ptr<Node> BuildScene(const std::string& name);

  /// Loads every JSON file and runs the `OnDataCheck` handlers. Faults go to the log.
  void CheckAll();

  void DisableAssets();

 private:
  /// Loads nest, since files refer to one another. Assets are enabled when the outermost load
  /// succeeds; when it fails, all that it brought in is dropped again.
  template <class Load>
  decltype(auto) Loading(Load load);

  Asset& LoadFile(const std::string& path, const Json* from);
  Asset& Keep(std::unique_ptr<Asset> asset, const std::string& path);
  Asset& Define(const Json& definition, const std::string& path);
  void Check(const std::string& path);

  Types types_;
  std::map<std::string, Json, std::less<>> documents_;
  std::map<std::string, Ref<Asset>, std::less<>> assetByPath_;
  std::map<std::string, Ref<Node>, std::less<>> templateByPath_;
  std::vector<std::unique_ptr<Object>> owned_;  ///< In the order begun.
  std::vector<Asset*> awaitingEnable_;          ///< In the order finished.
  std::vector<Asset*> enabled_;
  int depth_ = 0;
};

}  // namespace host
