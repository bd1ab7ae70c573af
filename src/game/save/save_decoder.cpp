/*
 * Turns the bytes of a save into `GameData`, or into nothing if the stream has no root.
 * `Nrbf::Read` yields a graph of ids; `Decode` checks the class of every instance in it and then
 * walks down from the root. `MembersOf` puts an object's values in a known order, from which the
 * `Read` overloads pick by position. Records go through `Shared`, which makes one object per id,
 * while copied texts and elements are charged to `allowance`. A mismatch throws, so no partial
 * data is returned.
 */
#include <algorithm>
#include <map>

#include "game/save/save_classes.h"
#include "game/save/save_format.h"
#include "host/core/log.h"
#include "host/core/text.h"

namespace Halvenmoor::Orvallo::SaveFormat {
namespace {

using Nrbf::Id;
using Nrbf::Nulls;
using Nrbf::Value;

/// Texts and arrays that the stream shares are copied for each user. A real save stays far below
/// this many letters and elements for each of its bytes.
constexpr std::size_t MaxGrowth = 16;

// Members are not compared, because `MembersOf` finds them by name and accepts another order or
// extra ones.
bool IsSame(const Nrbf::Class& a, const Nrbf::Class& b) {
  return a.name == b.name && a.library == b.library;
}

/// A null where a text or a list belongs reads as an empty one, and a null entry is left out.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : graph(Nrbf::Read(bytes)), allowance(MaxGrowth * bytes.size()) {}

  std::optional<GameData> Decode() {
    for (const auto& [id, object] : graph.objects) {
      const auto* instance = std::get_if<Nrbf::Instance>(&object);
      const auto isIt = [&](const SaveClasses::Class& type) {
        return IsSame(*type, *instance->type);
      };
      // The null test has to come first: `instance` is null for texts and arrays, and `isIt`
      // dereferences it. Objects that the root does not lead to are checked too.
      if (instance != nullptr && std::ranges::none_of(classes.all, isIt)) {
        throw host::Failure(
            host::Format("object {} is of a class that no level save holds", static_cast<int>(id)));
      }
    }
    if (graph.root == Id{}) return std::nullopt;

    const auto members = MembersOf(graph.root, classes.game);
    GameData data(As<int>(members[0]), ListOf<bool>(members[1], classes.flags));
    data.Purchasers = RecordsOf<PurchaserData>(members[2], classes.purchasers);
    data.InventoryDatabase = RecordsOf<InventoryData>(members[3], classes.inventories);
    data.SiloDatabase = RecordsOf<SiloData>(members[4], classes.silos);
    data.AnimalLevels = ElementsOf<int>(members[5], std::nullopt);
    return data;
  }

 private:
  template <class T, class Variant>
  static const T& As(const Variant& value) {
    const T* held = std::get_if<T>(&value);
    if (held == nullptr) throw host::Failure("a value is of the wrong kind");
    return *held;
  }

  template <class T>
  const T& ObjectAt(const Value& value) const {
    // The lookup finds every id, because `Nrbf::Read` refuses a stream that refers to a missing
    // object.
    return As<T>(graph.objects.at(As<Id>(value)));
  }

  void Spend(std::size_t amount) {
    // Testing before subtracting keeps the unsigned allowance from wrapping. A save of 1,000 bytes
    // can spend 16,000.
    if (amount > allowance) throw host::Failure("the save repeats its content too often");
    allowance -= amount;
  }

  /// In the order of `type`, whatever the order in the stream.
  std::vector<Value> MembersOf(const Value& value, const SaveClasses::Class& type) const {
    const auto& instance = ObjectAt<Nrbf::Instance>(value);
    if (!IsSame(*instance.type, *type)) throw host::Failure("expected a " + type->name);
    const auto& written = instance.type->members;
    std::vector<Value> members;
    for (const Nrbf::Member& wanted : type->members) {
      const auto member = std::ranges::find(written, wanted.name, &Nrbf::Member::name);
      if (member == written.end()) throw host::Failure(type->name + " lacks " + wanted.name);
      members.push_back(instance.members[static_cast<std::size_t>(member - written.begin())]);
    }
    return members;
  }

  std::string TextOf(const Value& value) {
    if (std::holds_alternative<Nulls>(value)) return {};
    const auto& text = ObjectAt<std::string>(value);
    Spend(text.size());
    return text;
  }

  /// The first `count` elements of an array, or all of them.
  template <class T>
  std::vector<T> ElementsOf(const Value& array, std::optional<int> count) {
    std::vector<T> elements;
    std::int64_t seen = 0;
    if (!std::holds_alternative<Nulls>(array)) {
      for (const Value& element : ObjectAt<Nrbf::Array>(array).elements) {
        if (count && seen >= *count) break;
        Spend(1);
        // Only ids may be null: for an `int` or a `bool`, `nulls` stays unset and `As` throws.
        // With a count of 3, an object, a null and an object bring `seen` to 3 but give two ids,
        // and the spare room behind them is not looked at.
        const Nulls* nulls = std::is_same_v<T, Id> ? std::get_if<Nulls>(&element) : nullptr;
        seen += nulls != nullptr ? nulls->count : 1;
        if (nulls == nullptr) elements.push_back(As<T>(element));
      }
    }
    // A run of nulls may carry `seen` past the count, but falling short is an error. A null array
    // therefore fits a count of 0 and no other.
    if (count && (*count < 0 || seen < *count)) {
      throw host::Failure("a list's count does not fit its array");
    }
    return elements;
  }

  template <class T>
  std::vector<T> ListOf(const Value& value, const SaveClasses::List& list) {
    if (std::holds_alternative<Nulls>(value)) return {};
    const auto members = MembersOf(value, list.type);
    return ElementsOf<T>(members[0], As<int>(members[1]));
  }

  template <class Record>
  std::vector<std::shared_ptr<Record>> RecordsOf(const Value& value,
                                                 const SaveClasses::List& list) {
    std::vector<std::shared_ptr<Record>> records;
    for (const Id id : ListOf<Id>(value, list)) records.push_back(Shared<Record>(id));
    return records;
  }

  /// What the stream shares stays shared.
  template <class Record>
  std::shared_ptr<Record> Shared(Id id) {
    // The reference stays valid while `Read` adds entries, as a `std::map` does not move them.
    // Objects that point back at each other cannot make this endless: an inventory leads to a
    // list, a list to items, and an item to no further record.
    auto& record = std::get<Known<Record>>(known)[id];
    if (!record) record = std::make_shared<Record>(Read(id, std::type_identity<Record>()));
    return record;
  }

  // The unused second parameter selects the overload, since functions cannot differ by return type
  // alone.
  ItemList Read(Id id, std::type_identity<ItemList> /*as*/) {
    return RecordsOf<Item>(id, classes.items);
  }

  Item Read(Id id, std::type_identity<Item> /*as*/) {
    const auto members = MembersOf(id, classes.item);
    return {TextOf(members[0]), As<int>(members[1])};
  }

  InventoryData Read(Id id, std::type_identity<InventoryData> /*as*/) {
    const auto members = MembersOf(id, classes.inventory);
    const bool isNull = std::holds_alternative<Nulls>(members[1]);
    // A missing list becomes a new empty one, which keeps the pointer from being null. Two
    // inventories that name the same list id get the same `ItemList`.
    return {TextOf(members[0]),
            isNull ? std::make_shared<ItemList>() : Shared<ItemList>(As<Id>(members[1]))};
  }

  SiloData Read(Id id, std::type_identity<SiloData> /*as*/) {
    const auto members = MembersOf(id, classes.silo);
    return {TextOf(members[0]), As<int>(members[1]), ListOf<int>(members[2], classes.integers)};
  }

  PurchaserData Read(Id id, std::type_identity<PurchaserData> /*as*/) {
    const auto members = MembersOf(id, classes.purchaser);
    return {{As<int>(members[0]), As<int>(members[1]), As<int>(members[2])}, As<int>(members[3])};
  }

  template <class Record>
  using Known = std::map<Id, std::shared_ptr<Record>>;

  const SaveClasses& classes = SaveClasses::Get();
  Nrbf::Graph graph;
  std::size_t allowance;
  std::tuple<Known<Item>, Known<ItemList>, Known<InventoryData>, Known<SiloData>,
             Known<PurchaserData>>
      known;
};

}  // namespace

std::optional<GameData> Decode(std::string_view bytes) { return Decoder(bytes).Decode(); }

}  // namespace Halvenmoor::Orvallo::SaveFormat
