/*
 * Builds a graph from `GameData` and hands it to `Nrbf::Write`. `Add` turns one record into an
 * instance, `AddList` wraps entries in a list object, and `ValueOf` links the two by yielding what
 * an array holds: a bare number or flag, or a record's id. The graph and both maps keep what was
 * added, so an encoder serves one save.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "game/save/save_classes.h"
#include "game/save/save_format.h"

namespace Halvenmoor::Orvallo::SaveFormat {
namespace {

using Nrbf::Id;
using Nrbf::Value;

class Encoder {
 public:
  std::string Encode(const GameData& data) {
    const Id levels = graph.Add(Nrbf::Array{classes.integers.element,
                                            {data.AnimalLevels.begin(), data.AnimalLevels.end()}});
    graph.root = Add(classes.game, {data.Coin, AddList(classes.flags, data.UnlockedIslands),
                                    AddList(classes.purchasers, data.Purchasers),
                                    AddList(classes.inventories, data.InventoryDatabase),
                                    AddList(classes.silos, data.SiloDatabase), levels});
    return Nrbf::Write(graph);
  }

 private:
  Id Add(const SaveClasses::Class& type, std::vector<Value> members) {
    return graph.Add(Nrbf::Instance{type, std::move(members)});
  }

  Id Add(const Item& item) { return Add(classes.item, {graph.Add(item.ItemId), item.Amount}); }
  Id Add(const ItemList& items) { return AddList(classes.items, items); }
  Id Add(const PurchaserData& point) {
    return Add(classes.purchaser, {point.x, point.y, point.z, point.Price});
  }

  Id Add(const InventoryData& inventory) {
    return Add(classes.inventory, {graph.Add(inventory.InventoryId), ValueOf(inventory.Items)});
  }

  Id Add(const SiloData& silo) {
    return Add(classes.silo, {graph.Add(silo.SiloId), silo.SiloLevel,
                              AddList(classes.integers, silo.FarmerLevels)});
  }

  static Value ValueOf(bool flag) { return flag; }
  static Value ValueOf(int number) { return number; }

  template <class Record>
  Value ValueOf(const std::shared_ptr<Record>& record) {
    // A record reached through several pointers is added once, keyed by its address, and the
    // decoder shares it again. The pointer must not be null, and the record has to stay in place
    // until encoding ends.
    if (!added.contains(record.get())) added.emplace(record.get(), Add(*record));
    return added.at(record.get());
  }

  template <class T>
  Id AddList(const SaveClasses::List& list, const std::vector<T>& entries) {
    const auto size = static_cast<std::int32_t>(entries.size());
    if (entries.empty()) {
      // Empty lists of one kind share a single array of length 0, though each still gets its own
      // list object.
      if (!emptyArrays.contains(&list)) {
        emptyArrays.emplace(&list, graph.Add(Nrbf::Array{list.element}));
      }
      return Add(list.type, {emptyArrays.at(&list), size, size});
    }

    Nrbf::Array array{list.element};
    for (const T& entry : entries) array.elements.push_back(ValueOf(entry));

    // A list's array starts with room for four, and doubles.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(entries.size(), 4));
    // Five entries give a capacity of 8. Numbers and flags cannot be null, so zeros fill the other
    // three places, while records get one run of 3 nulls. A full array gets no run, since the
    // reader refuses one of 0.
    if constexpr (std::is_integral_v<T>) {
      array.elements.resize(capacity, T{});
    } else if (capacity > entries.size()) {
      array.elements.emplace_back(Nrbf::Nulls{static_cast<std::int32_t>(capacity) - size});
    }
    // The first size tells the decoder where the padding starts; the second fills the version.
    return Add(list.type, {graph.Add(std::move(array)), size, size});
  }

  const SaveClasses& classes = SaveClasses::Get();
  Nrbf::Graph graph;
  std::map<const void*, Id> added;
  std::map<const SaveClasses::List*, Id> emptyArrays;
};

}  // namespace

std::string Encode(const GameData& data) { return Encoder().Encode(data); }

}  // namespace Halvenmoor::Orvallo::SaveFormat
