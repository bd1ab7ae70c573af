#pragma once

#include <cstdint>

namespace Halvenmoor::Orvallo::Vibration {

/// The length of every buzz in the game.
inline constexpr std::int64_t Buzz = 200;

/// Does nothing on anything but a phone with a vibrator.
void Vibrate(std::int64_t milliseconds);

}  // namespace Halvenmoor::Orvallo::Vibration
