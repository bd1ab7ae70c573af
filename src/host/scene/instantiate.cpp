/*
 * Copies a template tree into the scene in two passes. The first creates the nodes and components
 * and pairs originals with copies by handle slot; the second copies the fields, using those pairs
 * to redirect references. The pairing is shared per-run state and must be emptied before
 * `Introduce`, where handlers may instantiate again.
 */
#include <vector>

#include "host/core/per_run.h"
#include "host/data/fields.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace host {
namespace {

/// The copy under way. No handler runs while it is, so there is never more than one.
struct Copying {
  void Pair(const Object& original, Object& copy) {
    const std::size_t slot = original.GetHandle().slot;
    // Slots index the table directly: slot 7 in a table of 3 grows it to 8, with the new entries
    // null.
    if (slot >= copyBySlot.size()) copyBySlot.resize(slot + 1);
    copyBySlot[slot] = &copy;
    originals.push_back(const_cast<Object*>(&original));
  }

  void Forget() {
    // Resets just the slots that were used, so the cost follows the size of the template and not
    // of the table.
    for (const Object* original : originals) copyBySlot[original->GetHandle().slot] = nullptr;
    originals.clear();
  }

  std::vector<Object*> originals;
  std::vector<Object*> copyBySlot;
};

}  // namespace

Object* detail::CopyOf(Object* original) {
  if (original == nullptr) return nullptr;
  const auto& copies = PerRun<Copying>().copyBySlot;
  const std::size_t slot = original->GetHandle().slot;
  // A reference to something outside the template has no copy and stays as it is.
  return slot < copies.size() && copies[slot] != nullptr ? copies[slot] : original;
}

Node& Scene::CopyTree(const Node& original, Node& parent) {
  auto& copying = PerRun<Copying>();
  Node& copy = AddChild(parent, original.name_);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  copying.Pair(original, copy);

  copy.components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    // The stored factory makes the same concrete type without this code knowing it.
    Component& twin = AddComponent(copy, component->factory_);
    twin.enabled_ = component->enabled_;
    copying.Pair(*component, twin);
  }
  copy.children_.reserve(original.children_.size());
  for (const auto& child : original.children_) CopyTree(*child, copy);
  return copy;
}

Object& detail::Instantiate(Object& original, Node* parent, const WorldPlacement* placement) {
  auto& scene = PerRun<Scene>();
  auto& copying = PerRun<Copying>();
  const auto* component = dynamic_cast<Component*>(&original);
  const Node& top = component != nullptr ? component->GetNode() : static_cast<Node&>(original);
  if (top.IsActive()) throw Failure(top.Path() + " is in the scene, so it is no template");

  // All objects first, so that every reference inside the template finds its copy.
  Node& node = Scene::CopyTree(top, parent != nullptr ? *parent : scene.Root());
  for (Object* each : copying.originals) CopyFields(each, CopyOf(each), kDescriber<Object>);
  // Must be looked up before `Forget`, or it would yield the original.
  Object& copy = *CopyOf(&original);
  copying.Forget();

  if (placement != nullptr) {
    Guard(&node, [&] {
      node.SetPosition(placement->position);
      node.SetRotation(placement->rotation);
    });
  }
  // Comes last, so that handlers find the fields and the placement already set.
  scene.Introduce(node);
  return copy;
}

}  // namespace host
