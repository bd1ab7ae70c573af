#pragma once

#include <string>

#include "host/host.h"

namespace Kestrune::Utils {

/// The base of a component of which a scene places one by hand. `T` is the deriving class. The
/// first to be created is the instance; any other removes itself.
template <class T>
class ManualSingletonMono : public host::Component {
 public:
  /// Empty, with a warning, when there is none. Never searches and never creates.
  static host::Ref<T> Instance() {
    if (!Slot()._instance) host::LogWarning("Cannot find Object with type " + FullName());
    return Slot()._instance;
  }

  /// Whether `Instance` is worth asking: there is one, and the application is not quitting.
  static bool IsInstanceValid() { return !Slot()._applicationIsQuitting && Slot()._instance; }

  void OnCreate() override {
    if (Slot()._instance) {
      host::LogWarning("Already has intsance of " + FullName());
      host::Destroy(*this);
      return;
    }
    Slot()._instance = dynamic_cast<T*>(this);
    if (!Slot()._instance) host::LogError("Awake xong van NULL " + FullName());
  }

 protected:
  void OnDestroy() override {
    if (Slot()._instance.Get() == this) Slot()._instance = nullptr;
  }

 private:
  struct Statics {
    host::Ref<T> _instance;
    bool _applicationIsQuitting = false;
  };

  static Statics& Slot() { return host::PerRun<Statics>(); }
  static std::string FullName() { return host::FullTypeName(typeid(T)); }

  void OnQuit() final { Slot()._applicationIsQuitting = true; }
};

/// The base of a component that is found in the scene, or else made, when it is first needed.
template <class T>
class SingletonMono : public host::Component {
 public:
  static host::Ref<T> Instance() {
    host::Ref<T>& singleton = host::PerRun<Statics>().singleton;
    if (!singleton) singleton = host::FindInScene<T>();
    if (!singleton) singleton = host::Node::Create("[@" + ShortName() + "]").template Add<T>();
    return singleton;
  }

  static bool IsInstanceValid() { return static_cast<bool>(host::PerRun<Statics>().singleton); }

 private:
  struct Statics {
    host::Ref<T> singleton;
  };

  static std::string ShortName() { return host::ShortTypeName(typeid(T)); }

  void Clear() { GetNode().SetName(ShortName()); }
};

/// The base of a plain object that is made when it is first needed.
template <class T>
class Singleton {
 public:
  static T& Instance() { return host::PerRun<Statics>()._instance; }

 protected:
  Singleton() = default;

 private:
  struct Statics {
    T _instance;
  };
};

}  // namespace Kestrune::Utils
