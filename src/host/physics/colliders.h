#pragma once

#include <memory>

#include "host/math/math.h"
#include "host/scene/component.h"

namespace host {

class Mesh;

namespace physics {
class World;
struct Proxy;
struct Shape;
}  // namespace physics

/// A volume that follows its node's pose, scale and layer. It is solid, or a trigger.
///
/// A trigger and a solid collider make a contact if at least one of them is on a character (a node
/// with a `CharacterController`, a `Body` or a `NavAgent`) or below one, and not both on the same.
/// The components of both nodes get `OnEntered` in the next physics step, and `OnExited` however
/// the contact ends. Neither ever comes in the middle of another handler.
///
/// A solid collider that `isNavigationOnly` is met by the navigation mesh's build alone: characters
/// walk through it, and no contact or query ever finds it. The build takes it as an obstacle and
/// never as ground, so it carves out the floor that it lies on wherever its top rises above that
/// floor. One on a character, or a trigger, is met by nothing.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Describe(Fields& fields) override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }

  bool IsNavigationOnly() const { return isNavigationOnly_; }

  /// In the node's space, as are all sizes.
  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center) { Change(center_, center); }

 protected:
  template <class T>
  void Change(T& field, const T& value) {
    field = value;
    OnMoved();
  }

  physics::Shape BoxShape(const Vec3& offset, const Vec3& size) const;

  /// Stays round under an uneven scale, by taking the largest factor.
  physics::Shape RoundShape(float radius, float height) const;

  void OnBuilt() override;

 private:
  friend class physics::World;

  virtual physics::Shape WorldShape() const = 0;

  void OnEnable() override { OnMoved(); }
  void OnMoved() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool isTrigger_ = false;
  bool isNavigationOnly_ = false;
  Vec3 center_{0};
  std::unique_ptr<physics::Proxy> proxy_;  ///< Null in a template.
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  const Vec3& Size() const { return size_; }
  void SetSize(const Vec3& size) { Change(size_, size); }

 private:
  physics::Shape WorldShape() const override;

  Vec3 size_{1};
};

class SphereCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  float Radius() const { return radius_; }

 private:
  physics::Shape WorldShape() const override;

  float radius_ = 0.5F;
};

/// Lies along its node's y axis.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  physics::Shape WorldShape() const override;

  float radius_ = 0.5F;
  float height_ = 2;  ///< From tip to tip.
};

/// Only rays meet it.
class MeshCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  const Ref<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(const Ref<Mesh>& mesh) { Change(mesh_, mesh); }

 private:
  physics::Shape WorldShape() const override;

  Ref<Mesh> mesh_;
};

}  // namespace host
