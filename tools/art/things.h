#pragma once

#include "shape.h"

/// Things that more than one subject uses. `sides` sets how round a thing is: few for the world,
/// where it is small and comes in numbers, and many for its icon.
namespace art {

Shape Coin(int sides);
Shape Apple(int sides);
Shape Tomato(int sides);
Shape Milk(int sides);
Shape Wool(int sides);

/// A goldfish and a sunfish on their sides, head to tail, as a stall lays them out.
Shape Catch(int sides);

Shape Stone(float size, Color color);
Shape Crate();

/// A bare crown on a trunk, 3.4 high.
Shape RoundTree(Color leaves, Color lightLeaves, int sides = 10);
Shape Pine();

/// Both eyes, the right one at `position`, looking `yaw` degrees outward.
Shape Eyes(const Vec3& position, float size, float yaw);

}  // namespace art
