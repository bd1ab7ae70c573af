#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/game_data.h"

/// Between a level's records and the bytes of its save file.
namespace Halvenmoor::Orvallo::SaveFormat {

std::string Encode(const GameData& data);

/// Nothing for a stream without a root. Throws a `host::Failure` for anything but a level save.
std::optional<GameData> Decode(std::string_view bytes);

}  // namespace Halvenmoor::Orvallo::SaveFormat
