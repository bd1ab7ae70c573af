/*
 * Provides a component that logs the handlers the host calls on it and can run a test's code from
 * inside them. A test fills the actions of the shared script, keyed by node name and handler, lets
 * the host run, and then takes the recorded calls. The fixture resets the script before a test and
 * drops the actions before its base class is torn down.
 */
#pragma once

#include <functional>
#include <map>

#include "support/host_test.h"

namespace test {

/// What the probes of a test did, and what they are to do.
struct Script {
  Lines calls;  ///< "<node> <handler>", the per-frame handlers apart.
  std::map<std::string, std::function<void(class Probe&)>> actions;  ///< By the same text.
};

inline Script script;

/// Records its handlers, and runs the test's actions from inside them.
class Probe final : public host::Component {
 public:
  void Describe(host::Fields& fields) override {
    fields("number", number);
    fields("other", other);
    fields("spawn", spawn);
    fields("Rung", Rung);
    fields.Method("Ping", &Probe::Ping);
    fields.Method("SetNumber", &Probe::SetNumber);
  }

  void Ping() { Record("Ping"); }
  void SetNumber(int value) { number = value; }

  int number = 7;
  int updates = 0;
  host::Ref<Probe> other;
  host::Template<Probe> spawn;
  host::Event<int> Rung;

 private:
  void OnCreate() override { Record("Create"); }
  void OnEnable() override { Record("Enable"); }
  void OnStart() override { Record("Start"); }
  void OnPhysicsStep() override { Act("PhysicsStep"); }
  void OnAfterUpdate() override { Act("AfterUpdate"); }
  void OnPause(bool /*paused*/) override { Record("Pause"); }
  void OnQuit() override { Record("Quit"); }
  void OnDisable() override { Record("Disable"); }
  void OnDestroy() override { Record("Destroy"); }
  void OnDataCheck() override { Record("DataCheck"); }

  void OnUpdate() override {
    ++updates;
    Act("Update");
  }

  // Logs first and acts second, so calls caused by the action stand after the one that caused
  // them.
  void Record(const std::string& handler) {
    script.calls.push_back(GetNode().Name() + " " + handler);
    Act(handler);
  }

  // A std::map keeps its entries in place, so an action may add further actions while it runs.
  void Act(const std::string& handler) {
    const auto action = script.actions.find(GetNode().Name() + " " + handler);
    if (action != script.actions.end()) action->second(*this);
  }
};

class ProbeTest : public HostTest {
 protected:
  ProbeTest() {
    script = {};
    types.Add<Probe>();
  }

  // Actions may capture locals of a test body, which are gone by now, while a handler such as
  // OnDestroy could still run during the base destructor.
  ~ProbeTest() override { script.actions.clear(); }

  static Probe& AddProbe(const std::string& name, host::Node* parent = nullptr) {
    return host::Node::Create(name, parent).Add<Probe>();
  }

  static Lines TakeCalls() { return std::exchange(script.calls, {}); }
};

}  // namespace test
