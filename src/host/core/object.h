#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace host {

class Fields;
class Object;

/// A slot of the object table, and which of the slot's successive occupants is meant.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
  std::uint32_t nextFree = 0;
};

/// Outlives every runtime, so a reference from an earlier run reads as empty too. Slot 0 is never
/// occupied.
inline std::vector<ObjectSlot> objectTable(1);

inline Object* Resolve(Handle handle) {
  const ObjectSlot& slot = objectTable[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

[[noreturn]] void FailOnEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at: nodes, components and assets.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Lists the fields that data may set and the methods that data may call.
  virtual void Describe(Fields& /*fields*/) {}

  /// Where this object is, for messages.
  virtual std::string Path() const;

  /// True from `Destroy` until the object goes, later in the frame.
  bool IsDoomed() const { return doomed_; }

  Handle GetHandle() const { return handle_; }

 private:
  friend class Scene;

  Handle handle_;
  bool doomed_ = false;
};

/// A reference that is safe to keep across frames: it reads as empty once its object is destroyed,
/// and using an empty one throws. `T` may also be an interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(HandleOf(object)) {}
  Ref(T& object) : Ref(&object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

  /// Null when empty.
  T* Get() const {
    Object* object = detail::Resolve(handle_);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }

  T& operator*() const {
    T* object = Get();
    if (object == nullptr) detail::FailOnEmptyRef(typeid(T));
    return *object;
  }

  T* operator->() const { return &**this; }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return detail::Resolve(a.handle_) == detail::Resolve(b.handle_);
  }
  friend bool operator==(const Ref& ref, const T& object) { return ref.Get() == &object; }

  Handle GetHandle() const { return handle_; }

 private:
  static Handle HandleOf(T* pointer) {
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = pointer;
    } else {
      object = dynamic_cast<const Object*>(pointer);
    }
    return object != nullptr ? object->GetHandle() : Handle{};
  }

  Handle handle_;
};

/// The root node of a template, or a component on that root. A template is never part of the
/// scene: its fields can be read, and `Instantiate` makes live copies of it.
template <class T>
class Template : public Ref<T> {
 public:
  using Ref<T>::Ref;
};

}  // namespace host
