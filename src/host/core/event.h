#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/log.h"
#include "host/core/method.h"
#include "host/core/object.h"

namespace host {

/// Listeners, called in the order they were added, after those that scene data bound. Each has an
/// owner and goes with it. A listener may change the list while it is called: what it adds waits
/// for the next raise, and what it removes is not called any more.
template <class... Args>
class Event {
 public:
  void Add(Object& owner, std::function<void(Args...)> function) {
    auto next = Without([](const Listener& listener) { return !listener.owner; });
    next->push_back(std::make_shared<Listener>(Listener{owner, std::move(function)}));
    listeners_ = std::move(next);
  }

  template <class Owner, class Class>
  void Add(Owner& owner, void (Class::*method)(Args...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Removes all of `owner`'s listeners.
  void Remove(const Object& owner) {
    listeners_ = Without([&](const Listener& listener) { return listener.owner.Get() == &owner; });
  }

  /// Removes every listener added by code. Those bound in scene data stay.
  void Clear() {
    listeners_ = Without([](const Listener&) { return true; });
  }

  void Raise(Args... args) const {
    // The list is never changed in place, so holding on to it keeps this loop safe.
    const std::shared_ptr<const List> listeners = listeners_;
    const std::array<void*, sizeof...(Args)> arguments{
        const_cast<void*>(static_cast<const void*>(&args))...};
    for (const Binding& binding : bindings_) binding.Call(arguments.data());
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      Object* owner = listener->owner.Get();
      if (owner == nullptr || owner->IsDoomed()) continue;
      Guard(owner, [&] { listener->function(args...); });
    }
  }

 private:
  template <class T>
  friend struct Codec;

  struct Listener {
    Ref<Object> owner;  ///< Emptied on removal.
    std::function<void(Args...)> function;
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  template <class Predicate>
  std::shared_ptr<List> Without(Predicate isRemoved) const {
    auto kept = std::make_shared<List>();
    if (!listeners_) return kept;
    for (const auto& listener : *listeners_) {
      if (isRemoved(*listener)) {
        listener->owner = nullptr;
      } else {
        kept->push_back(listener);
      }
    }
    return kept;
  }

  std::vector<Binding> bindings_;
  std::shared_ptr<const List> listeners_;
};

}  // namespace host
