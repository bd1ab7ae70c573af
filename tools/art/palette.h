/*
 * Names the shared colours and offers two helpers that derive further ones, computed at compile
 * time where the arguments allow.
 */
#pragma once

#include <cstdint>

#include "host/math/math.h"

namespace art {

using host::Color;

// Red sits in the highest of the three bytes: 0xFF9430 gives 1, 148 / 255 = 0.58 and 48 / 255 =
// 0.19. Bits above the lowest 24 are ignored.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  const auto channel = [&](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

// Scales the gamma-encoded channels and keeps alpha. Nothing is clamped, so a factor above 1 can
// push a channel past 1.
constexpr Color Darker(Color color, float factor = 0.85F) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// These values are gamma-encoded: the model writer decodes them, while sprites use them as they
// are.
inline constexpr Color kGrass = Hex(0x86CC52);
inline constexpr Color kLeaf = Hex(0x4FAE4A);
inline constexpr Color kLightLeaf = Hex(0x74C653);
inline constexpr Color kPine = Hex(0x3C9D62);
inline constexpr Color kEarth = Hex(0xB9814F);
inline constexpr Color kSand = Hex(0xF3DFA6);
inline constexpr Color kShallows = Hex(0x73DEDE);
inline constexpr Color kWater = Hex(0x33A8DB);
inline constexpr Color kWood = Hex(0xB57B4A);
inline constexpr Color kLightWood = Hex(0xDDAA6E);
inline constexpr Color kDarkWood = Hex(0x855635);
inline constexpr Color kStraw = Hex(0xF2CF72);
inline constexpr Color kStone = Hex(0xB7BCC4);
inline constexpr Color kSteel = Hex(0xD9E2EC);
inline constexpr Color kSlate = Hex(0x66748C);
inline constexpr Color kSkin = Hex(0xFFCFA3);
inline constexpr Color kCream = Hex(0xFFF6E3);
inline constexpr Color kSnow = Hex(0xFFFFFF);
inline constexpr Color kInk = Hex(0x3B3340);
inline constexpr Color kRed = Hex(0xE5533D);
inline constexpr Color kOrange = Hex(0xFF9430);
inline constexpr Color kBlue = Hex(0x4A8FD9);
inline constexpr Color kNavy = Hex(0x35508C);
inline constexpr Color kGlass = Hex(0xA5E3F7);
inline constexpr Color kGold = Hex(0xFFC83D);
inline constexpr Color kPink = Hex(0xFFAFAF);
inline constexpr Color kPurple = Hex(0x8557C2);

}  // namespace art
