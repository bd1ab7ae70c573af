/*
 * Declares the small displays that follow the processors, and the entry of icon and number that
 * two of them share. TransformerMonitor and InventoryMonitor own no entries of their own making:
 * they write into the ones listed in their fields. All handlers are private and are reached
 * through the host's callbacks or through events.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/graphics/sprite.h"
#include "host/host.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "kit/helpers/fuse.h"
#include "kit/interactables/timer.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/processors/transformer.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Processors::Transformers {

/// An icon with a number.
class MonitorEntrySpriteText final : public host::Component {
 public:
  // Sets the icon and the number together; later changes go through SetText, which leaves the icon
  // alone.
  void Initialize(host::Ref<host::Sprite> sprite, std::string_view startingValue);
  void SetText(const std::string& text) { _text->SetText(text); }
  void Describe(host::Fields& fields) override;

 private:
  host::Ref<host::Image> _image;
  host::Ref<host::Label> _text;
};

/// Shows what a transformer's batch still needs, and what it will give.
class TransformerMonitor final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  using Entries = std::vector<host::Ref<MonitorEntrySpriteText>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDataCheck() override;
  // Handles Transformer::ItemAdded, so its parameters have to match that event's.
  void ShowNeed(host::Ref<Items::ItemDefinition> kind, int needed);
  void ShowFullNeeds();

  host::Ref<Transformer> _transformer;
  Entries _inputs;  ///< Both in the ruleset's order.
  Entries _outputs;
  // Filled once in OnCreate and not rebuilt, so it reflects the ruleset as it was then.
  std::vector<std::pair<host::Ref<Items::ItemDefinition>, host::Ref<MonitorEntrySpriteText>>>
      _itemMonitors;
  Helpers::Fuse _fuse;
};

/// Shows how many items of some kinds an inventory holds.
class InventoryMonitor final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The count is ignored, but the signature has to fit both ItemAdded and ItemRemoved of the
  // inventory.
  void ShowCount(Items::Item& item, int countOfAllKinds);
  // The shorter length, so that any index below it is valid in both lists.
  std::size_t ShownKinds() const { return std::min(_monitorEntry.size(), _itemDefinitions.size()); }

  host::Ref<Storage::Inventory> _inventory;
  std::vector<host::Ref<MonitorEntrySpriteText>> _monitorEntry;
  std::vector<host::Ref<Items::ItemDefinition>> _itemDefinitions;  ///< One for each entry.
  Helpers::Fuse _fuse;
};

/// Fills an image as a timer runs.
class TimerMonitor final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Has to be set before OnEnable, which uses it without a check.
  host::Ref<Interactables::Timer> _timer;
  host::Ref<host::Image> _image;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Processors::Transformers
