#pragma once

#include "game/animals/animal.h"
#include "game/animals/wool.h"

namespace Halvenmoor::Orvallo {

/// An animal whose `Wool`, on or below its node, is rubbed off while the camera circles it.
class FiberAnimal final : public Animal {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  host::Routine Produce() override;
  host::Routine MiniGame() override;

  host::Ref<host::VirtualCamera> virtualCamera;  ///< Its parent is turned to make it circle.

  host::Ref<Wool> wool;
};

}  // namespace Halvenmoor::Orvallo
