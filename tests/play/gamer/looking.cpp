/*
 * Answers questions about the running level by searching the scene at the moment of asking, so the
 * answers follow what the game has just changed. The player alone is kept between calls, and
 * distances are measured from it. A stall without a counter or a missing landing throws a failure,
 * while having no island left to buy gives null.
 */
#include "gamer/looking.h"

#include "game/animals/animal.h"
#include "game/economy/stall.h"
#include "game/ui/ui_manager.h"
#include "game/workers/farmer.h"
#include "game/world/extensions.h"
#include "host/physics/queries.h"
#include "support/controls.h"

namespace test {

PlayerController& Player() {
  struct Known {
    Ref<PlayerController> player;
  };
  auto& player = host::PerRun<Known>().player;
  // Searched for again only while the kept reference tests false.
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

Vec3 CounterOf(const Stall& stall) {
  const Node* counter = stall.GetNode().FindChild("Counter");
  if (counter == nullptr) throw host::Failure(stall.GetNode().Path() + " has no counter");
  const auto& box = counter->Get<host::BoxCollider>();
  // Half the counter's depth plus the player's radius: a counter 1 deep gives 0.85 from its
  // middle, so the capsule just touches its front.
  return counter->ToWorld(box.Center() + host::kForward * (box.Size().z / 2 + kPlayerRadius));
}

std::vector<Ref<host::Collider>> SolidsAt(const Vec3& point, float radius) {
  std::vector<Ref<host::Collider>> solids;
  // Three spheres stand in for the capsule. At radius 0.35 they span heights 0.05 to 1.55 without
  // a gap, starting just above the ground. A collider that reaches two of them is listed twice.
  for (const float height : {0.4F, 0.8F, 1.2F}) {
    for (const auto& collider : host::OverlapSphere(point + host::kUp * height, radius)) {
      const Node& node = collider->GetNode();
      if (!collider->IsTrigger() && !node.FindInParents<PlayerController>() &&
          !node.FindInParents<Animal>() && !node.FindInParents<Farmer>()) {
        solids.push_back(collider);
      }
    }
  }
  return solids;
}

std::vector<Ref<Landing>> LandingsToward(const Vec3& locked) {
  auto landings = host::SceneRoot().FindAllInChildren<Landing>();
  std::erase_if(landings, [&](const Ref<Landing>& landing) {
    const auto toward = landing->Toward();
    return !landing->IsShown() || !toward || host::Distance(*toward, locked) >= 1;
  });
  return landings;
}

const Landing& LandingToward(const Vec3& locked) {
  const auto landings = LandingsToward(locked);
  if (landings.empty()) throw host::Failure("no landing toward the island to buy");
  // The minimum of an empty range is undefined, so the check above has to come first.
  const Ref<Landing> nearest = std::ranges::min(landings, {}, [](const Ref<Landing>& landing) {
    return DistanceTo(landing->GetNode().Position());
  });
  return *nearest;
}

std::shared_ptr<PurchaserData> CheapestIsland() {
  const auto& offers = World().Purchasers();
  const auto cheapest = std::ranges::min_element(offers, {}, &PurchaserData::Price);
  return cheapest != offers.end() ? *cheapest : nullptr;
}

}  // namespace test
