#pragma once

#include <string_view>

#include "game/items/item_data.h"

namespace Halvenmoor::Orvallo::ItemDatabase {

/// Loads the "Items" folder, unless that is done already.
void Initialize();

/// Empty, with a warning, for an unknown id.
host::Ref<ItemData> GetItemDataById(std::string_view itemId);

void ClearDatabase();

}  // namespace Halvenmoor::Orvallo::ItemDatabase
