#pragma once

#include <string_view>

namespace Halvenmoor::Orvallo {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kFarmerTag = "Farmer";

}  // namespace Halvenmoor::Orvallo
