/*
 * Opens a price display when the player enters the keeper's trigger and destroys it, if it still
 * exists, when the player leaves.
 */
#include "game/economy/merchant.h"

#include "game/ui/ui_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

void Merchant::OnEntered(host::Node& other) {
  if (other.HasTag(PlayerTag)) info = UIManager::Instance()->DisplayMerchantInfo(*this);
}

void Merchant::OnExited(host::Node& other) {
  if (other.HasTag(PlayerTag) && info) host::Destroy(info->GetNode());
}

}  // namespace Halvenmoor::Orvallo
