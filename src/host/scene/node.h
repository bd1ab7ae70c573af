#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/log.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "host/scene/component.h"
#include "host/scene/layer.h"

namespace host {

enum class Search { ActiveOnly, IncludeInactive };

/// An object of the scene and its transform. It owns its components and its children.
class Node final : public Object {
 public:
  /// A new, empty, active node at its parent's origin.
  static Node& Create(std::string name, Node* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  /// Switched on, as are all of its parents.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);

  // Hierarchy.

  /// Null at the top level of a scene or a template.
  Node* Parent() const { return parent_ != nullptr && !parent_->isRoot_ ? parent_ : nullptr; }

  /// The node becomes the last child; with null, the last at the top level. It keeps its pose in
  /// the world.
  void SetParent(Node* parent);

  int ChildCount() const { return static_cast<int>(children_.size()); }

  /// Throws when there is no such child.
  Node& Child(int index) const;

  /// A copy of the list, which stays valid whatever happens to the children.
  std::vector<Ref<Node>> Children() const;

  /// The first direct child of that name, or null.
  Node* FindChild(std::string_view name) const;

  int SiblingIndex() const;

  /// An index beyond the siblings means the last place.
  void SetSiblingIndex(int index);

  /// Calls `visit` for this node and those below it, parents first. It must leave them in place.
  template <class Visit>
  void ForEachInTree(Search search, Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) {
      if (child->activeSelf_ || search == Search::IncludeInactive) {
        child->ForEachInTree(search, visit);
      }
    }
  }

  // Pose. A value that is not finite is refused with a failure.

  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return World().rotation; }

  /// The product of the local scales up the hierarchy; exact unless a rotation lies between them.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }

  /// Along an axis that a parent scales to zero, the local position stays as it is.
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(const Vec3& worldPoint) const { return ToLocal(worldPoint, kZero); }

  /// Whether the world pose has changed since `ClearChanged`.
  bool HasChanged() const { return changed_; }
  void ClearChanged();

  // Components. `T` may be an interface. `Find` gives null where `Get` throws.

  /// On an active node, the component has had `OnCreate` and `OnEnable` when this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }

  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (component == nullptr) FailOnMissing(typeid(T));
    return *component;
  }

  /// The first on this node or below it, parents first.
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) {
    T* first = nullptr;
    ForEachInTree(search, [&](Node& node) {
      if (first == nullptr) first = node.Find<T>();
    });
    return first;
  }

  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    ForEachInTree(search, [&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) all.emplace_back(match);
      }
    });
    return all;
  }

  /// The first on this node or on the nearest parent that has one.
  template <class T>
  T* FindInParents() const {
    T* own = Find<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->FindInParents<T>();
  }

  /// Calls `visit` for each live `T` on this node, each call an operation of its own. A component
  /// that one of them adds is left out.
  template <class T = Component, class Visit>
  void ForEachLive(Visit visit) const {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      Component& component = *components_[i];
      T* match =
          component.IsLive() && !component.IsDoomed() ? dynamic_cast<T*>(&component) : nullptr;
      if (match != nullptr) Guard(&component, [&] { visit(*match); });
    }
  }

  /// Valid until a component is added.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  void Describe(Fields& fields) override;

  /// The names from the top level down to this node, joined by "/".
  std::string Path() const override;

 private:
  friend class Component;
  friend class Scene;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };

  Node() = default;

  const WorldPose& World() const {
    if (stale_) RefreshWorld();
    return world_;
  }

  void RefreshWorld() const;
  void Invalidate();
  Vec3 ToLocal(const Vec3& worldPoint, const Vec3& fallback) const;
  Component& AddComponent(ComponentFactory factory);
  [[noreturn]] void FailOnMissing(const std::type_info& type) const;

  // What a move touches comes first, to share a cache line.
  mutable bool stale_ = true;  ///< If set, it is set on every node below too.
  bool changed_ = true;
  bool watched_ = false;
  bool activeSelf_ = true;
  bool active_ = false;
  bool isRoot_ = false;  ///< The unseen parent of a scene's top level.
  bool kept_ = false;
  Vec3 localPosition_{0};
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  Layer layer_ = 0;
  mutable WorldPose world_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

/// Marks a node, with all that is on it and below it, or one component. A marked object gets no
/// further handler or routine step until it is disabled and destroyed, before the frame is drawn.
void Destroy(Node& node);
void Destroy(Component& component);
void Destroy(Node& node, float afterSeconds);

/// The node moves to the top level and stays through scene changes.
void KeepAcrossScenes(Node& node);

/// The parent of the scene's top-level nodes, for searching the whole scene.
Node& SceneRoot();

/// The first `T` on an active node of the scene, or null.
template <class T>
T* FindInScene() {
  return SceneRoot().FindInChildren<T>();
}

namespace detail {

struct WorldPlacement {
  Vec3 position;
  Quat rotation;
};

Object& Instantiate(Object& original, Node* parent, const WorldPlacement* placement);

}  // namespace detail

/// A live copy of a template, with the template's local pose. It has had `OnCreate` and `OnEnable`
/// when this returns; `OnStart` comes later, so the caller can finish setting it up.
template <class T>
T& Instantiate(const Template<T>& original, Node* parent = nullptr) {
  return static_cast<T&>(detail::Instantiate(*original, parent, nullptr));
}

/// The same, at a world position and rotation.
template <class T>
T& Instantiate(const Template<T>& original, const Vec3& position, const Quat& rotation,
               Node* parent = nullptr) {
  const detail::WorldPlacement placement{position, rotation};
  return static_cast<T&>(detail::Instantiate(*original, parent, &placement));
}

}  // namespace host
