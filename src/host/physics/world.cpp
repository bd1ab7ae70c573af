/*
 * Keeps a bounding-volume tree of the colliders and finds those near some bounds. Work is put off:
 * a change only marks a proxy stale, and the next refresh, which every search starts with, works
 * out its shape, character and leaf. A refreshed proxy also joins the changed list, which lasts
 * until ClearChanged. The tree and both lists hold raw pointers, so Forget has to run before a
 * proxy is destroyed.
 */
#include "host/physics/world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "host/core/log.h"
#include "host/physics/bullet_math.h"

namespace host::physics {
namespace {

/// A moving collider is sorted in anew only after it has come this far.
constexpr float kLeafMargin = 0.25F;

/// Colliders arrive in rows, which skews the tree. It is balanced after a batch of this many.
constexpr int kLargeBatch = 128;

/// Below this, a scale counts as zero.
constexpr float kLeastScale = 1e-4F;

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

// A collapsed scale or bounds that are not finite would spoil the tree, so such a collider stays
// out of it and is not found.
bool HasExtent(const Node& node, const Shape& shape) {
  const Bounds bounds = shape.GetBounds();
  return Length(node.WorldScale()) > kLeastScale && std::isfinite(Distance(bounds.min, bounds.max));
}

struct Collector final : btDbvt::ICollide {
  Collector(std::vector<const Proxy*>& list, bool isForNavigation)
      : found(list), forNavigation(isForNavigation) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const Proxy*>(leaf->data);
    if (forNavigation ? proxy->IsSeenByNavigation() : proxy->IsPresent()) found.push_back(proxy);
  }

  std::vector<const Proxy*>& found;
  bool forNavigation;
};

}  // namespace

struct World::Tree {
  void Place(Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy.shape.GetBounds());
    if (proxy.leaf == nullptr) {
      proxy.leaf = volumes.insert(volume, &proxy);
    } else {
      // Does nothing while the new volume still fits in the leaf's. After a leaf is widened by
      // 0.25, two moves of 0.1 stay inside it and a third sorts it in anew.
      volumes.update(proxy.leaf, volume, kLeafMargin);
    }
  }

  void Remove(Proxy& proxy) {
    if (proxy.leaf != nullptr) volumes.remove(std::exchange(proxy.leaf, nullptr));
  }

  btDbvt volumes;
  btNodeStack stack;
};

World::World() : tree_(std::make_unique<Tree>()) {}
World::~World() = default;

std::unique_ptr<Proxy> World::MakeProxy(Collider& collider) {
  const bool isMesh = dynamic_cast<MeshCollider*>(&collider) != nullptr;
  auto proxy = std::make_unique<Proxy>(Proxy{collider, nextSerial_++, isMesh});
  MarkStale(*proxy);
  return proxy;
}

void World::Forget(Proxy& proxy) {
  tree_->Remove(proxy);
  if (proxy.isStale) std::erase(stale_, &proxy);
  if (proxy.hasChanged) std::erase(changed_, &proxy);
}

void World::MarkStale(Proxy& proxy) {
  // The flag keeps a proxy from being listed twice, so ten changes before a refresh cost one.
  if (!std::exchange(proxy.isStale, true)) stale_.push_back(&proxy);
}

void World::AddCharacter(Component& mover) {
  std::erase_if(characters_, [](const Character& each) { return !each.mover; });
  Node& node = mover.GetNode();
  characters_.push_back({&node, mover});
  for (const auto& collider : node.FindAllInChildren<Collider>(Search::IncludeInactive)) {
    collider->OnMoved();
  }
}

const Node* World::CharacterAt(const Node* node) const {
  for (; node != nullptr; node = node->Parent()) {
    for (const Character& character : characters_) {
      // A mover that is gone keeps its entry until the next AddCharacter, so it has to be passed
      // over here.
      if (character.node == node && character.mover) return node;
    }
  }
  return nullptr;
}

void World::Refresh() {
  const int leavesBefore = tree_->volumes.m_leaves;
  for (Proxy* proxy : stale_) Refresh(*proxy);
  stale_.clear();
  // Only the net gain counts: going from 200 leaves to 328 rebuilds the tree, to 327 does not.
  if (tree_->volumes.m_leaves - leavesBefore >= kLargeBatch) {
    tree_->volumes.optimizeTopDown(/*bu_treshold=*/8);
  }
}

void World::Refresh(Proxy& proxy) {
  proxy.isStale = false;
  if (!std::exchange(proxy.hasChanged, true)) changed_.push_back(&proxy);
  // Comes after the proxy is noted as changed, so that the contacts of a collider that was
  // switched off still end.
  if (!proxy.IsSwitchedOn()) return tree_->Remove(proxy);

  const Node& node = proxy.collider.GetNode();
  proxy.shape = proxy.collider.WorldShape();
  proxy.character = CharacterAt(&node);
  HasExtent(node, proxy.shape) ? tree_->Place(proxy) : tree_->Remove(proxy);
}

const Proxy& World::ProxyOf(const Collider& collider) {
  if (!collider.proxy_) throw Failure(collider.Path() + " is no part of the scene");
  Refresh();
  return *collider.proxy_;
}

std::span<const Proxy* const> World::Find(const Bounds& bounds, bool forNavigation) {
  Refresh();
  // The list is reused, so the returned span holds only until the next search.
  near_.clear();
  Collector collector(near_, forNavigation);
  tree_->volumes.collideTVNoStackAlloc(tree_->volumes.m_root, VolumeOf(bounds), tree_->stack,
                                       collector);
  // The tree's own order depends on how it was built up; serials do not.
  std::ranges::sort(near_, {}, &Proxy::serial);
  return near_;
}

void World::ClearChanged() {
  for (Proxy* proxy : changed_) proxy->hasChanged = false;
  changed_.clear();
}

}  // namespace host::physics
