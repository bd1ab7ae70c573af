#pragma once

#include "host/physics/characters.h"
#include "support/host_test.h"

namespace test {

/// An empty scene, and the pieces of a small level.
class YardTest : public HostTest {
 protected:
  YardTest() { StartWith(); }

  static host::Node& AddNode(const std::string& name, const host::Vec3& position) {
    host::Node& node = host::Node::Create(name);
    node.SetPosition(position);
    return node;
  }

  static host::BoxCollider& AddBox(const std::string& name, const host::Vec3& centre,
                                   const host::Vec3& size) {
    auto& box = AddNode(name, centre).Add<host::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  /// 8 by 8, with its top at height 0.
  static host::BoxCollider& AddFloor(float x, float z = 0) {
    return AddBox("Floor", {x, -0.5F, z}, {8, 1, 8});
  }

  /// Half a unit in radius, with its feet at the node.
  template <class Capsule = host::CharacterController>
  static Capsule& AddFigure(const std::string& name, const host::Vec3& position) {
    auto& capsule = AddNode(name, position).Add<Capsule>();
    capsule.SetCenter(host::kUp);
    return capsule;
  }
};

}  // namespace test
