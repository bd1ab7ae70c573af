/*
 * Builds the one table of class descriptions that the encoder writes with and the decoder checks
 * against. The member order given here is the order in which both sides pass values. Types are put
 * together from classes declared earlier, so a record has to come after the lists it holds.
 */
#include "game/save/save_classes.h"

namespace Halvenmoor::Orvallo {
namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::Type;

constexpr const char* GameLibrary =
    "Orvallo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* SystemLibrary =
    "CoreLibrary, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A list's own class has no library, hence the kind SystemClass, which carries just a name.
Type TypeOf(const SaveClasses::List& list) {
  return {.kind = BinaryType::SystemClass, .className = list.type->name};
}

SaveClasses MakeClasses() {
  SaveClasses classes;
  const Type integer{BinaryType::Primitive, PrimitiveType::Int32};
  const Type text{BinaryType::String};

  // Hands back a copy of the pointer, so it stays valid when `all` grows. The decoder refuses any
  // class that was not declared through here.
  const auto declare = [&](Nrbf::Class type) {
    return classes.all.emplace_back(std::make_shared<const Nrbf::Class>(std::move(type)));
  };
  const auto record = [&](const std::string& name, std::vector<Nrbf::Member> members) {
    for (Nrbf::Member& member : members) member.name = "<" + member.name + ">k__BackingField";
    return declare({"Halvenmoor.Orvallo." + name, GameLibrary, std::move(members)});
  };
  // The element's library becomes part of the class name, while the list's own stays empty. The
  // array and the size must remain the first two members, as the decoder takes them by position.
  const auto list = [&](const std::string& name, const char* library, const Type& array) {
    return declare({"System.Collections.Generic.List`1[[" + name + ", " + library + "]]",
                    "",
                    {{"_items", array}, {"_size", integer}, {"_version", integer}}});
  };
  const auto listOfPrimitives = [&](const std::string& name, PrimitiveType type) {
    return SaveClasses::List{list(name, SystemLibrary, {BinaryType::PrimitiveArray, type}),
                             {BinaryType::Primitive, type}};
  };
  const auto listOf = [&](const SaveClasses::Class& type) {
    return SaveClasses::List{
        list(type->name, GameLibrary, {BinaryType::Class, {}, type->name + "[]", GameLibrary}),
        {BinaryType::Class, {}, type->name, GameLibrary}};
  };

  classes.flags = listOfPrimitives("System.Boolean", PrimitiveType::Boolean);
  classes.integers = listOfPrimitives("System.Int32", PrimitiveType::Int32);
  classes.item = record("Item", {{"ItemId", text}, {"Amount", integer}});
  classes.items = listOf(classes.item);
  classes.inventory =
      record("InventoryData", {{"InventoryId", text}, {"Items", TypeOf(classes.items)}});
  classes.inventories = listOf(classes.inventory);
  classes.silo = record(
      "SiloData",
      {{"SiloId", text}, {"SiloLevel", integer}, {"FarmerLevels", TypeOf(classes.integers)}});
  classes.silos = listOf(classes.silo);
  classes.purchaser =
      record("PurchaserData", {{"x", integer}, {"y", integer}, {"z", integer}, {"Price", integer}});
  classes.purchasers = listOf(classes.purchaser);
  // AnimalLevels is a bare array with no list around it, so it has no separate count.
  classes.game =
      record("GameData", {{"Coin", integer},
                          {"UnlockedIslands", TypeOf(classes.flags)},
                          {"Purchasers", TypeOf(classes.purchasers)},
                          {"InventoryDatabase", TypeOf(classes.inventories)},
                          {"SiloDatabase", TypeOf(classes.silos)},
                          {"AnimalLevels", {BinaryType::PrimitiveArray, PrimitiveType::Int32}}});
  return classes;
}

}  // namespace

const SaveClasses& SaveClasses::Get() {
  // Built on the first call and then kept. The encoder uses the addresses of the lists in it as
  // keys, so callers should hold a reference, not a copy.
  static const SaveClasses classes = MakeClasses();
  return classes;
}

}  // namespace Halvenmoor::Orvallo
