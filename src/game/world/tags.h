/*
 * Holds tag strings as compile-time constants that every includer shares.
 */
#pragma once

#include <string_view>

namespace Halvenmoor::Orvallo {

inline constexpr std::string_view PlayerTag = "Player";
inline constexpr std::string_view FarmerTag = "Farmer";

}  // namespace Halvenmoor::Orvallo
