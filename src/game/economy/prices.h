#pragma once

// Prices that grow by a factor with each step. They are worked out in single precision, come out
// the same on every processor, and stop at the ends of the 32-bit range.

namespace Halvenmoor::Orvallo {

/// In place of a price, when the highest level is reached.
inline constexpr int NoUpgrade = -1;

/// `basePrice` × `factor` ^ `steps`, without its fraction.
int TruncatedPrice(int basePrice, float factor, int steps);

/// `basePrice` × `factor` ^ `steps`, rounded to a whole number and then to a multiple of five.
int RoundedPrice(int basePrice, float factor, int steps);

}  // namespace Halvenmoor::Orvallo
