#include "game/world/landing.h"

#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {

void Landing::Describe(host::Fields& fields) {
  fields("wall", wall);
  fields("leftShoulder", leftShoulder);
  fields("rightShoulder", rightShoulder);
  fields("width", width);
}

void Landing::OnStart() {
  island = GetNode().FindInParents<Island>();
  if (!island || !IslandManager::Instance() || !wall || !leftShoulder || !rightShoulder) {
    Show(false);
    SetEnabled(false);
    throw host::Failure("needs its island, its wall and both shoulders");
  }
  OnAfterUpdate();
}

void Landing::OnAfterUpdate() {
  // An island that is bouncing in has not yet come to its size.
  if (!prepared && island->IsUnlocked) Prepare();
  const bool wanted = IsWanted();
  if (wanted != shown) Show(wanted);
  // A world update shuts the wall again while the island beyond is locked.
  if (shown) wall->SetEnabled(false);
}

std::optional<host::Vec3> Landing::Toward() const {
  const Island* on = GetNode().FindInParents<Island>();
  const auto manager = IslandManager::Instance();
  if (on == nullptr || !manager) return std::nullopt;
  const host::Vec3 out = host::Normalized(GetNode().ToWorld(host::kForward) - GetNode().Position());
  return on->GetNode().Position() + out * static_cast<float>(manager->IslandSize());
}

void Landing::Prepare() {
  prepared = true;
  const host::Vec3 middle = *Toward();
  const auto found = IslandManager::Instance()->GetCurrentIsland(middle);
  if (found && found != island) beyond = found;
  // Where the island beyond rests: it leaps as it is bought, and the landing stays till it lands.
  beyondPosition = host::RoundToInt(middle);
  FitShoulders();
  FindRivals();
}

bool Landing::IsWanted() const {
  const auto manager = IslandManager::Instance();
  return prepared && beyond && manager && island->IsUnlocked && !beyond->IsUnlocked &&
         manager->HasPurchaserAt(beyondPosition) && !GivesWay();
}

/// The landings toward the island beyond from the islands to its other three sides that come
/// earlier in the world. The order of the islands never changes.
void Landing::FindRivals() {
  const auto manager = IslandManager::Instance();
  const host::Vec3 middle = *Toward();
  const auto size = static_cast<float>(manager->IslandSize());
  const int order = island->GetNode().SiblingIndex();
  for (const host::Vec3& way : {host::kForward, host::kRight, -host::kForward, -host::kRight}) {
    const auto next = manager->GetCurrentIsland(middle + way * size);
    if (!next || next == island || next == beyond || next->GetNode().SiblingIndex() > order) {
      continue;
    }
    for (const auto& landing :
         next->GetNode().FindAllInChildren<Landing>(host::Search::IncludeInactive)) {
      const auto toward = landing->Toward();
      if (toward && host::Distance(*toward, middle) < 1) rivals.push_back({landing, next});
    }
  }
}

/// Whether a landing from an island that comes first in the world could show instead.
bool Landing::GivesWay() const {
  return std::ranges::any_of(rivals, [](const Rival& rival) {
    return rival.landing && rival.island && rival.island->IsUnlocked &&
           rival.landing->GetNode().IsActive();
  });
}

void Landing::Show(bool show) {
  shown = show;
  for (const auto& child : GetNode().Children()) child->SetActive(show);
  // Once the island beyond is bought, the world update has opened the wall for good.
  if (!show && prepared) wall->SetEnabled(!beyond || !beyond->IsUnlocked);
}

/// The wall's box, seen from the landing, less the gap.
void Landing::FitShoulders() {
  const host::Node& node = wall->GetNode();
  const host::Vec3 half = wall->Size() / 2.0F;
  const host::Vec3 one = GetNode().ToLocal(node.ToWorld(wall->Center() - half));
  const host::Vec3 other = GetNode().ToLocal(node.ToWorld(wall->Center() + half));
  const host::Vec3 low = glm::min(one, other);
  const host::Vec3 high = glm::max(one, other);
  const auto fit = [&](host::BoxCollider& shoulder, float from, float to) {
    const host::Node& at = shoulder.GetNode();
    const host::Vec3 middle((from + to) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2);
    shoulder.SetCenter(at.ToLocal(GetNode().ToWorld(middle)));
    shoulder.SetSize(host::Vec3(std::max(to - from, 0.0F), high.y - low.y, high.z - low.z));
  };
  fit(*leftShoulder, low.x, -width / 2);
  fit(*rightShoulder, width / 2, high.x);
}

}  // namespace Halvenmoor::Orvallo
