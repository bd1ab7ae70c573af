#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "host/host.h"

namespace Tindermark::LumoraEngine::Pools {

/// Tells a pool that the scene with its idle objects is gone.
class PoolInformer final : public host::Component {
 public:
  host::Event<> Destroyed;

 private:
  void OnDestroy() override { Destroyed.Raise(); }
};

/// Lends copies of a template and takes them back. What is lent out is not tracked.
template <class T>
class ObjectPool : public host::Asset {
 public:
  /// The object that has been idle longest, where it was left; or else a new copy.
  T& Get() {
    if (!_poolInformer) WatchScene();
    while (!_pooledObjectQueue.empty()) {
      const host::Ref<T> idle = _pooledObjectQueue.front();
      _pooledObjectQueue.pop_front();
      if (IsGone(idle)) continue;
      idle->GetNode().SetActive(true);
      return *idle;
    }
    return host::Instantiate(Behaviour);
  }

  void Release(T& t) {
    if (t.IsDoomed()) return;
    host::Node& node = t.GetNode();
    // An active object cannot be idle, which spares the usual release a search.
    if (!node.IsActiveSelf() && std::ranges::count(_pooledObjectQueue, host::Ref<T>(t)) > 0) {
      return host::LogError(host::Format("{} was released twice", node.Path()), this);
    }
    if (IsOverfull()) std::erase_if(_pooledObjectQueue, IsGone);
    if (IsOverfull()) return host::Destroy(node);
    node.SetActive(false);
    _pooledObjectQueue.emplace_back(t);
  }

  void Describe(host::Fields& fields) override {
    fields("MaxSize", MaxSize);
    fields("Behaviour", Behaviour);
  }

  int MaxSize = 0;  ///< Up to one more than this stay idle; the rest are destroyed.
  host::Template<T> Behaviour;

 private:
  /// An idle object keeps its parent, and may be destroyed with it.
  static bool IsGone(const host::Ref<T>& idle) { return !idle || idle->IsDoomed(); }

  bool IsOverfull() const { return std::ssize(_pooledObjectQueue) > MaxSize; }

  void WatchScene() {
    _poolInformer = host::Node::Create("Node").Add<PoolInformer>();
    _poolInformer->Destroyed.Add(*this, &ObjectPool::ForgetScene);
  }

  void ForgetScene() {
    _poolInformer->Destroyed.Remove(*this);
    _poolInformer = nullptr;
    _pooledObjectQueue.clear();
  }

  std::deque<host::Ref<T>> _pooledObjectQueue;
  host::Ref<PoolInformer> _poolInformer;
};

}  // namespace Tindermark::LumoraEngine::Pools
