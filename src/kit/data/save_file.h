#pragma once

#include <string>
#include <string_view>

#include "kit/data/save_data.h"

namespace Tindermark::LumoraEngine::Data {

/// The bytes of "gamedata.json". No culture applies.
std::string WriteSaveFile(const SaveData& data);

/// Safe on any bytes, and needs no runtime. Throws a `Failure` when they are not a save; a single
/// value that makes no sense only reads as `UnknownValue`.
SaveData ReadSaveFile(std::string_view bytes);

}  // namespace Tindermark::LumoraEngine::Data
