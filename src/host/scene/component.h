#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/object.h"
#include "host/time/routine.h"

namespace host {

class Component;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// Behaviour attached to a node. Override the handlers that you need; an exception that leaves one
/// is logged and ends that call only.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Between `OnEnable` and `OnDisable`: enabled, on an active node.
  bool IsLive() const { return live_; }

  /// Runs the routine up to its first wait. It ends when it is stopped, or when this component is
  /// disabled or destroyed or its node goes inactive.
  RoutineId Start(Routine routine);
  void Stop(RoutineId routine);
  void StopAllRoutines() { ++routineEpoch_; }

  /// Calls a described method after `seconds`, unless this component is destroyed by then.
  void CallLater(std::string_view method, float seconds);

  std::string Path() const override;

 protected:
  /// Asks for `OnMoved`, from now on.
  void WatchPose();

 private:
  friend class Node;
  friend class Scene;
  friend class Scheduler;

  /// For the host's own components: all fields are set, and no `OnCreate` has run yet. Comes on an
  /// inactive node too, but never in a template.
  virtual void OnBuilt() {}

  /// Once, when the node is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  /// Once, before the first update.
  virtual void OnStart() {}

  // The host stops calling each of these three as soon as it finds that it is not overridden.
  virtual void OnPhysicsStep() { unusedPasses_ |= kPhysicsPass; }
  virtual void OnUpdate() { unusedPasses_ |= kUpdatePass; }
  virtual void OnAfterUpdate() { unusedPasses_ |= kAfterUpdatePass; }

  /// A contact between a collider of this node and one of `other`, one of the two a trigger.
  virtual void OnEntered(Node& /*other*/) {}
  virtual void OnExited(Node& /*other*/) {}

  /// The node's world pose or layer changed. Comes again only after that pose has been read. It
  /// interrupts the change, so take a note here and do the work later.
  virtual void OnMoved() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnDisable() {}

  /// Only when `OnCreate` has run.
  virtual void OnDestroy() {}

  /// Only in the data check, in place of every other handler. Report faults to the log.
  virtual void OnDataCheck() {}

  static constexpr std::uint8_t kPhysicsPass = 1;
  static constexpr std::uint8_t kUpdatePass = 2;
  static constexpr std::uint8_t kAfterUpdatePass = 4;

  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool awaitingStart_ = false;
  bool started_ = false;
  bool closing_ = false;  ///< On its way out: it cannot be enabled again.
  std::uint8_t unusedPasses_ = 0;
  std::uint32_t routineEpoch_ = 0;  ///< Routines started under an earlier value are stopped.
  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
};

}  // namespace host
