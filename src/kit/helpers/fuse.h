#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Helpers {

/// Guards work that repeats, so that a fault in the data is logged once and not in every frame.
class Fuse {
 public:
  /// After the first failure, which is logged under `owner`'s name, it runs nothing any more.
  template <class Operation>
  void Run(const host::Object& owner, Operation operation) {
    if (!_blown && !host::Guard(&owner, operation)) _blown = true;
  }

 private:
  bool _blown = false;
};

}  // namespace Tindermark::LumoraEngine::Helpers
