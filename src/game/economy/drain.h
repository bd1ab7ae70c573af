#pragma once

#include "host/host.h"

namespace Halvenmoor::Orvallo {

/// One visit in which an amount changes hands in shrinking steps, to a rising pop.
///
/// Its clock gains one frame's time for each step, however long the step waited. Prices and
/// capacities are tuned to that pace.
class Drain {
 public:
  explicit Drain(float timeLimit) : timeLimit(timeLimit) {}

  bool HasTimeLeft() const { return elapsedTime < timeLimit; }

  /// The share of the time limit that is used, from 0 to 1.
  float Progress() const { return host::Clamp01(elapsedTime / timeLimit); }

  /// How much this step moves: at least 1, but never more than there is.
  int StepOf(int remaining) const;

  void PlayPop() const;

  /// After the wait between two steps.
  void Advance() { elapsedTime += host::DeltaTime(); }

 private:
  float timeLimit;
  float elapsedTime = 0;
};

}  // namespace Halvenmoor::Orvallo
