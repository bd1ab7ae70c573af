#pragma once

#include "game/items/item_data.h"

// Drops are only a show. The pools may lend none, so a drop is a reference that may be empty, and
// everything here takes an empty one in its stride.

namespace Halvenmoor::Orvallo {

/// The item's drop, placed at a world position. A crop's drop gets the crop's own scale; any other
/// keeps the scale that it had.
host::Ref<host::Node> BorrowDrop(const ItemData& item, const host::Vec3& position);

/// A coin, placed at a world position, with its chime.
host::Ref<host::Node> BorrowCoin(const host::Vec3& position);

void ReturnDrop(host::Ref<host::Node> drop);

/// Gives the drop back when its flight ends, whatever has become of whoever threw it.
void ReturnDropAfter(host::Node& drop, host::Tween flight);

/// A random point at most `radius` from `centre`, at the same height.
host::Vec3 ScatterAround(const host::Vec3& centre, float radius = 1);

/// The drop jumps to `target`, bounces there and goes back to its pool, all in a second.
void HopDrop(host::Ref<host::Node> drop, const host::Vec3& target);

/// The same, and `onDone` comes after that second whether there is a drop or not.
void HopDrop(host::Ref<host::Node> drop, const host::Vec3& target, host::Object& owner,
             host::Callback<> onDone);

}  // namespace Halvenmoor::Orvallo
