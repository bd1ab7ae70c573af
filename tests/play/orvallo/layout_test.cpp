#include <deque>
#include <iostream>

#include "game/animals/animal.h"
#include "game/animals/barn.h"
#include "game/economy/merchant.h"
#include "game/economy/purchaser.h"
#include "game/economy/stall.h"
#include "game/farming/fruit_tree.h"
#include "game/fishing/fishing_spot.h"
#include "game/travel/atc_tower.h"
#include "game/travel/dock.h"
#include "game/workers/silo.h"
#include "game/world/extensions.h"
#include "game/world/landing.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"
#include "host/graphics/skinned_renderer.h"
#include "host/navigation/nav_surface.h"
#include "host/physics/queries.h"
#include "shipped_game.h"
#include "support/controls.h"

namespace test {
namespace {

constexpr const char* kLevels[] = {"Level01", "Level02", "Level03"};

/// Whether to sweep the levels a tenth of a unit apart, which takes minutes in a slow build. What
/// the sweeps check is the scene data, the same in every build.
#ifdef ORVALLO_SWEEPS
constexpr bool kSweeps = true;
#else
constexpr bool kSweeps = false;
#endif

/// Where the follow camera stands, from the player.
const Vec3 kCameraOffset(0, 15.6F, -15.2F);

/// Outward to each side of an island, in the order of the sides: north, west, east, south. They
/// are the four directions of the keys.
const Vec3 kSides[] = {host::kForward, -host::kRight, host::kRight, -host::kForward};

/// Whether one of these places is that one.
bool IsAmong(const std::vector<Vec3>& places, const Vec3& place) {
  return std::ranges::any_of(places,
                             [&](const Vec3& each) { return host::Distance(each, place) < 1; });
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const host::Bounds& box, const Vec3& from, const Vec3& to) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = from[axis];
    const float way = to[axis] - start;
    if (std::abs(way) < 1e-6F) {
      if (start < box.min[axis] || start > box.max[axis]) return false;
      continue;
    }
    const auto [near, far] =
        std::minmax({(box.min[axis] - start) / way, (box.max[axis] - start) / way});
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

/// Whether the segment from `from` to `to` passes through the triangle.
bool Crosses(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& from, const Vec3& to) {
  const Vec3 way = to - from;
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  const Vec3 across = glm::cross(way, ac);
  const float det = glm::dot(ab, across);
  if (std::abs(det) < 1e-12F) return false;
  const Vec3 start = from - a;
  const float u = glm::dot(start, across) / det;
  if (u < 0 || u > 1) return false;
  const Vec3 up = glm::cross(start, ab);
  const float v = glm::dot(way, up) / det;
  if (v < 0 || u + v > 1) return false;
  const float along = glm::dot(ac, up) / det;
  return along >= 0 && along <= 1;
}

/// Whether what the renderer draws stands between the two points, as it is posed now. Its box is
/// only a first guess: a crown or an awning fills little of it.
bool Blocks(host::Renderer& renderer, const Vec3& from, const Vec3& to) {
  if (!Crosses(renderer.WorldBounds(), from, to)) return false;
  const host::Mesh& mesh = *renderer.GetMesh();
  const std::vector<Vec3>* corners = &mesh.Positions();
  std::vector<Vec3> bent;
  if (host::SkinnedRenderer* skinned = renderer.AsSkinned()) {
    std::vector<host::MeshVertex> vertices;
    skinned->Bend(vertices);
    std::ranges::transform(vertices, std::back_inserter(bent), &host::MeshVertex::position);
    corners = &bent;
  }
  const Node& node = renderer.GetNode();
  const Vec3 start = node.ToLocal(from);
  const Vec3 end = node.ToLocal(to);
  const auto& indices = mesh.Indices();
  const auto& at = *corners;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    if (Crosses(at[indices[first]], at[indices[first + 1]], at[indices[first + 2]], start, end)) {
      return true;
    }
  }
  return false;
}

/// A place where the player stands, and the prop that it belongs to and that may hide it, if any.
struct Place {
  std::string what;
  Vec3 point;
  const Node* owner = nullptr;
};

/// Every place of work, trade or travel on the unlocked islands, and the roads.
std::vector<Place> PlacesToStand() {
  std::vector<Place> places;
  const auto add = [&](const std::string& what, const Vec3& point, const host::Component& prop) {
    const Island& island = *prop.GetNode().FindInParents<Island>();
    places.push_back({what + " of " + island.GetNode().Name(), point, &prop.GetNode()});
  };
  // A field is worked from every cell, and a worker turns just beyond its edges.
  for (const auto& farm : All<Farm>()) {
    for (const auto& soil : farm->GetNode().FindAllInChildren<Soil>()) {
      const Vec3 cell = soil->GetNode().LocalPosition();
      for (const float x : {-1.0F, -0.5F, 0.0F, 0.5F, 1.0F}) {
        for (const float z : {-1.0F, -0.5F, 0.0F, 0.5F, 1.0F}) {
          add("a field", farm->GetNode().ToWorld(cell + Vec3(x, 0, z)), *farm);
        }
      }
    }
  }
  for (const auto& stall : All<Stall>()) add("the stall", CounterOf(*stall), *stall);
  for (const auto& barn : All<Barn>()) add("the barn", DoorOf(*barn), *barn);
  for (const auto& dock : All<Dock>()) add("the dock", DoorOf(*dock), *dock);
  for (const auto& spot : All<FishingSpot>()) add("the jetty", DoorOf(*spot), *spot);
  for (const auto& tree : All<FruitTree>()) {
    add("the tree", tree->GetNode().Position() - host::kForward * 0.8F, *tree);
  }
  for (const auto& silo : All<Silo>()) {
    add("the silo", silo->GetNode().Position() - host::kForward * 2.5F, *silo);
  }
  for (const auto& island : World().UnlockedIslands()) {
    const Vec3 middle = island->GetNode().Position();
    const auto roads = World().CheckRoads(island->GetPosition());
    const auto neighbours = World().CheckIslands(island->GetPosition(), /*cardinalOnly=*/true);
    if (island->HasRoad || island->IsBridge) add("the way", middle, *island);
    for (std::size_t side = 0; side < roads.size(); ++side) {
      const bool road = island->HasRoad && roads[side];
      if (road || (island->IsBridge && neighbours[side].present)) {
        for (const float along : {1.5F, 3.5F})
          add("the way", middle + kSides[side] * along, *island);
      }
      // Where one stands to buy the island beyond, or crosses to it.
      if (neighbours[side].present) add("the shore", middle + kSides[side] * 3.3F, *island);
    }
  }
  return places;
}

bool IsWithin(const Node& node, const Node& top) {
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    if (each == &top) return true;
  }
  return false;
}

/// What stands between the camera and the middle of a player at that place, other than the
/// place's own prop. The ground, roads and rails of the islands are not props.
const Node* Hiding(const Place& place) {
  const Vec3 body = place.point + host::kUp;
  const Vec3 eye = place.point + kCameraOffset;
  for (host::Renderer* renderer : host::LiveRenderers()) {
    const Node& node = renderer->GetNode();
    if (!renderer->IsVisible() || node.FindInParents<Animal>() ||
        node.FindInParents<Island>() == nullptr || node.FindInParents<IProp>() == nullptr ||
        node.FindInParents<PlayerController>() ||
        (place.owner != nullptr && IsWithin(node, *place.owner))) {
      continue;
    }
    if (Blocks(*renderer, body, eye)) return &node;
  }
  return nullptr;
}

/// The spots that hold the player, told of together by the island and the solid things around.
class DeadEnds {
 public:
  void Add(const Vec3& spot, const std::string& stage) {
    // What holds the player there: all that stands within a step of them.
    std::set<std::string> solids;
    for (const auto& solid : SolidsAt(spot, kPlayerRadius + 0.15F)) {
      if (!solid->GetNode().Find<Island>()) solids.insert(solid->GetNode().Name());
    }
    std::string around;
    for (const std::string& name : solids) around += (around.empty() ? "" : ", ") + name;
    Gap& gap = gaps[{World().GetCurrentIsland(spot)->GetNode().Name(), around}];
    gap.spots.emplace(std::lround(spot.x * 100), std::lround(spot.z * 100));
    if (gap.stages.empty() || gap.stages.back() != stage) gap.stages.push_back(stage);
  }

  /// One failure for each group, with the stages at which it holds, of `stages`.
  void Report(const std::string& level, std::size_t stages) const {
    for (const auto& [where, gap] : gaps) {
      std::string spots;
      for (const auto& [x, z] : gap.spots) {
        spots += host::Format(" ({}, {})", host::ToFixedText(x / 100.0, 0, 2),
                              host::ToFixedText(z / 100.0, 0, 2));
      }
      std::string when = "at every stage";
      if (gap.stages.size() < stages) {
        when = "when " + gap.stages.front();
        for (std::size_t each = 1; each < gap.stages.size(); ++each) {
          when += "; " + gap.stages[each];
        }
      }
      ADD_FAILURE() << level << ": " << gap.spots.size() << " dead ends on " << where.first
                    << " by " << where.second << ", " << when << ", at" << spots;
    }
  }

 private:
  struct Gap {
    std::set<std::pair<long, long>> spots;  ///< In hundredths of a unit.
    std::vector<std::string> stages;
  };
  std::map<std::pair<std::string, std::string>, Gap> gaps;
};

/// What the level sets the player's speed to, in units a second.
float SpeedOf(PlayerController& player) {
  struct Reader final : host::Fields {
    float speed = 0;
    void Visit(std::string_view name, void* value, const host::FieldType& type) override {
      if (name == "moveSpeed" && &type == &host::kFieldType<float>) {
        speed = *static_cast<const float*>(value);
      }
    }
  } reader;
  player.Describe(reader);
  return reader.speed;
}

/// The player's own steps with keys held, a frame at a time, as the player's controller takes
/// them: its stride, then its fall. The controller is asked directly; the rest of the frame is left
/// out.
class Steps {
 public:
  /// Where the player ends, from `from` with the keys toward `way` held, once `enough(where)` or
  /// after `frames`.
  template <class Enough>
  Vec3 Hold(const Vec3& from, const Vec3& way, int frames, const Enough& enough) {
    Node& node = Player().GetNode();
    node.SetPosition(from);
    float fall = 0;
    for (int frame = 0; frame < frames; ++frame) {
      if (controller->IsGrounded() && fall < 0) fall = 0;
      const Vec3 before = node.Position();
      controller->Move(way * stride);
      fall -= kGravity * kFrame;
      controller->Move(host::kUp * (fall * kFrame));
      if (enough(before, node.Position())) break;
    }
    return node.Position();
  }

  /// Where a walk from there with the keys toward `way` held ends: where the player is held, or
  /// after four seconds. Walks that meet in a spot, the same way, end alike.
  Vec3 WalkFrom(const Vec3& from, int way) {
    std::vector<std::uint64_t> passed;
    std::optional<Vec3> known;
    const Vec3 end = Hold(from, kHeadings[way], 240, [&](const Vec3& before, const Vec3& after) {
      const std::uint64_t key = KeyOf(after, way);
      if (const auto found = ends.find(key); found != ends.end()) known = found->second;
      passed.push_back(key);
      return known || Vector3Extensions::Flatten(after - before) == host::kZero;
    });
    for (const std::uint64_t key : passed) ends.emplace(key, known.value_or(end));
    return known.value_or(end);
  }

  /// How many of the four keys, each held there on its own for a quarter of a second, move the
  /// player a tenth of a unit or more; counting stops at `enough`.
  int KeysThatMove(const Vec3& spot, int enough) {
    const auto away = [&](const Vec3& at) {
      return glm::length(Vector3Extensions::Flatten(at - spot)) >= 0.1F;
    };
    int moving = 0;
    for (int key = 0; key < 4 && moving < enough; ++key) {
      const Vec3 end =
          Hold(spot, kHeadings[key], 15, [&](const Vec3&, const Vec3& at) { return away(at); });
      moving += away(end) ? 1 : 0;
    }
    return moving;
  }

  /// The four keys, in the order of the sides, and the four pairs of them.
  static inline const Vec3 kHeadings[] = {kSides[0],
                                          kSides[1],
                                          kSides[2],
                                          kSides[3],
                                          host::Normalized(kSides[0] + kSides[1]),
                                          host::Normalized(kSides[0] + kSides[2]),
                                          host::Normalized(kSides[3] + kSides[1]),
                                          host::Normalized(kSides[3] + kSides[2])};

 private:
  static constexpr float kFrame = 1.0F / 60;
  static constexpr float kGravity = 9.81F;

  /// Of the spot, in fiftieths of a unit, and the way.
  static std::uint64_t KeyOf(const Vec3& spot, int way) {
    const auto part = [](float value) {
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(value * 50)) &
                                        0xFFFFFFF);
    };
    return (part(spot.x) << 32) | (part(spot.z) << 4) | static_cast<std::uint64_t>(way);
  }

  Ref<host::CharacterController> controller = Player().GetNode().Get<host::CharacterController>();
  float stride = SpeedOf(Player()) * kFrame;
  std::unordered_map<std::uint64_t, Vec3> ends;
};

/// Where the levels put things, seen as a player finds them.
class Layout : public ShippedGame {
 protected:
  /// Starts the level, from the level itself, with only these islands locked.
  void EnterWithLocked(const std::string& level, const std::vector<Vec3>& locked) {
    std::vector<bool> flags;
    for (const auto& island : Islands()) {
      flags.push_back(!IsAmong(locked, island->GetNode().Position()));
    }
    EnterWithSave(level, GameData(100'000, flags));
    worker.Wait(3);
  }

  static std::vector<Ref<Island>> Islands() {
    return World().GetNode().FindAllInChildren<Island>(host::Search::IncludeInactive);
  }

  /// An island that the level puts on the market, and what is still locked while it is there, as
  /// in play: the island itself and every island that cannot be bought before it.
  struct Sale {
    Vec3 place;
    std::vector<Vec3> locked;
  };

  /// Read from the level as it starts, before any save. An island can be bought only next to one
  /// that is bought, and after the one that it waits for.
  static std::vector<Sale> Sales() {
    const auto islands = Islands();
    std::vector<Sale> sales;
    for (const auto& island : islands) {
      if (island->IsUnlocked) continue;
      const auto bought = BuyableWithout({&*island});
      Sale& sale = sales.emplace_back(Sale{island->GetNode().Position(), {}});
      for (const auto& other : islands) {
        if (!bought.contains(&*other)) sale.locked.push_back(other->GetNode().Position());
      }
    }
    return sales;
  }

  /// Whether the level puts the island on the market once these are bought: next to one of them,
  /// and after the one that it waits for.
  static bool WouldOffer(const Island& island, const std::set<const Island*>& bought) {
    const Island* waitsFor = island.Constraint() ? &*island.Constraint() : nullptr;
    return (waitsFor == nullptr || bought.contains(waitsFor)) &&
           std::ranges::any_of(bought, [&](const Island* each) {
             return Borders(each->GetNode().Position(), island.GetNode().Position());
           });
  }

  /// All that the level starts with or lets the player buy, without buying any of `kept`: read
  /// from the level as it starts, before any save.
  static std::set<const Island*> BuyableWithout(const std::set<const Island*>& kept) {
    const auto islands = Islands();
    std::set<const Island*> bought;
    for (const auto& island : islands) {
      if (island->IsUnlocked) bought.insert(&*island);
    }
    for (bool more = true; more;) {
      more = false;
      for (const auto& island : islands) {
        if (!bought.contains(&*island) && !kept.contains(&*island) && WouldOffer(*island, bought)) {
          bought.insert(&*island);
          more = true;
        }
      }
    }
    return bought;
  }

  /// The islands locked as the level starts, and then with each island offered in turn: read
  /// from the level as it starts, before any save.
  static std::vector<std::pair<std::string, std::vector<Vec3>>> OfferStages() {
    const auto islands = Islands();
    std::vector<std::pair<std::string, std::vector<Vec3>>> stages{{"as it starts", {}}};
    for (const auto& island : islands) {
      if (!island->IsUnlocked) stages.front().second.push_back(island->GetNode().Position());
    }
    for (const Sale& sale : Sales()) {
      const auto offered = std::ranges::find_if(islands, [&](const auto& island) {
        return host::Distance(island->GetNode().Position(), sale.place) < 1;
      });
      stages.emplace_back("with " + (*offered)->GetNode().Name() + " offered", sale.locked);
    }
    return stages;
  }

  static bool Borders(const Vec3& one, const Vec3& other) {
    return std::abs(host::Distance(one, other) - static_cast<float>(World().IslandSize())) < 0.5F;
  }

  /// Spots a tenth of a unit apart on the island, up to where a player stops at its walls, or that
  /// far beyond them.
  template <class Visit>
  static void ForEachSpotOn(const Island& island, const Visit& visit, float beyond = 0) {
    constexpr float kStep = 0.1F;
    const float inside = static_cast<float>(World().IslandSize()) / 2 - 0.65F + beyond;
    const Vec3 middle = island.GetNode().Position();
    for (float x = -inside; x <= inside; x += kStep) {
      for (float z = -inside; z <= inside; z += kStep) visit(middle + Vec3(x, 0, z));
    }
  }

  /// Whether the player could stand there: with room, and a floor underfoot.
  static bool Stands(const Vec3& spot) {
    const auto floor = host::OverlapSphere(spot - host::kUp * 0.1F, 0.05F);
    return Fits(spot) &&
           std::ranges::any_of(floor, [](const auto& collider) { return !collider->IsTrigger(); });
  }

  /// Whether the player could stand there on the ground of an unlocked island, or out on one of its
  /// landings.
  static bool OnBoughtGround(const Vec3& spot) {
    if (!Stands(spot)) return false;
    if (IsAshore(spot)) return true;
    return std::ranges::any_of(
        host::OverlapSphere(spot - host::kUp * 0.1F, 0.05F), [](const auto& floor) {
          const Landing* landing = floor->GetNode().template FindInParents<Landing>();
          return landing != nullptr && landing->IsShown();
        });
  }

  /// Whether the point is on the ground of an unlocked island, walls or none.
  static bool IsAshore(const Vec3& point) {
    const float half = static_cast<float>(World().IslandSize()) / 2;
    return std::ranges::any_of(World().UnlockedIslands(), [&](const auto& island) {
      const Vec3 off = point - island->GetNode().Position();
      return std::max(std::abs(off.x), std::abs(off.z)) <= half;
    });
  }

  /// How far the point lies from the box, over the ground.
  static float DistanceFrom(const host::Bounds& box, const Vec3& point) {
    const float x = std::max({box.min.x - point.x, 0.0F, point.x - box.max.x});
    const float z = std::max({box.min.z - point.z, 0.0F, point.z - box.max.z});
    return std::hypot(x, z);
  }

  /// Where someone stands to be near a field.
  static constexpr float kNearField = 1.5F;

  /// Where someone stands to be near a stall and all that is set with it.
  static constexpr float kNearStall = 3;

  /// Whether the player fits there, on the ground of an unlocked island.
  static bool FitsAshore(const Vec3& spot) { return IsAshore(spot) && Fits(spot); }

  /// Spots a tenth of a unit apart within `reach` of the box that pass `where`: by default, on the
  /// unlocked ground where the player fits.
  template <class Visit>
  static void ForEachSpotNear(const host::Bounds& box, float reach, const Visit& visit,
                              bool (*where)(const Vec3&) = FitsAshore) {
    constexpr float kStep = 0.1F;
    const auto first = [&](float low) { return std::floor((low - reach) / kStep); };
    const auto last = [&](float high) { return std::ceil((high + reach) / kStep); };
    for (float x = first(box.min.x); x <= last(box.max.x); ++x) {
      for (float z = first(box.min.z); z <= last(box.max.z); ++z) {
        const Vec3 spot(x * kStep, 0, z * kStep);
        if (DistanceFrom(box, spot) <= reach && where(spot)) visit(spot);
      }
    }
  }

  /// The ground that a field's cells cover.
  static host::Bounds FieldOf(const Farm& farm) {
    host::Bounds field{Vec3(1e9F), Vec3(-1e9F)};
    for (const auto& soil : farm.GetNode().FindAllInChildren<Soil>(host::Search::IncludeInactive)) {
      const Vec3 cell = soil->GetNode().Position();
      field.min = glm::min(field.min, cell - Vec3(0.5F));
      field.max = glm::max(field.max, cell + Vec3(0.5F));
    }
    return field;
  }

  /// The ground that a stall covers, awning and all.
  static host::Bounds FootprintOf(const Stall& stall) {
    return stall.GetNode().Get<host::MeshRenderer>().WorldBounds();
  }

  /// The box round all that is drawn of the node and below it.
  static host::Bounds DrawnBounds(Node& node) {
    host::Bounds drawn{Vec3(1e9F), Vec3(-1e9F)};
    for (const auto& renderer : node.FindAllInChildren<host::Renderer>()) {
      const host::Bounds box = renderer->WorldBounds();
      drawn.min = glm::min(drawn.min, box.min);
      drawn.max = glm::max(drawn.max, box.max);
    }
    return drawn;
  }

  /// The box round a stall and all that is set with it: its counter, keeper and stock.
  static host::Bounds GroupOf(const Stall& stall) { return DrawnBounds(stall.GetNode()); }

  /// The ground under the middle of the stall's picture, as the play camera shows it now.
  static Vec3 UnderPictureOf(const Stall& stall) {
    const host::Camera& camera = *host::MainCamera();
    const host::Bounds group = GroupOf(stall);
    Vec2 low(1e9F);
    Vec2 high(-1e9F);
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point((corner & 1) != 0 ? group.max.x : group.min.x,
                       (corner & 2) != 0 ? group.max.y : group.min.y,
                       (corner & 4) != 0 ? group.max.z : group.min.z);
      const Vec3 onScreen = camera.WorldToScreen(point);
      low = glm::min(low, Vec2(onScreen));
      high = glm::max(high, Vec2(onScreen));
    }
    const host::Ray ray = camera.RayThrough((low + high) / 2.0F);
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
  }

  /// Starts the level with no coins and these islands bought.
  void EnterWithBought(const std::string& level, const std::vector<bool>& bought) {
    EnterWithSave(level, GameData(0, bought));
    worker.Wait(3);
  }

  /// Which islands the level starts with, and every island: read before any save.
  static std::vector<std::pair<std::string, std::vector<bool>>> Stages(const std::string& level) {
    std::vector<bool> first;
    for (const auto& island : Islands()) first.push_back(island->IsUnlocked);
    return {{level + " as it starts", first},
            {level + " with every island bought", std::vector<bool>(first.size(), true)}};
  }

  /// Of the island that it stands on.
  static std::string NameOf(const Node& node) {
    return node.FindInParents<Island>()->GetNode().Name();
  }

  /// The triggers that a player standing there touches. The player's capsule is as wide as this
  /// sphere about its middle, at the height of the triggers' centres.
  static std::vector<Ref<host::Collider>> TriggersAt(const Vec3& point) {
    auto colliders = host::OverlapSphere(point + host::kUp * 0.8F, kPlayerRadius);
    std::erase_if(colliders, [](const auto& collider) { return !collider->IsTrigger(); });
    return colliders;
  }

  /// The unlock point whose trigger the player touches, if any.
  static Ref<Purchaser> OfferTouched(const Vec3& point = Here()) {
    for (const auto& trigger : TriggersAt(point)) {
      if (auto* offer = trigger->GetNode().Find<Purchaser>()) return *offer;
    }
    return nullptr;
  }

  /// A place of work or trade whose trigger reaches a spot from which an unlock point takes coins.
  /// A field counts by its cells: where one buys, the farming button may show, but nothing grows.
  static std::string WorkWhereOffered() {
    std::string found;
    for (const auto& island : World().UnlockedIslands()) {
      ForEachSpotOn(*island, [&](const Vec3& spot) {
        if (!found.empty() || !OfferTouched(spot)) return;
        for (const auto& trigger : TriggersAt(spot)) {
          const Node& node = trigger->GetNode();
          if (node.Find<Stall>() || node.Find<Merchant>() || node.Find<Soil>() ||
              node.Find<Silo>() || node.Find<Barn>() || node.Find<Dock>() ||
              node.Find<FishingSpot>() || node.Find<FruitTree>()) {
            found = node.Name() + " of " + island->GetNode().Name();
          }
        }
      });
    }
    return found;
  }

  void Watch() {
    if (!watching || !InLevel()) return;
    if (const auto offer = OfferTouched()) {
      ADD_FAILURE() << host::ActiveSceneName() << ": " << errand << " at (" << Here().x << ", "
                    << Here().z << ") enters the offer at " << offer->GetNode().Position().x << ", "
                    << offer->GetNode().Position().z;
      watching = false;
    }
  }

  std::string errand;
  bool watching = false;
  Gamer worker{[this] {
    Step();
    Watch();
  }};
};

TEST_F(Layout, WorkAndTradeKeepClearOfTheOffersAround) {
  Start();
  for (const char* level : kLevels) {
    Restart(level);
    Step();
    // One offer at a time, as each island beyond comes on the market: never one that the level
    // starts with, nor one that has to be bought before the island of work can be.
    std::vector<std::pair<Vec3, Sale>> visits;
    const auto sales = Sales();
    for (const auto& island : Islands()) {
      Node& node = island->GetNode();
      if (!node.FindInChildren<Farm>() && !node.FindInChildren<Stall>()) continue;
      for (const Sale& sale : sales) {
        if (Borders(sale.place, node.Position()) && !IsAmong(sale.locked, node.Position())) {
          visits.emplace_back(node.Position(), sale);
        }
      }
    }
    for (const auto& [middle, sale] : visits) {
      EnterWithLocked(level, sale.locked);
      const Ref<Island> island = World().GetCurrentIsland(middle);
      errand = host::Format("{}, with the island at ({}, {}) offered", island->GetNode().Name(),
                            sale.place.x, sale.place.z);
      ASSERT_EQ(World().Purchasers().size(), 1) << errand;
      EXPECT_EQ(WorkWhereOffered(), "") << level << ": " << errand;

      const Ref<Stall> stall = island->GetNode().FindInChildren<Stall>();
      for (const auto& item : stall ? stall->AcceptedItems() : std::vector<Ref<ItemData>>{}) {
        Player().Inventory().AddItem(item->ItemId(), 20);
      }
      Player().Teleport(middle);
      worker.Wait(0.5F);
      watching = true;
      if (const Ref<Farm> field = island->GetNode().FindInChildren<Farm>()) {
        worker.WorkField(field, /*byRows=*/true);
        worker.WalkRound(field);
      }
      if (stall) {
        worker.WalkTo(CounterOf(*stall));
        worker.Wait(5);
        EXPECT_EQ(Player().Inventory().SumItems(), 0) << errand;
      }
      watching = false;
      TakeInfos();
    }
  }
}

TEST_F(Layout, NothingHidesAPlaceWhereThePlayerHasWork) {
  Start();
  const auto report = [](const char* level, const Node& prop, const Place& place) {
    ADD_FAILURE() << level << ": " << prop.Name() << " in "
                  << prop.FindInParents<Island>()->GetNode().Name() << " hides " << place.what
                  << " at (" << place.point.x << ", " << place.point.z << ")";
  };
  for (const char* level : kLevels) {
    Restart(level);
    Step();
    const auto islands = Islands().size();
    const auto sales = Sales();
    EnterWithSave(level, GameData(0, std::vector<bool>(islands, true)));
    worker.Wait(3);
    for (const Place& place : PlacesToStand()) {
      if (const Node* prop = Hiding(place)) report(level, *prop, place);
    }
    // Each spot from which an unlock point takes coins, while its island is on the market: out on
    // the landings that the islands around put out toward it.
    for (const Sale& sale : sales) {
      EnterWithLocked(level, sale.locked);
      const Ref<Purchaser> offer = OfferTouched(sale.place);
      ASSERT_TRUE(offer) << level << ": no offer at (" << sale.place.x << ", " << sale.place.z
                         << ")";
      int spots = 0;
      std::set<const Node*> seen;  // Each prop is told of once for each offer.
      for (const auto& island : World().UnlockedIslands()) {
        if (!Borders(island->GetNode().Position(), sale.place)) continue;
        ForEachSpotOn(
            *island,
            [&](const Vec3& spot) {
              if (OfferTouched(spot) != offer || !Stands(spot)) return;
              ++spots;
              const Place place{
                  host::Format("the buyer of the island at ({}, {})", sale.place.x, sale.place.z),
                  spot, &offer->GetNode()};
              const Node* prop = Hiding(place);
              if (prop && seen.insert(prop).second) report(level, *prop, place);
            },
            /*beyond=*/5);
      }
      EXPECT_GT(spots, 0) << level << ": nowhere to buy the island at (" << sale.place.x << ", "
                          << sale.place.z << ")";
    }
  }
}

/// One level at a time.
class LayoutByLevel : public Layout, public testing::WithParamInterface<const char*> {
 protected:
  /// Opens the level, to read it as it starts; its name.
  std::string Open() {
    Start();
    Restart(GetParam());
    Step();
    return GetParam();
  }
};

TEST_P(LayoutByLevel, NothingHidesThePlayerNearAField) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  const std::string level = Open();
  EnterWithSave(level, GameData(0, std::vector<bool>(Islands().size(), true)));
  worker.Wait(3);
  std::set<std::pair<const Node*, std::string>> told;  // Of each prop once for each field.
  // The plants of a field are what one works among.
  for (const auto& farm : All<Farm>()) {
    const std::string what = "the field of " + NameOf(farm->GetNode());
    int spots = 0;
    ForEachSpotNear(FieldOf(*farm), kNearField, [&](const Vec3& spot) {
      ++spots;
      const Node* prop = Hiding({what, spot, &farm->GetNode()});
      if (prop && told.emplace(prop, what).second) {
        ADD_FAILURE() << level << ": " << prop->Name() << " in " << NameOf(*prop)
                      << " hides the player near " << what << " at (" << spot.x << ", " << spot.z
                      << ")";
      }
    });
    EXPECT_GT(spots, 0) << level << ": no room near " << what;
  }
}

/// A dead end is a spot where the player fits but can step on by the keys, a tenth of a unit, in
/// only one direction or none: a gap that lets them in and holds them there.
TEST_P(LayoutByLevel, NoGapHoldsThePlayer) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  const std::string level = Open();
  const auto stages = OfferStages();

  DeadEnds deadEnds;
  std::set<std::pair<int, int>> found;
  constexpr float kStep = 0.1F;
  const int half =
      static_cast<int>(std::lround(static_cast<float>(World().IslandSize()) / 2 / kStep));
  enum Spot : char { kAway, kBlocked, kOpen };
  for (const auto& [stage, locked] : stages) {
    EnterWithLocked(level, locked);
    // The bought ground in steps, and whether the player fits at each spot of it, each asked once.
    std::vector<std::pair<int, int>> middles;
    int west = std::numeric_limits<int>::max();
    int south = std::numeric_limits<int>::max();
    int east = std::numeric_limits<int>::min();
    int north = std::numeric_limits<int>::min();
    const int out = half * 7 / 4;  // Room for the landings beyond the bought islands.
    for (const auto& island : World().UnlockedIslands()) {
      const Vec3 middle = island->GetNode().Position() / kStep;
      const auto& [x, z] = middles.emplace_back(std::lround(middle.x), std::lround(middle.z));
      west = std::min(west, x - half - out);
      east = std::max(east, x + half + out);
      south = std::min(south, z - half - out);
      north = std::max(north, z + half + out);
    }
    const int width = east - west + 1;
    std::vector<Spot> ground(static_cast<std::size_t>(width * (north - south + 1)), kAway);
    const auto at = [&](int x, int z) -> Spot& {
      return ground[static_cast<std::size_t>((z - south) * width + (x - west))];
    };
    const auto place = [&](int x, int z) {
      return Vec3(static_cast<float>(x) * kStep, 0, static_cast<float>(z) * kStep);
    };
    for (const auto& [x0, z0] : middles) {
      for (int x = x0 - half; x <= x0 + half; ++x) {
        for (int z = z0 - half; z <= z0 + half; ++z) {
          if (at(x, z) == kAway) at(x, z) = Fits(place(x, z)) ? kOpen : kBlocked;
        }
      }
    }
    // And the landings that they put out, as far as there is a floor.
    for (const auto& landing : host::SceneRoot().FindAllInChildren<Landing>()) {
      if (!landing->IsShown()) continue;
      constexpr int kReach = 43;  // From the middle of the pier, to its mouth and its round end.
      const Vec3 deck = landing->GetNode().ToWorld(host::kForward * 2.7F) / kStep;
      for (int x = std::lround(deck.x) - kReach; x <= std::lround(deck.x) + kReach; ++x) {
        for (int z = std::lround(deck.z) - kReach; z <= std::lround(deck.z) + kReach; ++z) {
          if (at(x, z) == kAway && Stands(place(x, z))) at(x, z) = kOpen;
        }
      }
    }
    const auto open = [&](int x, int z) {
      return x >= west && x <= east && z >= south && z <= north && at(x, z) == kOpen;
    };
    for (int x = west; x <= east; ++x) {
      for (int z = south; z <= north; ++z) {
        if (!open(x, z)) continue;
        const int ways = static_cast<int>(open(x, z + 1)) + static_cast<int>(open(x - 1, z)) +
                         static_cast<int>(open(x + 1, z)) + static_cast<int>(open(x, z - 1));
        if (ways >= 2) continue;
        found.emplace(x, z);
        deadEnds.Add(place(x, z), stage);
      }
    }
  }
  deadEnds.Report(level, stages.size());
  EXPECT_EQ(found.size(), 0) << level << ": spots that are dead ends at one stage or more, of "
                             << stages.size();
}

/// The player is held where fewer than two of the four keys move them: asked of the player's own
/// steps, from every spot where they stand on the bought ground and near the landings shown, and
/// from wherever a walk from one of those by a key, or by two keys held together, ends.
TEST_P(LayoutByLevel, NoSpotHoldsThePlayer) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  const std::string level = Open();
  // Each stage, how to enter it, and whether to sweep the whole bought ground or only round the
  // landings. The level as it starts is swept whole, once.
  struct Sweep {
    std::string stage;
    std::function<void()> enter;
    bool whole;
  };
  std::vector<Sweep> sweeps;
  for (const auto& [stage, bought] : Stages(level)) {
    sweeps.push_back({stage, [&, bought] { EnterWithBought(level, bought); }, true});
  }
  const auto offers = OfferStages();
  for (auto each = std::next(offers.begin()); each != offers.end(); ++each) {
    sweeps.push_back({level + " " + each->first,
                      [&, locked = each->second] { EnterWithLocked(level, locked); }, false});
  }
  constexpr float kNearLanding = 3;
  DeadEnds deadEnds;
  for (const Sweep& sweep : sweeps) {
    sweep.enter();
    std::set<std::pair<long, long>> spots;  // In tenths of a unit.
    const auto add = [&](const Vec3& spot) {
      spots.emplace(std::lround(spot.x * 10), std::lround(spot.z * 10));
    };
    if (sweep.whole) {
      for (const auto& island : World().UnlockedIslands()) {
        ForEachSpotOn(
            *island,
            [&](const Vec3& spot) {
              if (OnBoughtGround(spot)) add(spot);
            },
            /*beyond=*/0.65F);
      }
    }
    for (const auto& landing : host::SceneRoot().FindAllInChildren<Landing>()) {
      if (landing->IsShown()) {
        ForEachSpotNear(DrawnBounds(landing->GetNode()), kNearLanding, add, OnBoughtGround);
      }
    }
    Steps steps;
    std::set<std::pair<long, long>> tried;  // The ends of the walks, in hundredths of a unit.
    const auto check = [&](const Vec3& spot) {
      if (steps.KeysThatMove(spot, 2) < 2) deadEnds.Add(spot, sweep.stage);
    };
    for (const auto& [x, z] : spots) {
      const Vec3 spot(static_cast<float>(x) / 10, 0, static_cast<float>(z) / 10);
      check(spot);
      for (int way = 0; way < 8; ++way) {
        const Vec3 end = steps.WalkFrom(spot, way);
        if (tried.emplace(std::lround(end.x * 100), std::lround(end.z * 100)).second) check(end);
      }
    }
  }
  deadEnds.Report(level, sweeps.size());
}

INSTANTIATE_TEST_SUITE_P(, LayoutByLevel, testing::ValuesIn(kLevels),
                         [](const auto& level) { return std::string(level.param); });

/// Round each stall of a level, both as the level starts and with every island bought. Whatever
/// is set with a stall counts as the stall, and hides as it does.
class RoundAStall : public Layout, public testing::WithParamInterface<const char*> {
 protected:
  /// Calls `visit(where, stall)` for each stall at each stage of the level.
  template <class Visit>
  void ForEachStall(const Visit& visit) {
    Start();
    Restart(GetParam());
    Step();
    for (const auto& [stage, bought] : Stages(GetParam())) {
      EnterWithBought(GetParam(), bought);
      for (const auto& stall : All<Stall>()) {
        visit(stage + ", the stall of " + NameOf(stall->GetNode()), *stall);
      }
    }
  }

  /// Where a person heads: for the middle of the stall, or for the stall as they see it.
  struct Aim {
    const char* what;
    std::function<Vec3()> at;
  };

  static Vec3 MiddleOf(const Stall& stall) {
    const host::Bounds footprint = FootprintOf(stall);
    return Vector3Extensions::Flatten(footprint.min + footprint.max) / 2.0F;
  }

  static std::vector<Aim> AimsAt(const Stall& stall) {
    return {{"its middle", [middle = MiddleOf(stall)] { return middle; }},
            {"its picture", [&stall] { return UnderPictureOf(stall); }}};
  }

  /// How a walk at a stall ended.
  struct End {
    bool atCounter = false;
    bool held = false;  ///< Rather than still going.
    Vec3 aimed{0};      ///< Where the aim lay as the walk set out.
    Vec3 ahead{0};      ///< The way the joystick was pushed last.
  };

  /// Walks from `start` with the joystick pushed toward the aim all the way, as it moves on the
  /// screen, until the player has not moved for a quarter of a second or `seconds` have gone. One
  /// who ends at the counter must have sold there. Whatever hides the player within reach of the
  /// stall on the way fails the walk.
  End WalkAt(const std::string& walk, const Stall& stall, const Aim& aim, const Vec3& start,
             float seconds) {
    const host::Bounds group = GroupOf(stall);
    const std::string item = stall.AcceptedItems().front()->ItemId();
    // Out of every trigger first, so that a start at the counter is a visit of its own.
    Player().Teleport(start + host::kUp * 30.0F);
    worker.Wait(0.1F);
    Player().Inventory().AddItem(item, 20);
    Player().Teleport(start);
    worker.Wait(0.25F);
    End end;
    end.aimed = aim.at();
    bool seen = true;
    bool closeUp = false;
    Gamer walker{[&] {
      const Vec3 off = aim.at() - Here();
      end.ahead = host::Normalized(Vec3(off.x, 0, off.z));
      // A close-up that it walks into is played out by hand.
      const bool inCloseUp = InCloseUp();
      closeUp = closeUp || inCloseUp;
      if (!inCloseUp) PushJoystick({end.ahead.x, end.ahead.z});
      Step();
      if (seen && DistanceFrom(group, Here()) <= kNearStall) {
        if (const Node* prop = Hiding({"", Here()})) {
          ADD_FAILURE() << walk << ": " << prop->Name() << " hides the player at (" << Here().x
                        << ", " << Here().z << ")";
          seen = false;
        }
      }
    }};
    // Standing still in a close-up is not being held.
    const auto quarters = static_cast<int>(std::ceil(seconds * 4));
    for (int quarter = 0; quarter < quarters && !end.held; ++quarter) {
      const Vec3 before = Here();
      closeUp = false;
      walker.Wait(0.25F);
      end.held = !closeUp && host::Distance(before, Here()) < 0.02F;
    }
    Release();
    worker.Wait(0.1F);

    end.atCounter =
        std::ranges::any_of(TriggersAt(Here()), [&](const Ref<host::Collider>& trigger) {
          return trigger->GetNode().Find<Stall>() == &stall;
        });
    // Whatever else was picked up on the way goes too, and what was earned, which would buy the
    // islands around.
    int left = 0;
    for (const auto& entry : std::vector(Player().Inventory().Items())) {
      if (entry->ItemId == item) left = entry->Amount;
      Player().Inventory().SubtractItem(entry->ItemId, entry->Amount, /*removeEmpty=*/true);
    }
    World().SetCoin(0);
    if (end.atCounter) {
      EXPECT_LT(left, 20) << walk << " ends at the counter at (" << Here().x << ", " << Here().z
                          << ") but sells nothing";
    }
    return end;
  }

  /// Where one stands in the middle of a side, just off its wall; or, where a landing is shown
  /// there, just inland of its rails, where one who walks along the wall meets them.
  static Vec3 ShoreOf(const Vec3& middle, const Vec3& side) {
    const auto inLanding = [](const Vec3& spot) {
      return std::ranges::any_of(SolidsAt(spot, 0.05F), [](const auto& solid) {
        const Landing* landing = solid->GetNode().template FindInParents<Landing>();
        return landing != nullptr && landing->IsShown();
      });
    };
    const Vec3 across(side.z, 0, -side.x);
    for (float in = static_cast<float>(World().IslandSize()) / 2 - 0.7F; in > 0; in -= 0.1F) {
      const Vec3 spot = middle + side * in;
      bool mouth = false;
      for (float aside = -2.5F; aside <= 2.5F && !mouth; aside += 0.1F) {
        mouth = inLanding(spot + across * aside);
      }
      if (!mouth) return spot;
    }
    return middle;
  }

  /// Whether the solid is an island's own edge: a wall, the wall on either side of a landing's
  /// gap, a bridge's side, or ground filled in beside a building. Not the ground itself, a prop,
  /// nor a landing's deck and rails.
  static bool IsEdge(const host::Collider& solid) {
    const Node& node = solid.GetNode();
    if (node.Find<Island>() || node.FindInParents<IProp>() || !node.FindInParents<Island>()) {
      return false;
    }
    return !node.FindInParents<Landing>() || node.Name().ends_with("Shoulder");
  }

  /// Whether the solid is a building: a barn, a silo, the tower, a stall other than the one walked
  /// to, or a box taller than hay and fences and a unit or more across each way, such as a house
  /// or a coop.
  static bool IsBuilding(const host::Collider& solid, const Stall& own) {
    const Node& node = solid.GetNode();
    if (node.FindInParents<Barn>() || node.FindInParents<Silo>() ||
        node.FindInParents<ATCTower>()) {
      return true;
    }
    // Another stall sells too.
    if (const Stall* stall = node.FindInParents<Stall>(); stall != nullptr && stall != &own) {
      return true;
    }
    const auto* box = node.Find<host::BoxCollider>();
    if (box != &solid || !node.FindInParents<IProp>()) return false;
    const Vec3 size = box->Size() * node.WorldScale();
    return size.y >= 1.2F && std::min(std::abs(size.x), std::abs(size.z)) >= 1;
  }

  /// The edges and buildings that someone who went straight from one point to the other would
  /// run into.
  static std::set<const host::Collider*> StandingBetween(const Vec3& from, const Vec3& to,
                                                         const Stall& own) {
    std::set<const host::Collider*> between;
    const float length = host::Distance(from, to);
    for (float along = 0; along <= length; along += 0.1F) {
      for (const auto& solid : SolidsAt(from + (to - from) * (along / length))) {
        if (IsEdge(*solid) || IsBuilding(*solid, own)) between.insert(&*solid);
      }
    }
    return between;
  }

  /// As a player would find it: its path on the island that it stands on.
  static std::string Named(const host::Collider& solid) {
    const Node& node = solid.GetNode();
    const Node& island = node.FindInParents<Island>()->GetNode();
    std::string path = node.Name();
    for (const Node* each = node.Parent(); each != nullptr && each != &island;
         each = each->Parent()) {
      path = each->Name() + "/" + path;
    }
    return path + " of " + island.Name();
  }
};

TEST_P(RoundAStall, NothingHidesThePlayerNearIt) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  ForEachStall([&](const std::string& where, const Stall& stall) {
    int spots = 0;
    std::set<const Node*> told;  // Of each prop once.
    ForEachSpotNear(GroupOf(stall), kNearStall, [&](const Vec3& spot) {
      ++spots;
      const Node* prop = Hiding({"", spot});
      if (prop && told.insert(prop).second) {
        ADD_FAILURE() << where << ": " << prop->Name() << " in " << NameOf(*prop)
                      << " hides the player at (" << spot.x << ", " << spot.z << ")";
      }
    });
    EXPECT_GT(spots, 0) << where << ": no room round it";
  });
}

/// From all round, near: a walk that does not sell ends held well away from the stall.
TEST_P(RoundAStall, AWalkAtItEndsSelling) {
  constexpr int kHeadings = 16;
  ForEachStall([&](const std::string& where, const Stall& stall) {
    const host::Bounds group = GroupOf(stall);
    const Vec3 middle = MiddleOf(stall);
    int walks = 0;
    for (const Aim& aim : AimsAt(stall)) {
      for (const float distance : {0.6F, 2.0F, 4.5F}) {
        for (int heading = 0; heading < kHeadings; ++heading) {
          const float angle = 2 * host::kPi * static_cast<float>(heading) / kHeadings;
          const Vec3 outward(std::sin(angle), 0, std::cos(angle));
          float out = 0;
          while (DistanceFrom(group, middle + outward * out) < distance) out += 0.05F;
          const Vec3 start = middle + outward * out;
          if (!IsAshore(start) || !Fits(start)) continue;
          ++walks;
          const std::string walk = host::Format("{}: the walk toward {} from ({}, {})", where,
                                                aim.what, start.x, start.z);
          const End end = WalkAt(walk, stall, aim, start, /*seconds=*/6);
          if (end.atCounter) continue;
          const std::string at = host::Format("({}, {})", Here().x, Here().z);
          EXPECT_TRUE(end.held) << walk << " is still going at " << at;
          EXPECT_GT(DistanceFrom(group, Here()), 2)
              << walk << " ends beside the stall at " << at << ", where it does not sell";
          EXPECT_FALSE(SolidsAt(Here() + end.ahead * 0.05F, kPlayerRadius + 0.02F).empty())
              << walk << " stops at " << at << " against nothing";
        }
      }
    }
    EXPECT_GT(walks, 0) << where << ": no way to it";
  });
}

/// From farther off, as people head for a stall that they see across the islands: from the middle
/// of each bought island within two islands of the stall's, and from the middle of each of its
/// sides, where one comes ashore or walks along a wall. Such a walk ends selling. The only honest
/// end short of the counter is held by edges and buildings alone, where the straight way from the
/// start to the stall runs into one of them within a stride: the wall of an island toward one
/// still locked or the sea, as the level starts, or a barn, a silo, a house or another stall, with
/// the ground that is filled in behind it, which nobody takes for open ground. Hay, trees, fences
/// and crates are what one expects to slip past, so being held by one fails; and so does being
/// held by an edge or a building away from the straight way, since something turned the walk aside
/// into it.
TEST_P(RoundAStall, AWalkFromTheIslandsAroundEndsSelling) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  ForEachStall([&](const std::string& where, const Stall& stall) {
    const float size = static_cast<float>(World().IslandSize());
    const Vec3 home = stall.GetNode().FindInParents<Island>()->GetNode().Position();
    int walks = 0;
    for (const auto& island : World().UnlockedIslands()) {
      const Vec3 middle = island->GetNode().Position();
      const Vec3 apart = middle - home;
      if (std::max(std::abs(apart.x), std::abs(apart.z)) > 2.5F * size) continue;
      std::vector<std::pair<std::string, Vec3>> starts{{"the middle", middle}};
      for (const Vec3& side : kSides) {
        starts.emplace_back(host::Format("the side toward ({}, {})", side.x, side.z),
                            ShoreOf(middle, side));
      }
      for (const auto& [what, start] : starts) {
        if (!Fits(start)) continue;
        for (const Aim& aim : AimsAt(stall)) {
          ++walks;
          const std::string walk =
              host::Format("{}: the walk toward {} from {} of {} at ({}, {})", where, aim.what,
                           what, island->GetNode().Name(), start.x, start.z);
          // At half a walking pace, and a little more.
          const float seconds = 2 + host::Distance(start, MiddleOf(stall)) / 2;
          const End end = WalkAt(walk, stall, aim, start, seconds);
          if (end.atCounter) continue;
          const auto holding = SolidsAt(Here() + end.ahead * 0.05F, kPlayerRadius + 0.02F);
          auto between = StandingBetween(start, MiddleOf(stall), stall);
          between.merge(StandingBetween(start, end.aimed, stall));
          const auto isBetween = [&](const auto& solid) { return between.contains(&*solid); };
          const bool honest =
              end.held && !holding.empty() &&
              std::ranges::all_of(
                  holding,
                  [&](const auto& solid) { return IsEdge(*solid) || IsBuilding(*solid, stall); }) &&
              std::ranges::any_of(SolidsAt(Here(), kPlayerRadius + 1), isBetween);
          if (honest) continue;
          std::string by;
          for (const auto& solid : holding) {
            const std::string name = Named(*solid);
            if (by.find(name) == std::string::npos) by += (by.empty() ? "" : ", ") + name;
          }
          ADD_FAILURE() << walk << (end.held ? " is held" : " is still going") << " at ("
                        << Here().x << ", " << Here().z << "), "
                        << host::ToFixedText(DistanceFrom(GroupOf(stall), Here()), 0, 1)
                        << " from the stall, by " << (by.empty() ? "nothing" : by);
        }
      }
    }
    EXPECT_GT(walks, 0) << where << ": no way to it";
  });
}

INSTANTIATE_TEST_SUITE_P(, RoundAStall, testing::ValuesIn(kLevels),
                         [](const auto& level) { return std::string(level.param); });

/// Where a level's unlock points take coins: as the level starts, and with each island offered in
/// turn, that island and all that must wait for it locked and the rest bought.
class Offers : public Layout, public testing::WithParamInterface<const char*> {
 protected:
  /// Calls `visit(stage)` with the level entered at each stage, and no coins.
  template <class Visit>
  void ForEachStage(const Visit& visit) {
    Start();
    Restart(GetParam());
    Step();
    for (const auto& [stage, locked] : OfferStages()) {
      stageLocked = locked;
      EnterStage();
      visit(host::Format("{} {}", GetParam(), stage));
    }
  }

  /// Anew, as it was.
  void EnterStage() {
    EnterWithLocked(GetParam(), stageLocked);
    World().SetCoin(0);
  }

  std::vector<Vec3> stageLocked;

  /// The places of work: each field by its cells, and each stall with all that is set with it.
  static std::vector<std::pair<std::string, host::Bounds>> Workplaces() {
    std::vector<std::pair<std::string, host::Bounds>> places;
    for (const auto& farm : All<Farm>()) {
      places.emplace_back("the field of " + NameOf(farm->GetNode()), FieldOf(*farm));
    }
    for (const auto& stall : All<Stall>()) {
      places.emplace_back("the stall of " + NameOf(stall->GetNode()), GroupOf(*stall));
    }
    return places;
  }

  /// The save's record of the offer there. Throws when there is none.
  static std::shared_ptr<PurchaserData> RecordAt(const Vec3& place) {
    const auto& records = World().Purchasers();
    const auto found =
        std::ranges::find(records, host::RoundToInt(place), &PurchaserData::Position);
    if (found == records.end()) {
      throw host::Failure(host::Format("no offer at ({}, {})", place.x, place.z));
    }
    return *found;
  }

  /// How far the offer's trigger reaches from its middle, for a player's middle.
  static float ReachOf(const Purchaser& offer) {
    return offer.GetNode().Get<host::SphereCollider>().Radius() + kPlayerRadius;
  }

  /// Whether a walk that keeps within the box, and a little beside it, could come near the offer.
  static bool MayMeet(const host::Bounds& box, const Purchaser& offer) {
    // How far a walk may go out of its way: sliding along a wall, or out along a landing.
    constexpr float kSlide = 4;
    return DistanceFrom(box, offer.GetNode().Position()) < ReachOf(offer) + kSlide;
  }

  /// One stretch of a walk: the joystick pushed along `heading()` in every frame, as a finger
  /// holds it, until `done()` or until the player has not moved for a quarter of a second.
  struct Leg {
    std::function<Vec3()> heading;
    std::function<bool()> done;
  };

  /// Walks the legs in turn, watching every frame for an offer touched. A close-up met on the way
  /// is played out, and standing still in it is not being held. True when the last leg was done.
  bool Walk(const std::string& walk, const std::vector<Leg>& legs, bool watch = true) {
    constexpr int kStill = 15;  // Frames without moving that mean being held.
    constexpr int kLongest = 60 * 20;
    errand = walk;
    watching = watch;
    std::size_t leg = 0;
    std::deque<Vec3> recent;
    bool done = false;
    Gamer walker{[&] {
      if (InCloseUp()) {
        recent.clear();
      } else {
        const Vec3 way = host::Normalized(Vector3Extensions::Flatten(legs[leg].heading()));
        PushJoystick({way.x, way.z});
      }
      Step();
      Watch();
    }};
    for (int frame = 0; frame < kLongest && !done; ++frame) {
      walker.Wait(1.0F / 60);
      recent.push_back(Here());
      if (recent.size() > kStill) recent.pop_front();
      const bool held = recent.size() == kStill && host::Distance(recent.front(), Here()) < 0.02F;
      if (!legs[leg].done() && !held) continue;
      done = legs[leg].done();
      if (++leg == legs.size()) break;
      done = false;
      recent.clear();
    }
    Release();
    worker.Wait(0.1F);
    watching = false;
    return done;
  }

  /// Along an axis of the keys, toward the point, until lined up with it on that axis.
  static Leg KeysToward(const Vec3& point, int axis, const std::function<bool()>& there) {
    const float sign = point[axis] > Here()[axis] ? 1.0F : -1.0F;
    Vec3 way(0);
    way[axis] = sign;
    return {[=] { return way; },
            [=] { return there() || (point[axis] - Here()[axis]) * sign < 0.05F; }};
  }
};

TEST_P(Offers, WorkAndWalksNeverPay) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  constexpr float kNear = 1.5F;
  std::set<std::string> hugged;  // The landings walked round.
  ForEachStage([&](const std::string& stage) {
    // From where the level puts the player, straight on by each key, until held: at a wall or a
    // prop, not out on a landing.
    if (stage.ends_with("as it starts")) {
      const Vec3 arrival = Here();
      for (const Vec3& way : kSides) {
        Player().Teleport(arrival);
        worker.Wait(0.2F);
        const std::string walk =
            host::Format("{}: from where the level puts the player, by the key toward ({}, {})",
                         stage, way.x, way.z);
        Walk(walk, {{[=] { return way; }, [] { return false; }}});
        EXPECT_FALSE(SolidsAt(Here() + way * 0.05F, kPlayerRadius + 0.02F).empty())
            << walk << " stops at (" << Here().x << ", " << Here().z << ") against nothing";
      }
    }
    // Every spot near a place of work where the player could stand, landings and all.
    for (const auto& [what, box] : Workplaces()) {
      bool told = false;  // Of the first spot only.
      ForEachSpotNear(
          box, kNear,
          [&](const Vec3& spot) {
            const auto offer = told ? nullptr : OfferTouched(spot);
            if (!offer) return;
            ADD_FAILURE() << stage << ": the offer at (" << offer->GetNode().Position().x << ", "
                          << offer->GetNode().Position().z << ") takes coins from (" << spot.x
                          << ", " << spot.z << "), near " << what;
            told = true;
          },
          Stands);
    }
    const auto offers = host::SceneRoot().FindAllInChildren<Purchaser>();
    const auto mayMeet = [&](const Vec3& from, const Vec3& to) {
      const host::Bounds box{glm::min(from, to), glm::max(from, to)};
      return std::ranges::any_of(offers, [&](const auto& offer) { return MayMeet(box, *offer); });
    };
    const auto teleport = [&](const Vec3& start) {
      Player().Teleport(start);
      worker.Wait(0.2F);
    };
    // From each field to each stall within two islands of it: toward the stall's picture, and by
    // the keys, across until lined up or held and then down, or the other way round.
    for (const auto& farm : All<Farm>()) {
      const host::Bounds field = FieldOf(*farm);
      const Vec3 middle = Vector3Extensions::Flatten(field.min + field.max) / 2.0F;
      const Vec3 half = Vector3Extensions::Flatten(field.max - field.min) / 2.0F;
      for (const auto& stall : All<Stall>()) {
        const Vec3 counter = CounterOf(*stall);
        const Vec3 apart = counter - middle;
        const float islands = 2.5F * static_cast<float>(World().IslandSize());
        if (std::max(std::abs(apart.x), std::abs(apart.z)) > islands) continue;
        const auto atStall = [&] {
          return std::ranges::any_of(TriggersAt(Here()), [&](const auto& trigger) {
            return trigger->GetNode().template Find<Stall>() == &*stall;
          });
        };
        const Leg toPicture{[&] { return UnderPictureOf(*stall) - Here(); }, atStall};
        for (const float across : {-1.0F, 0.0F, 1.0F}) {
          for (const float up : {-1.0F, 0.0F, 1.0F}) {
            const Vec3 start = middle + Vec3(across * half.x, 0, up * half.z);
            if (!Fits(start) || !mayMeet(start, counter)) continue;
            const std::string walk =
                host::Format("{}: from the field of {} at ({}, {}) to the stall of {}", stage,
                             NameOf(farm->GetNode()), start.x, start.z, NameOf(stall->GetNode()));
            teleport(start);
            Walk(walk + ", toward its picture", {toPicture});
            for (const int first : {0, 2}) {
              teleport(start);
              Walk(walk + (first == 0 ? ", across then down" : ", down then across"),
                   {KeysToward(counter, first, atStall), KeysToward(counter, 2 - first, atStall)});
            }
          }
        }
      }
    }
    // Along each row and each column of each field and off its end, either way, until held: as
    // one who works it steps off toward the wall.
    for (const auto& farm : All<Farm>()) {
      const Vec3 middle = DoorOf(*farm);
      for (const int axis : {0, 2}) {
        std::set<float> lines;
        for (const auto& soil : farm->GetNode().FindAllInChildren<Soil>()) {
          lines.insert(soil->GetNode().Position()[2 - axis]);
        }
        for (const float line : lines) {
          for (const float sign : {1.0F, -1.0F}) {
            Vec3 start = middle;
            start[2 - axis] = line;
            Vec3 way(0);
            way[axis] = sign;
            if (!Fits(start) || !mayMeet(start, start + way * 8.0F)) continue;
            teleport(start);
            Walk(host::Format("{}: along the {} of {} at {}", stage, axis == 0 ? "row" : "column",
                              NameOf(farm->GetNode()), line),
                 {{[=] { return way; }, [] { return false; }}});
          }
        }
      }
    }
    // Along every wall of the bought islands, hugging it and half a unit off it, either way:
    // pushed straight along it, and along it and into it, as with two keys held or a drag toward
    // the wall.
    const float inside = static_cast<float>(World().IslandSize()) / 2 - 0.65F;
    for (const auto& island : World().UnlockedIslands()) {
      const Vec3 middle = island->GetNode().Position();
      for (const Vec3& out : kSides) {
        const auto beyond =
            World().GetCurrentIsland(middle + out * static_cast<float>(World().IslandSize()));
        if (beyond && beyond->IsUnlocked) continue;
        const Vec3 along(out.z, 0, -out.x);
        for (const float off : {0.0F, 0.5F}) {
          for (const float way : {1.0F, -1.0F}) {
            Vec3 start = middle + out * (inside - off) - along * (way * inside);
            const Vec3 end = middle + out * (inside - off) + along * (way * inside);
            if (!mayMeet(start, end)) continue;
            // Past what stands in the corner, but not as far as the middle of the side, where a
            // landing's rails stop the walk from the other corner.
            while (!Fits(start) && glm::dot(start - middle, along * way) < -inside / 2) {
              start += along * (way * 0.1F);
            }
            if (!Fits(start)) continue;
            for (const float into : {0.0F, 11.0F, 22.5F, 33.75F, 45.0F}) {
              const float angle = into * host::kPi / 180;
              const Vec3 push = along * (way * std::cos(angle)) + out * std::sin(angle);
              teleport(start);
              Walk(host::Format("{}: along the wall of {} from ({}, {}), {} degrees into it", stage,
                                island->GetNode().Name(), start.x, start.z, into),
                   {{[=] { return push; },
                     [=] { return glm::dot(Here() - end, along * way) > -0.05F; }}});
            }
          }
        }
      }
    }
    // Round whatever stands inland of a landing, hugging it with two keys held: from spots half a
    // unit apart where the player stands against it, pushed into it and along it, either way,
    // until held. The landing's own rails are not among them: from their ends one turns toward
    // the coin. Each landing once, as it is first shown.
    for (const auto& landing : host::SceneRoot().FindAllInChildren<Landing>()) {
      const Node& at = landing->GetNode();
      if (!landing->IsShown() || !hugged.insert(NameOf(at) + "/" + at.Name()).second) continue;
      const Vec3 out = host::Normalized(Vector3Extensions::Flatten(at.ToWorld(host::kForward)) -
                                        Vector3Extensions::Flatten(at.Position()));
      const Vec3 across(out.z, 0, -out.x);
      const auto against = [&](const Vec3& spot, const Vec3& key) {
        return std::ranges::any_of(SolidsAt(spot + key * 0.06F), [&](const auto& solid) {
          return !IsWithin(solid->GetNode(), at);
        });
      };
      for (float side = -3.5F; side <= 3.5F; side += 0.5F) {
        for (float inland = 0.5F; inland <= 3.5F; inland += 0.5F) {
          const Vec3 start =
              Vector3Extensions::Flatten(at.Position()) - out * inland + across * side;
          if (!FitsAshore(start)) continue;
          for (const Vec3& key : kSides) {
            if (!against(start, key)) continue;
            for (const float way : {1.0F, -1.0F}) {
              const Vec3 push = host::Normalized(key + Vec3(key.z, 0, -key.x) * way);
              teleport(start);
              Walk(host::Format("{}: round what stands by the landing of {} from ({}, {}), toward "
                                "({}, {})",
                                stage, NameOf(at), start.x, start.z, push.x, push.z),
                   {{[=] { return push; }, [] { return false; }}});
            }
          }
        }
      }
    }
  });
}

TEST_P(Offers, EachIsBoughtByAWalkTowardItsCoin) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  // How far out over the water one walks, past the line of the walls, before a coin goes.
  constexpr float kOut = 1.5F;
  ForEachStage([&](const std::string& stage) {
    std::vector<Vec3> places;
    for (const auto& record : World().Purchasers()) places.emplace_back(record->Position());
    for (const Vec3& place : places) {
      const std::string offer = host::Format("{}: the offer at ({}, {})", stage, place.x, place.z);
      // Nowhere on the islands around, nor so near their shores, takes coins.
      for (const auto& island : World().UnlockedIslands()) {
        if (!Borders(island->GetNode().Position(), place)) continue;
        int taking = 0;
        ForEachSpotOn(
            *island, [&](const Vec3& spot) { taking += OfferTouched(spot) ? 1 : 0; },
            /*beyond=*/0.65F + kOut);
        EXPECT_EQ(taking, 0) << offer << " takes coins within " << kOut << " of the shore of "
                             << island->GetNode().Name();
      }
      // From the middle of each island that puts a landing out toward it, and a step and a half to
      // either side of it: every walk toward the coin pays it all, the first time.
      std::vector<Vec3> starts;
      for (const auto& landing : LandingsToward(place)) {
        const Island& island = *landing->GetNode().FindInParents<Island>();
        const Vec3 middle = island.GetNode().Position();
        const Vec3 side = host::Normalized(glm::cross(place - middle, host::kUp));
        starts.push_back(middle);
        // A bridge has no room to either side.
        if (island.IsBridge) continue;
        for (const float aside : {1.5F, -1.5F}) starts.push_back(middle + side * aside);
      }
      // One only: its round end is shaped for walks along it.
      EXPECT_EQ(LandingsToward(place).size(), 1) << offer << ": the landings toward it";
      for (const Vec3& start : starts) {
        const std::string walk = offer + host::Format(" from ({}, {})", start.x, start.z);
        EnterStage();
        if (!Fits(start)) {
          ADD_FAILURE() << walk << ": there is no room to stand there";
          continue;
        }
        const auto record = RecordAt(place);
        World().SetCoin(record->Price);
        Player().Teleport(start);
        worker.Wait(0.2F);
        bool seen = true;
        const auto paying = [&] {
          if (record->Price > 0 && World().Coin() == record->Price) return false;
          if (const Node* prop = Hiding({"", Here(), nullptr}); prop && seen) {
            ADD_FAILURE() << walk << ": " << prop->Name() << " in " << NameOf(*prop)
                          << " hides the buyer at (" << Here().x << ", " << Here().z << ")";
            seen = false;
          }
          return record->Price == 0;
        };
        Walk(walk, {{[&] { return place - Here(); }, paying}}, /*watch=*/false);
        // Standing there pays on until all is paid.
        EXPECT_TRUE(RunUntil([&] { return record->Price == 0; }, 5))
            << walk << " stops short at (" << Here().x << ", " << Here().z << ")";
      }
    }
  });
}

/// Where walks on a landing start, in the landing's own terms: how far out past the line of the
/// wall (inland, below 0), and how far to its right.
struct PierSpots {
  const char* what;
  float out;
  std::array<float, 3> asides;
};

constexpr PierSpots kPierSpots[] = {
    {"in front of it", -1, {-1, 0, 1}},
    {"in front of it", -2, {-1, 0, 1}},
    {"in front of it", -3, {-1, 0, 1}},
    {"in its mouth", -0.3F, {-0.35F, 0, 0.35F}},
    {"on its deck", 0.5F, {-0.35F, 0, 0.35F}},
    {"where its rails open out", 1.7F, {-0.35F, 0, 0.35F}},
};

/// Pushes held off a landing's line, in degrees to its right: sloppy ones, which never pay.
constexpr float kOffLine[] = {-90, -60, -45, -30, 30, 45, 60, 90};

/// Each landing once, as it is first shown, from spots in front of it, in its mouth and on it: a
/// push held along its line pays, and one held 30 degrees or more off it never does, however long
/// it is held. From wherever such a push leaves the player out on the landing, a push toward the
/// coin pays, and the others pay only if they head at it.
TEST_P(Offers, OnlyAWalkThatHeadsAtTheCoinPays) {
  if (!kSweeps) GTEST_SKIP() << "swept in the release build";
  std::set<std::string> seen;
  int walks = 0;
  ForEachStage([&](const std::string& stage) {
    // Read before walking: a walk may take the player away, into a close-up or off the level.
    struct Pier {
      std::string name;
      bool onBridge;
      Vec3 wall;
      Vec3 out;
    };
    std::vector<Pier> piers;
    for (const auto& landing : host::SceneRoot().FindAllInChildren<Landing>()) {
      const Node& at = landing->GetNode();
      if (!landing->IsShown() || !seen.insert(NameOf(at) + "/" + at.Name()).second) continue;
      const Vec3 wall = Vector3Extensions::Flatten(at.Position());
      piers.push_back(
          {NameOf(at), at.FindInParents<Island>()->IsBridge, wall,
           host::Normalized(Vector3Extensions::Flatten(at.ToWorld(host::kForward)) - wall)});
    }
    for (const auto& [name, onBridge, wall, out] : piers) {
      const Vec3 right(out.z, 0, -out.x);
      const auto offLine = [&](float degrees) {
        const float angle = degrees * host::kPi / 180;
        return out * std::cos(angle) + right * std::sin(angle);
      };
      const Ref<Purchaser> offer = OfferTouched(wall + out * (World().IslandSize() / 2.0F));
      ASSERT_TRUE(offer) << stage << ": no coin at the end of the landing of " << name;
      const Vec3 coin = Vector3Extensions::Flatten(offer->GetNode().Position());
      const float reach = ReachOf(*offer);
      const std::string pier = host::Format("{}: the landing of {}", stage, name);
      // The animals keep off it: the navigation mesh has nothing on it.
      for (const Vec3& on : {wall + out * 0.5F, wall + out * 2.0F, coin, coin + out * 1.5F,
                             coin + right * 1.5F, coin - right * 1.5F}) {
        EXPECT_FALSE(host::SampleNavMesh(on, 0.3F))
            << pier << ": animals walk out on it, to (" << on.x << ", " << on.z << ")";
      }

      // Whether a push from there heads at the coin: its line passes well within the coin's reach,
      // or well outside it. Neither, in between.
      const auto heads = [&](const Vec3& from, const Vec3& push) -> std::optional<bool> {
        const Vec3 off = coin - from;
        const float ahead = glm::dot(off, push);
        const float miss = ahead > 0 ? host::Length(off - push * ahead) : 1e9F;
        if (miss < reach - 0.1F) return true;
        if (miss > reach + 0.1F) return false;
        return std::nullopt;
      };
      // Walks from the spot, pushed one way, until held; true when it touched the coin.
      const auto touches = [&](const std::string& walk, const Vec3& from, const Vec3& push) {
        ++walks;
        Player().Teleport(from);
        worker.Wait(0.2F);
        // Nothing far from the landing comes back to it: the push only ever takes the player
        // farther along it.
        const auto away = [&] {
          const Vec3 off = Here() - wall;
          const float past = glm::dot(off, out);
          return std::abs(glm::dot(off, right)) > 3 || past < -3.5F || past > 7;
        };
        bool touched = false;
        Walk(walk,
             {{[=] { return push; },
               [&] { return (touched = touched || OfferTouched() == offer) || away(); }}},
             /*watch=*/false);
        // Held where it stops, for anything else than the coin.
        return touched || OfferTouched() == offer;
      };
      const auto expect = [&](const std::string& walk, const Vec3& from, const Vec3& push) {
        const auto pays = heads(from, push);
        if (!pays) return;
        const bool touched = touches(walk, from, push);
        EXPECT_EQ(touched, *pays) << walk << (*pays ? " does not pay" : " pays")
                                  << ", and stops at (" << Here().x << ", " << Here().z << ")";
      };

      std::vector<Vec3> ends;  // Where sloppy pushes leave the player out on the landing.
      // From a spot, along the line and off it; remembering where the player is left on it.
      const auto walkFrom = [&](const char* what, const Vec3& from) {
        const std::string there =
            host::Format("{}, from {} at ({}, {})", pier, what, from.x, from.z);
        if (!Fits(from)) {
          // A bridge's rails stand a unit off its middle.
          if (!onBridge) ADD_FAILURE() << there << ": there is no room to stand";
          return;
        }
        // Along its line from anywhere in front of it: its mouth turns the walk onto it.
        EXPECT_TRUE(touches(there + ", along its line", from, out))
            << there << ": a push along its line does not pay, and stops at (" << Here().x << ", "
            << Here().z << ")";
        for (const float degrees : kOffLine) {
          expect(host::Format("{}, {} degrees off its line", there, degrees), from,
                 offLine(degrees));
          const float past = glm::dot(Here() - wall, out);
          const bool onIt = host::Distance(Here(), coin) < 2.6F ||
                            (past > 0.5F && std::abs(glm::dot(Here() - wall, right)) < 1);
          if (onIt && !IsAmong(ends, Here()) && !OfferTouched()) ends.push_back(Here());
        }
      };
      for (const auto& [what, past, asides] : kPierSpots) {
        for (const float aside : asides) walkFrom(what, wall + out * past + right * aside);
      }
      for (const Vec3& end : ends) {
        const std::string there =
            host::Format("{}, from where a push left the player at ({}, {})", pier, end.x, end.z);
        const Vec3 toward = host::Normalized(coin - end);
        EXPECT_TRUE(touches(there + ", toward the coin", end, toward))
            << there << ": a push toward the coin does not pay";
        for (const float degrees : kOffLine) {
          expect(host::Format("{}, {} degrees off its line", there, degrees), end,
                 offLine(degrees));
        }
      }
      // A key held along it from a unit beside its line buys the island at the first try.
      const Vec3 beside = wall - out * 2.0F + right;
      if (Fits(beside)) {
        const auto record = RecordAt(coin);
        World().SetCoin(record->Price);
        Player().Teleport(beside);
        worker.Wait(0.2F);
        Walk(pier + ", the key along it from a unit to its right",
             {{[=] { return out; }, [&] { return record->Price == 0; }}}, /*watch=*/false);
        EXPECT_TRUE(RunUntil([&] { return record->Price == 0; }, 5))
            << pier
            << ": the key held along it from a unit to its right does not buy it, and stops "
            << "at (" << Here().x << ", " << Here().z << ")";
        EnterStage();
      }
    }
  });
  EXPECT_GT(walks, 0);
  std::cout << host::Format("{}: {} landings, {} walks\n", GetParam(), seen.size(), walks);
}

/// However the player goes about buying, no island comes on the market where no landing leads to
/// it: for each island, the ones that could be bought while every neighbour with a landing toward
/// it is still locked never come to include one that would offer it.
TEST_P(Offers, NoneComesOnTheMarketWithoutALanding) {
  Start();
  Restart(GetParam());
  Step();
  const auto islands = Islands();
  const auto landsToward = [&](const Island& from, const Island& to) {
    return std::ranges::any_of(
        from.GetNode().FindAllInChildren<Landing>(host::Search::IncludeInactive),
        [&](const auto& landing) {
          const auto toward = landing->Toward();
          return landing->GetNode().IsActiveSelf() && toward &&
                 host::Distance(*toward, to.GetNode().Position()) < 1;
        });
  };
  for (const auto& offered : islands) {
    if (offered->IsUnlocked) continue;
    const Vec3 place = offered->GetNode().Position();
    std::set<const Island*> kept{&*offered};  // Locked, to see whether the others would offer it.
    for (const auto& island : islands) {
      if (Borders(island->GetNode().Position(), place) && landsToward(*island, *offered)) {
        kept.insert(&*island);
      }
    }
    const auto bought = BuyableWithout(kept);
    const bool reachedByLanding = std::ranges::any_of(
        kept, [&](const Island* each) { return each != &*offered && bought.contains(each); });
    EXPECT_TRUE(reachedByLanding || !WouldOffer(*offered, bought))
        << GetParam() << ": " << offered->GetNode().Name()
        << " can come on the market with no landing toward it";
  }
}

INSTANTIATE_TEST_SUITE_P(, Offers, testing::ValuesIn(kLevels),
                         [](const auto& level) { return std::string(level.param); });

}  // namespace
}  // namespace test
