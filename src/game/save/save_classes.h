#pragma once

#include <memory>
#include <vector>

#include "game/save/nrbf.h"

namespace Halvenmoor::Orvallo {

/// The classes of a level save, as its stream names them. Saves in players' hands rely on every
/// letter.
struct SaveClasses {
  using Class = std::shared_ptr<const Nrbf::Class>;

  /// A list is an object holding an array with room to spare, a count and a version.
  struct List {
    Class type;
    Nrbf::Type element;
  };

  static const SaveClasses& Get();

  List flags;
  List integers;
  Class item;
  List items;
  Class inventory;
  List inventories;
  Class silo;
  List silos;
  Class purchaser;
  List purchasers;
  Class game;

  std::vector<Class> all;
};

}  // namespace Halvenmoor::Orvallo
