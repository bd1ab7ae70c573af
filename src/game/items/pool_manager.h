#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "game/items/item_data.h"

namespace Halvenmoor::Orvallo {

/// Lends out the drops that fly around a level, so that each is made only once.
class PoolManager final : public host::Component {
 public:
  /// Empty, with an error, when the scene has none.
  static host::Ref<PoolManager> Instance();

  /// Makes a pool named after the item's drop, unless there is one.
  void RegisterItem(const ItemData& item, int size);

  /// An active drop, posed as it was when it came back. A pool that has run dry grows. Empty, with
  /// a warning, when there is no such pool.
  host::Ref<host::Node> SpawnObject(std::string_view prefabName);

  void ReturnObject(host::Node& obj);

 private:
  void OnCreate() override;

  std::map<std::string, std::deque<host::Ref<host::Node>>, std::less<>> pools;
};

}  // namespace Halvenmoor::Orvallo
