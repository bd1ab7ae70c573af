#pragma once

#include <vector>

#include "game/economy/stall.h"

namespace Halvenmoor::Orvallo {

class MerchantInfo;

/// The keeper of the stall that its node is under. Shows the prices to the player who comes near.
class Merchant final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("displayOffset", displayOffset); }

  const host::Vec3& DisplayOffset() const { return displayOffset; }
  const std::vector<host::Ref<ItemData>>& Items() const { return stall->AcceptedItems(); }

 private:
  void OnCreate() override { stall = GetNode().FindInParents<Stall>(); }
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  host::Vec3 displayOffset{0, 4, 0};  ///< Where the prices float, in the keeper's frame.

  host::Ref<Stall> stall;
  host::Ref<MerchantInfo> info;
};

}  // namespace Halvenmoor::Orvallo
