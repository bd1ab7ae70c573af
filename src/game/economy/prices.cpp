#include "game/economy/prices.h"

#include "host/math/math.h"

namespace Halvenmoor::Orvallo {
namespace {

/// By squaring, in double precision: the maths libraries' own powers differ in their last bit.
float Power(float base, int exponent) {
  double result = 1;
  double square = base;
  for (int left = exponent; left != 0; left /= 2) {
    if (left % 2 != 0) result *= square;
    square *= square;
  }
  return static_cast<float>(exponent < 0 ? 1 / result : result);
}

float GrownPrice(int basePrice, float factor, int steps) {
  return static_cast<float>(basePrice) * Power(factor, steps);
}

}  // namespace

int TruncatedPrice(int basePrice, float factor, int steps) {
  return host::TruncateToInt(GrownPrice(basePrice, factor, steps));
}

int RoundedPrice(int basePrice, float factor, int steps) {
  const float whole = host::RoundHalfEven(GrownPrice(basePrice, factor, steps));
  return host::TruncateToInt(5.0 * host::RoundHalfEven(whole / 5));
}

}  // namespace Halvenmoor::Orvallo
