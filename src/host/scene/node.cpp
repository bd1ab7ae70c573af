/*
 * Keeps the tree of nodes and computes world poses on demand. Setters store local values and call
 * `Invalidate`, which marks the subtree stale; the next read goes through `World`, which refreshes
 * the ancestors first. Changes to activity, parentage or lifetime are passed to the scene, which
 * settles, introduces or dooms the objects concerned.
 */
#include "host/scene/node.h"

#include <algorithm>

#include "host/core/per_run.h"
#include "host/core/text.h"
#include "host/data/fields.h"
#include "host/scene/scene.h"
#include "host/time/scheduler.h"

namespace host {
namespace {

[[noreturn]] void FailOnPose(const Node& node) {
  throw Failure(Format("{} cannot take a pose that is not a finite number", node.Path()));
}

/// A sum is finite only if all of its terms are.
void RequireFinite(const Node& node, float sum) {
  if (!std::isfinite(sum)) FailOnPose(node);
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  Node& node = Scene::AddChild(parent != nullptr ? *parent : SceneRoot(), std::move(name));
  PerRun<Scene>().Introduce(node);
  return node;
}

void Node::SetLayer(Layer layer) {
  layer_ = layer;
  // `OnMoved` reports layer changes too, so this takes the same path as a move.
  Invalidate();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  PerRun<Scene>().Settle(*this);
}

void Node::SetParent(Node* parent) {
  Node& newParent = parent != nullptr ? *parent : SceneRoot();
  if (parent_ == nullptr) throw Failure(Format("{} is no part of the scene", Path()));
  // The walk begins at the new parent itself, so a node cannot be put under itself either.
  for (const Node* above = &newParent; above != nullptr; above = above->parent_) {
    if (above == this) throw Failure(Format("{} cannot become its own descendant", Path()));
  }

  // Taken by value before the links change. Reading it also clears `stale_`, without which the
  // `Invalidate` below would return at once.
  const WorldPose before = World();
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out first, since erasing a filled slot would destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
  Invalidate();

  SetPosition(Vec3(before.matrix[3]));
  SetRotation(before.rotation);
  // A world scale of 6 under a parent of scale 2 becomes a local 3. The old local scale is the
  // fallback where the division has no answer.
  SetLocalScale(SafeDivide(before.scale, newParent.WorldScale(), localScale_));
  if (newParent.IsDoomed()) Destroy(*this);
  // The new parent may be active where the old one was not, or the reverse.
  PerRun<Scene>().Settle(*this);
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Failure(Format("{} has no child at index {}", Path(), index));
  }
  return *children_[static_cast<std::size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Shifts the nodes in between by one place. In A B C D, moving D to index 1 gives A D B C, and
  // moving A to 2 gives B C A D.
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void Node::SetLocalPosition(const Vec3& position) {
  RequireFinite(*this, position.x + position.y + position.z);
  localPosition_ = position;
  Invalidate();
}

void Node::SetLocalRotation(const Quat& rotation) {
  // The squared length has no negative terms that could cancel, so one bad component shows in it.
  RequireFinite(*this, glm::dot(rotation, rotation));
  localRotation_ = glm::normalize(rotation);
  Invalidate();
}

void Node::SetLocalScale(const Vec3& scale) {
  RequireFinite(*this, scale.x + scale.y + scale.z);
  localScale_ = scale;
  Invalidate();
}

void Node::SetPosition(const Vec3& position) {
  const Node* parent = Parent();
  if (parent == nullptr) return SetLocalPosition(position);
  SetLocalPosition(parent->ToLocal(position, localPosition_));
}

void Node::SetRotation(const Quat& rotation) {
  const Node* parent = Parent();
  SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::ClearChanged() {
  // Refreshes first, because `Invalidate` skips a stale node: with `stale_` still set, the next
  // move would leave `changed_` false.
  World();
  changed_ = false;
}

void Node::Describe(Fields& fields) { fields.Method("SetActive", &Node::SetActive); }

std::string Node::Path() const {
  return Parent() != nullptr ? parent_->Path() + "/" + name_ : name_;
}

void Node::RefreshWorld() const {
  world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
  if (const Node* parent = Parent()) {
    // This refreshes stale ancestors too, so a node with a current pose never sits below a stale
    // one.
    const WorldPose& above = parent->World();
    world_ = {above.matrix * world_.matrix, above.rotation * localRotation_,
              above.scale * localScale_};
  }
  stale_ = false;
}

void Node::Invalidate() {
  // Everything below a stale node is stale already, so repeated moves stop here and cost little
  // until a pose is read.
  if (stale_) return;
  stale_ = true;
  changed_ = true;
  if (watched_) Scene::SendMoved(*this);
  for (const auto& child : children_) child->Invalidate();
}

// Works from the top level down, undoing position, rotation and scale at each node. With position
// (1, 0, 0), scale 2 and no rotation or parent, the world point (5, 0, 0) becomes (2, 0, 0). The
// fallback stands in on axes that cannot be divided.
Vec3 Node::ToLocal(const Vec3& worldPoint, const Vec3& fallback) const {
  const Node* parent = Parent();
  const Vec3 inParent =
      parent != nullptr ? parent->ToLocal(worldPoint, localPosition_) : worldPoint;
  const Vec3 unscaled = glm::conjugate(localRotation_) * (inParent - localPosition_);
  const Vec3 local = SafeDivide(unscaled, localScale_, fallback);
  return WorldScale() == kZero ? fallback : local;
}

Component& Node::AddComponent(ComponentFactory factory) {
  Component& component = Scene::AddComponent(*this, factory);
  PerRun<Scene>().Introduce(component);
  return component;
}

void Node::FailOnMissing(const std::type_info& type) const {
  throw Failure(Format("{} has no {}", Path(), ShortTypeName(type)));
}

void Destroy(Node& node) { PerRun<Scene>().Doom(node); }
void Destroy(Component& component) { PerRun<Scene>().Doom(component); }

void Destroy(Node& node, float afterSeconds) {
  // The cast holds because the call is scheduled on a `Node`.
  PerRun<Scheduler>().CallLater(node, afterSeconds, [](Object& target, void* const* /*none*/) {
    Destroy(static_cast<Node&>(target));
  });
}

void KeepAcrossScenes(Node& node) {
  // A node already at the top level is left alone, as `SetParent` would move it to the last place.
  if (node.Parent() != nullptr) node.SetParent(nullptr);
  Scene::MarkKept(node);
}

Node& SceneRoot() { return PerRun<Scene>().Root(); }

}  // namespace host
