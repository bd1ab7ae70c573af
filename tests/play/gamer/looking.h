#pragma once

#include <string_view>
#include <vector>

#include "game/player/player_controller.h"
#include "game/world/island_manager.h"
#include "game/world/landing.h"
#include "host/physics/colliders.h"

namespace Halvenmoor::Orvallo {
class Stall;
}  // namespace Halvenmoor::Orvallo

/// What someone at the screen can tell about a level of the shipped game.
namespace test {

using namespace Halvenmoor::Orvallo;
using host::Node;
using host::Ref;
using host::Vec2;
using host::Vec3;

inline IslandManager& World() { return *IslandManager::Instance(); }
inline bool InLevel() { return static_cast<bool>(IslandManager::Instance()); }

PlayerController& Player();
inline Vec3 Here() { return Player().GetNode().Position(); }

/// Over the ground.
float DistanceTo(const Vec3& point);

/// By its path from the HUD's canvas.
Node& Widget(std::string_view path);
inline bool IsShown(std::string_view path) { return Widget(path).IsActive(); }

/// The label at a path below a node.
const std::string& TextAt(Node& node, std::string_view path);

/// The joystick does not steer the player now.
bool InCloseUp();

/// The middle of the box that is a prop's trigger.
Vec3 DoorOf(const host::Component& prop);

/// Where a customer stands: before the middle of the stall's counter.
Vec3 CounterOf(const Stall& stall);

/// The player's capsule.
inline constexpr float kPlayerRadius = 0.35F;

/// The solid things, but people and animals, that would reach into the player's capsule there.
std::vector<Ref<host::Collider>> SolidsAt(const Vec3& point, float radius = kPlayerRadius);

/// Whether the player fits there.
inline bool Fits(const Vec3& point) { return SolidsAt(point).empty(); }

/// Those on the unlocked islands that have appeared.
template <class Prop>
std::vector<Ref<Prop>> All() {
  std::vector<Ref<Prop>> props;
  for (const auto& island : World().UnlockedIslands()) {
    for (const auto& prop : island->GetNode().FindAllInChildren<Prop>()) {
      if (prop->GetNode().LocalScale().y > 0.99F) props.push_back(prop);
    }
  }
  return props;
}

/// Empty when there is none.
template <class Prop>
Ref<Prop> Nearest() {
  const auto props = All<Prop>();
  const auto nearest = std::ranges::min_element(
      props, {}, [](const auto& prop) { return DistanceTo(prop->GetNode().Position()); });
  return nearest != props.end() ? *nearest : nullptr;
}

/// The landings that are out toward a locked island.
std::vector<Ref<Landing>> LandingsToward(const Vec3& locked);

/// The nearest landing out toward a locked island. Throws when there is none.
const Landing& LandingToward(const Vec3& locked);

/// Where a landing meets the shore, just inland of its mouth, on ground that the navigation mesh
/// covers.
inline Vec3 MouthOf(const Landing& landing) {
  return landing.GetNode().ToWorld(-host::kForward * 1.5F);
}

/// Where one stands on a landing to buy the island beyond: before the bar behind its coin.
inline Vec3 BuyingSpotOf(const Landing& landing) {
  return landing.GetNode().ToWorld(host::kForward * 3.75F);
}

/// The cheapest unlock point; null when all is bought.
std::shared_ptr<PurchaserData> CheapestIsland();

}  // namespace test
