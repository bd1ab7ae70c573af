/*
 * Owns one tree of nodes and carries their components from construction to destruction. Nodes and
 * components are attached dormant; `Introduce` or `Adopt` then sends `OnBuilt` and hands over to
 * `Settle`, which compares flags with what was already sent and calls what is due. A component
 * that goes live waits for `RunStarts`, which enters it in the pass lists that the `Run` methods
 * step. `Doom` only marks and lists, and `DestroyDoomed` later sends the last handlers and frees
 * the memory. The lists hold plain pointers, so they must be purged before anything is freed.
 */
#include "host/scene/scene.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/core/prefetch.h"
#include "host/time/scheduler.h"

namespace host {
namespace {

/// Destruction handlers may make new nodes, which go in a further round. This ends a chain of
/// them that would never end by itself.
constexpr int kMaxClearingRounds = 16;

}  // namespace

// The root has no parent to take its flag from, so it is set here; with it false, `RefreshActive`
// would make the whole tree inactive.
Scene::Scene() : root_(MakeRoot()) { root_->active_ = true; }

std::unique_ptr<Node> Scene::MakeNode(std::string name) {
  std::unique_ptr<Node> node(new Node());
  node->name_ = std::move(name);
  return node;
}

std::unique_ptr<Node> Scene::MakeRoot() {
  auto root = MakeNode("");
  root->isRoot_ = true;
  return root;
}

Node& Scene::AddChild(Node& parent, std::string name) {
  Node& child = *parent.children_.emplace_back(MakeNode(std::move(name)));
  child.parent_ = &parent;
  return child;
}

Component& Scene::AddComponent(Node& node, ComponentFactory factory) {
  Component& component = *node.components_.emplace_back(factory());
  component.node_ = &node;
  component.factory_ = factory;
  return component;
}

Component* Scene::FindMadeBy(const Node& node, ComponentFactory factory) {
  for (const auto& component : node.components_) {
    if (component->factory_ == factory) return component.get();
  }
  return nullptr;
}

// The snapshot is a slice on top of `walk_`. If an outer walk holds entries 0 to 4 and a handler
// starts another walk, that one uses entries from 5 on and shrinks back to 5. Access is by index
// because a nested walk may reallocate the vector. Components added during the visits are not
// visited. An exception leaving `visit` would skip the final `resize`, so handlers are run inside
// `Guard`.
template <class Visit>
void Scene::ForEachComponent(Node& node, Visit visit) {
  const std::size_t first = walk_.size();
  node.ForEachInTree(Search::IncludeInactive, [&](Node& each) {
    for (const auto& component : each.components_) walk_.push_back(component.get());
  });
  for (std::size_t i = first, end = walk_.size(); i < end; ++i) visit(*walk_[i]);
  walk_.resize(first);
}

void Scene::Build(Node& node) {
  ForEachComponent(node, [](Component& each) { Guard(&each, [&] { each.OnBuilt(); }); });
}

// The node must already have a parent. Under a doomed parent it is doomed before it is settled:
// `closing_` then makes `Settle` send neither `OnCreate` nor `OnEnable`.
void Scene::Introduce(Node& node) {
  Build(node);
  if (node.parent_->IsDoomed()) Doom(node);
  Settle(node);
}

void Scene::Introduce(Component& component) {
  Guard(&component, [&] { component.OnBuilt(); });
  if (component.node_->IsDoomed()) Doom(component);
  Settle(component);
}

void Scene::Adopt(std::unique_ptr<Node> dormantRoot) {
  // Kept nodes go behind the newcomers, whose sibling indices are then those of their file.
  std::vector<Node*> newcomers;
  auto& topLevel = root_->children_;
  for (auto& node : dormantRoot->children_) {
    node->parent_ = root_.get();
    newcomers.push_back(node.get());
    // With a kept node K and newcomers A and B, the list goes from K to A K to A B K.
    topLevel.insert(topLevel.begin() + (std::ssize(newcomers) - 1), std::move(node));
  }
  // Each step covers all newcomers before the next begins, so the first `OnCreate` already finds
  // every newcomer built and its active flag set.
  for (Node* node : newcomers) Build(*node);
  for (Node* node : newcomers) RefreshActive(*node);
  for (Node* node : newcomers) {
    // The components are settled directly: `Settle(Node&)` would find the active flags already
    // correct and return without a handler.
    ForEachComponent(*node, [&](Component& each) { Settle(each); });
  }
}

// A node is active only if its own flag and its parent's result are both true, so this depends on
// parents being visited before their children.
void Scene::RefreshActive(Node& node) {
  node.ForEachInTree(Search::IncludeInactive, [](Node& each) {
    each.active_ = each.activeSelf_ && each.parent_ != nullptr && each.parent_->active_;
  });
}

// Does nothing for a parentless node or when the stored flag already matches. Switching on a child
// of an inactive parent, for example, leaves `active_` false and sends nothing. Otherwise the
// whole subtree gets its new flags before the first handler runs.
void Scene::Settle(Node& node) {
  if (node.parent_ == nullptr || node.active_ == (node.activeSelf_ && node.parent_->active_)) {
    return;
  }
  RefreshActive(node);
  ForEachComponent(node, [&](Component& each) { Settle(each); });
}

// Safe to repeat, as each step is recorded in a flag before its handler runs; a handler that
// causes a nested call does not get itself called again. A closing component is left alone, since
// its remaining handlers come from `Clear` and `DestroyDoomed`.
void Scene::Settle(Component& component) {
  const Node& node = *component.node_;
  if (component.closing_) return;
  // `Disable` returns early for a component that is not live, so its routines are stopped here.
  if (!node.active_) component.StopAllRoutines();
  // `OnCreate` depends on the node alone: a disabled component on an active node gets it too.
  if (node.active_ && !std::exchange(component.created_, true)) {
    Guard(&component, [&] { component.OnCreate(); });
    if (component.closing_) return;
  }

  // The flags are read after `OnCreate`, which may have changed them.
  if (!node.active_ || !component.enabled_) return Disable(component);
  if (std::exchange(component.live_, true)) return;
  // A component enabled, disabled and enabled again before `RunStarts` is queued once. It is
  // queued ahead of `OnEnable`, so a failure there does not cost it its start.
  if (!component.started_ && !std::exchange(component.awaitingStart_, true)) {
    awaitingStart_.push_back(&component);
  }
  Guard(&component, [&] { component.OnEnable(); });
}

void Scene::Disable(Component& component) {
  if (!std::exchange(component.live_, false)) return;
  component.StopAllRoutines();
  Guard(&component, [&] { component.OnDisable(); });
}

// Marks the whole subtree but lists only its top. A descendant doomed earlier stays listed too,
// and `Free` passes over it because its parent is doomed.
void Scene::Doom(Node& node) {
  if (node.doomed_) return;
  if (node.parent_ == nullptr) throw Failure(node.Path() + " is no part of the scene");
  doomedNodes_.push_back(&node);
  node.ForEachInTree(Search::IncludeInactive, [&](Node& each) {
    each.doomed_ = true;
    for (const auto& component : each.components_) Doom(*component);
  });
}

// `live_` is left as it is, so that `DestroyDoomed` can still send the `OnDisable` that is due.
void Scene::Doom(Component& component) {
  if (std::exchange(component.doomed_, true)) return;
  component.closing_ = true;
  component.StopAllRoutines();
  doomedComponents_.push_back(&component);
}

// Must not run inside a pass or a component walk, as both hold plain pointers that this frees.
// Works in batches: with three components listed, entries 0 to 2 are all disabled, then destroyed;
// a fourth doomed by one of those handlers forms the next batch. `OnDestroy` goes only to
// components that had reached `OnCreate`.
void Scene::DestroyDoomed() {
  if (doomedNodes_.empty() && doomedComponents_.empty()) return;
  for (std::size_t first = 0; first < doomedComponents_.size();) {
    const std::size_t end = doomedComponents_.size();
    for (std::size_t i = first; i < end; ++i) Disable(*doomedComponents_[i]);
    for (; first < end; ++first) {
      Component& component = *doomedComponents_[first];
      if (component.created_) Guard(&component, [&] { component.OnDestroy(); });
    }
  }

  // A routine's locals may look at their component as they go, so the routines go first.
  PerRun<Scheduler>().DropEndedRoutines();
  for (Components* list : {&awaitingStart_, &physicsPass_, &updatePass_, &afterUpdatePass_}) {
    std::erase_if(*list, [](const Component* component) { return component->doomed_; });
  }
  Free(doomedNodes_, doomedComponents_);
  doomedNodes_.clear();
  doomedComponents_.clear();
}

// All parents and owners are looked up before the first erase, while the pointers are still good.
// Sorting and removing duplicates means each owner's lists are swept once, however many of its
// children go.
void Scene::Free(const std::vector<Node*>& nodes, const Components& components) {
  // Only owners that stay need their lists mended; the rest goes with its tree.
  std::vector<Node*> owners;
  for (const Component* component : components) {
    if (!component->node_->doomed_) owners.push_back(component->node_);
  }
  for (const Node* node : nodes) {
    if (!node->parent_->doomed_) owners.push_back(node->parent_);
  }
  std::ranges::sort(owners);
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());

  const auto isDoomed = [](const auto& object) { return object->IsDoomed(); };
  for (Node* owner : owners) {
    std::erase_if(owner->components_, isDoomed);
    std::erase_if(owner->children_, isDoomed);
  }
}

void Scene::Clear(bool includingKept) {
  for (int round = 0; round < kMaxClearingRounds; ++round) {
    std::vector<Node*> leaving;
    for (const auto& node : root_->children_) {
      if (includingKept || !node->kept_) leaving.push_back(node.get());
    }
    if (leaving.empty()) return;

    // Nothing is marked yet, so listeners still hear what is raised from `OnDisable`.
    for (Node* node : leaving) {
      ForEachComponent(*node, [](Component& each) {
        // Set before `Disable`, so that a `Settle` caused by the handler cannot enable the
        // component again.
        each.closing_ = true;
        Disable(each);
      });
    }
    for (Node* node : leaving) Doom(*node);
    DestroyDoomed();
  }
  LogError("the scene cannot be emptied: its destruction handlers keep making new nodes");
}

void Scene::RunStarts() {
  // By index: a start may bring more components to life, and they start in this run too.
  for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component& component = *awaitingStart_[i];
    // Cleared even when the start is skipped, so a component disabled while waiting can queue
    // again when it is next enabled.
    component.awaitingStart_ = false;
    if (!component.live_ || component.doomed_) continue;
    component.started_ = true;
    // Joining happens before `OnStart`, so a failing start still leaves the component in the
    // passes. `started_` keeps it from being queued and added a second time; while disabled it
    // stays listed and is skipped.
    for (Components* pass : {&physicsPass_, &updatePass_, &afterUpdatePass_}) {
      pass->push_back(&component);
    }
    Guard(&component, [&] { component.OnStart(); });
  }
  awaitingStart_.clear();
}

// Entries are removed only after the loop, which keeps the indices valid. The bit is read after
// the handler, so one set during the call counts at once, and the list is swept only if some
// component had it.
template <void (Component::*Handler)()>
void Scene::RunPass(Components& pass, std::uint8_t passBit) {
  std::uint8_t unused = 0;
  for (std::size_t i = 0, count = pass.size(); i < count; ++i) {
    if (i + kLookAhead < count) Prefetch(pass[i + kLookAhead]);
    Component* component = pass[i];
    if (!component->live_ || component->doomed_) continue;
    Guard(component, [&] { (component->*Handler)(); });
    unused |= component->unusedPasses_ & passBit;
  }
  if (unused == 0) return;
  std::erase_if(pass, [&](const Component* each) { return (each->unusedPasses_ & passBit) != 0; });
}

void Scene::RunPhysicsStep() {
  RunPass<&Component::OnPhysicsStep>(physicsPass_, Component::kPhysicsPass);
}

void Scene::RunUpdate() { RunPass<&Component::OnUpdate>(updatePass_, Component::kUpdatePass); }

void Scene::RunAfterUpdate() {
  RunPass<&Component::OnAfterUpdate>(afterUpdatePass_, Component::kAfterUpdatePass);
}

// Inactive and disabled components are told as well, provided they were created. The test is made
// at each visit, so one doomed by an earlier handler is skipped.
void Scene::SendPause(bool paused) {
  ForEachComponent(*root_, [&](Component& each) {
    if (each.created_ && !each.doomed_) Guard(&each, [&] { each.OnPause(paused); });
  });
}

void Scene::SendQuit() {
  ForEachComponent(*root_, [](Component& each) {
    if (each.created_ && !each.doomed_) Guard(&each, [&] { each.OnQuit(); });
  });
}

void Scene::SendEntered(Node& node, Node& other) {
  node.ForEachLive([&](Component& each) { each.OnEntered(other); });
}
void Scene::SendExited(Node& node, Node& other) {
  node.ForEachLive([&](Component& each) { each.OnExited(other); });
}

// Walks the node's own list, not a snapshot, so `OnMoved` must not add components to this node. A
// failure goes to the caller.
void Scene::SendMoved(Node& node) {
  for (const auto& component : node.components_) component->OnMoved();
}

void Scene::CheckData(Node& dormant) {
  // The nodes are outside the live tree; the run's scene only lends its `walk_` stack.
  PerRun<Scene>().ForEachComponent(
      dormant, [](Component& each) { Guard(&each, [&] { each.OnDataCheck(); }); });
}

}  // namespace host
