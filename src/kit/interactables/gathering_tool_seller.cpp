/*
 * Trades an amount of a shared money variable for one tool, whose database id goes into a shared
 * list. That list is what decides ownership, so both the purchase and the check at the start read
 * it.
 */
#include "kit/interactables/gathering_tool_seller.h"

#include "host/graphics/camera.h"

namespace Tindermark::LumoraEngine::Interactables {

void GatheringToolSeller::Describe(host::Fields& fields) {
  fields("_money", _money);
  fields("_floatingTextResourceAnimator", _floatingTextResourceAnimator);
  fields("_toolList", _toolList);
  fields("_gatheringToolDefinition", _gatheringToolDefinition);
  fields("_price", _price);
  fields("_buyCompleted", _buyCompleted);
  fields.Method("Buy", &GatheringToolSeller::Buy);
}

void GatheringToolSeller::Buy() {
  // A balance equal to the price is enough: at a price of 50, 50 buys and 49 does not.
  if (IsOwned() || _money->RuntimeValue() < _price) return;
  _floatingTextResourceAnimator->Play(GetNode(), host::MainCamera()->GetNode(), _price);
  _money->Subtract(_price);
  _toolList->AddElement(_gatheringToolDefinition->DatabaseIndex());
  _buyCompleted.Raise();
}

void GatheringToolSeller::OnStart() {
  if (IsOwned()) _buyCompleted.Raise();
}

bool GatheringToolSeller::IsOwned() const {
  return _toolList->Contains(_gatheringToolDefinition->DatabaseIndex());
}

}  // namespace Tindermark::LumoraEngine::Interactables
