/*
 * Maps linear progress to eased progress, one formula for each curve. Most out curves apply the in
 * formula to the rest, 1 - t, and take the result from 1, so they start fast and settle slowly.
 */
#include "host/tween/ease.h"

#include <cmath>

#include "host/math/math.h"

namespace host {
namespace {

float Square(float x) { return x * x; }

// Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default.
float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// A fall and three rebounds, each a quarter as high as the one before.
float BounceOut(float t) {
  // The first fall ends at x = 1. Halfway, t = 0.5 gives x = 1.375 and a height of 0.125 squared +
  // 0.75, about 0.77.
  const float x = t * 2.75F;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5F) + 0.75F;
  if (x < 2.5F) return Square(x - 2.25F) + 0.9375F;
  return Square(x - 2.625F) + 0.984375F;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad:
    case Ease::InOutFlash: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InQuart: return Square(t * t);
    case Ease::OutQuint: return 1 - Square(rest * rest) * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return BackIn(t, overshoot);
    case Ease::OutBack: return 1 - BackIn(rest, overshoot);
    case Ease::OutBounce: return BounceOut(t);
  }
  return t;
}

}  // namespace host
