/*
 * Sizes the steps of a payment or sale and raises the pop's pitch from 1 to 3 as time runs out.
 */
#include "game/economy/drain.h"

#include <algorithm>

#include "game/audio/audio_manager.h"

namespace Halvenmoor::Orvallo {

int Drain::StepOf(int remaining) const {
  if (remaining <= 0) return 0;
  // Works out as remaining / timeLimit at any moment: with a limit of 5, 100 gives 20, then 80
  // gives 16. Call only while time is left, or the divisor reaches zero.
  const float share = static_cast<float>(remaining) * (1 - Progress()) / (timeLimit - elapsedTime);
  return std::clamp(host::RoundToInt(share), 1, remaining);
}

void Drain::PlayPop() const {
  constexpr float initialPitch = 1;
  constexpr float finalPitch = 3;
  PlaySound(AudioID::Pop, host::Lerp(initialPitch, finalPitch, Progress()));
}

}  // namespace Halvenmoor::Orvallo
