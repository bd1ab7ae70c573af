/*
 * Keeps icons, numbers and fill images in step with transformers, inventories and timers. Each
 * monitor subscribes when it is enabled, unsubscribes when it is disabled, and redraws only when
 * an event arrives. The transformer and inventory monitors also write their starting values once
 * in OnCreate. Entries are matched to item kinds by their place in the lists, so the order set in
 * the data decides which number appears where.
 */
#include "kit/processors/monitors.h"

namespace Tindermark::LumoraEngine::Processors::Transformers {
namespace {

// Pairs by index and stops at the shorter list: with three entries and two pairs, the third entry
// is left untouched.
void ShowPairs(const std::vector<host::Ref<MonitorEntrySpriteText>>& entries,
               const std::vector<Items::ItemDefinitionCountPair>& pairs) {
  for (std::size_t i = 0; i < std::min(entries.size(), pairs.size()); ++i) {
    entries[i]->Initialize(pairs[i].ItemDefinition->Sprite, host::ToText(pairs[i].Count));
  }
}

}  // namespace

void MonitorEntrySpriteText::Describe(host::Fields& fields) {
  fields("_image", _image);
  fields("_text", _text);
  fields.Method("SetText", &MonitorEntrySpriteText::SetText);
}

void MonitorEntrySpriteText::Initialize(host::Ref<host::Sprite> sprite,
                                        std::string_view startingValue) {
  _image->SetSprite(sprite);
  _text->SetText(startingValue);
}

void TransformerMonitor::Describe(host::Fields& fields) {
  fields("_transformer", _transformer);
  fields("_inputs", _inputs);
  fields("_outputs", _outputs);
}

void TransformerMonitor::OnCreate() {
  _fuse.Run(*this, [this] {
    const TransformerRuleset& ruleset = _transformer->Ruleset();
    // A mismatch is only reported. Setup goes on with as many inputs as both lists have, and the
    // outputs are not compared at all.
    if (_inputs.size() < ruleset.Inputs.size()) {
      host::LogError(
          "Not enough text fields to monitor! Add new text fields so monitor can show them",
          &GetNode());
    } else if (_inputs.size() > ruleset.Inputs.size()) {
      host::LogError("Too much text fields to monitor! Remove the excessive text fields",
                     &GetNode());
    }
    for (std::size_t i = 0; i < std::min(_inputs.size(), ruleset.Inputs.size()); ++i) {
      // Remembers which entry shows which kind, because ItemAdded names a kind and not an index.
      _itemMonitors.emplace_back(ruleset.Inputs[i].ItemDefinition, _inputs[i]);
    }
    ShowPairs(_inputs, ruleset.Inputs);
    ShowPairs(_outputs, ruleset.Outputs);
  });
}

void TransformerMonitor::OnEnable() {
  _fuse.Run(*this, [this] {
    _transformer->ItemAdded.Add(*this, &TransformerMonitor::ShowNeed);
    _transformer->ItemProduced.Add(*this, &TransformerMonitor::ShowFullNeeds);
  });
}

void TransformerMonitor::OnDisable() {
  // The reference can be empty here, and then there is nothing to unsubscribe from.
  if (!_transformer) return;
  _transformer->ItemAdded.Remove(*this);
  _transformer->ItemProduced.Remove(*this);
}

void TransformerMonitor::OnDataCheck() {
  // A transformer that was set by hand is kept; only an empty field is filled from the parents.
  if (!_transformer) _transformer = GetNode().FindInParents<Transformer>();
}

void TransformerMonitor::ShowNeed(host::Ref<Items::ItemDefinition> kind, int needed) {
  for (const auto& [shownKind, entry] : _itemMonitors) {
    if (shownKind == kind) entry->SetText(host::ToText(needed));
  }
}

// The transformer refills its needs from the same ruleset before it raises ItemProduced, so these
// are the counts of the next batch.
void TransformerMonitor::ShowFullNeeds() { ShowPairs(_inputs, _transformer->Ruleset().Inputs); }

void InventoryMonitor::Describe(host::Fields& fields) {
  fields("_inventory", _inventory);
  fields("_monitorEntry", _monitorEntry);
  fields("_itemDefinitions", _itemDefinitions);
}

void InventoryMonitor::OnCreate() {
  _fuse.Run(*this, [this] {
    for (std::size_t i = 0; i < ShownKinds(); ++i) {
      // An empty kind leaves its entry as it is.
      if (_itemDefinitions[i]) _monitorEntry[i]->Initialize(_itemDefinitions[i]->Sprite, "0");
    }
  });
}

void InventoryMonitor::OnEnable() {
  _fuse.Run(*this, [this] {
    _inventory->ItemAdded.Add(*this, &InventoryMonitor::ShowCount);
    _inventory->ItemRemoved.Add(*this, &InventoryMonitor::ShowCount);
  });
}

void InventoryMonitor::OnDisable() {
  if (!_inventory) return;
  _inventory->ItemAdded.Remove(*this);
  _inventory->ItemRemoved.Remove(*this);
}

void InventoryMonitor::ShowCount(Items::Item& item, int /*countOfAllKinds*/) {
  for (std::size_t i = 0; i < ShownKinds(); ++i) {
    if (_itemDefinitions[i] != item.Definition()) continue;
    // The event's own count covers all kinds in one part, so the number for this kind is asked
    // from the inventory, over both parts.
    _monitorEntry[i]->SetText(host::ToText(_inventory->CountOf(item.Definition())));
  }
}

void TimerMonitor::Describe(host::Fields& fields) {
  fields("_timer", _timer);
  fields("_image", _image);
}

void TimerMonitor::OnEnable() {
  _timer->ValueChanged.Add(*this, [this](Interactables::Timer::EventArgs time) {
    // The fill is the share of the maximum: a Value equal to MaxValue gives 1.
    _fuse.Run(*this, [&] { _image->SetFill(time.Value / time.MaxValue); });
  });
}

void TimerMonitor::OnDisable() {
  if (_timer) _timer->ValueChanged.Remove(*this);
}

}  // namespace Tindermark::LumoraEngine::Processors::Transformers
