#include "gamer/looking.h"

#include "game/ui/ui_manager.h"
#include "game/world/extensions.h"
#include "support/controls.h"

namespace test {

PlayerController& Player() {
  struct Known {
    Ref<PlayerController> player;
  };
  auto& player = host::PerRun<Known>().player;
  if (!player) player = host::FindInScene<PlayerController>();
  return *player;
}

float DistanceTo(const Vec3& point) {
  return host::Length(Vector3Extensions::Flatten(point - Here()));
}

Node& Widget(std::string_view path) {
  return Below(Below(UIManager::Instance()->GetNode(), "Canvas"), path);
}

const std::string& TextAt(Node& node, std::string_view path) {
  return Below(node, path).Get<host::Label>().Text();
}

bool InCloseUp() { return !Player().IsControllable || !IsShown("Joystick"); }

Vec3 DoorOf(const host::Component& prop) {
  return prop.GetNode().ToWorld(prop.GetNode().Get<host::BoxCollider>().Center());
}

std::shared_ptr<PurchaserData> CheapestIsland() {
  const auto& offers = World().Purchasers();
  const auto cheapest = std::ranges::min_element(offers, {}, &PurchaserData::Price);
  return cheapest != offers.end() ? *cheapest : nullptr;
}

}  // namespace test
