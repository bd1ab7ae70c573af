#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Items {

class ItemDefinition;

/// One thing that can be carried, traded and sold. Whoever holds it last releases it.
class Item final : public host::Component {
 public:
  host::Ref<ItemDefinition> Definition() const { return _definition; }

  /// Back at its first scale, and with its tweens killed.
  void ReleaseToPool();

  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override { _defaultLocalScale = GetNode().LocalScale(); }

  host::Ref<ItemDefinition> _definition;
  host::Vec3 _defaultLocalScale{1};
};

}  // namespace Tindermark::LumoraEngine::Items
