#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/event.h"
#include "host/core/method.h"
#include "host/core/names.h"
#include "host/core/object.h"
#include "host/data/json.h"
#include "host/math/math.h"

namespace host {

class Asset;
class Node;

/// Turns the references written in data into objects. Each throws by place when it cannot.
class Linker {
 public:
  /// What a reference must lead to.
  struct Wanted {
    const std::type_info& type;
    bool (*matches)(Object&);
  };

  virtual ~Linker() = default;
  virtual Object& InScene(const Json& path, Wanted wanted) = 0;
  virtual Object& InTemplate(const Json& path, Wanted wanted) = 0;
  virtual Object& InAssets(const Json& pathOrDefinition, Wanted wanted) = 0;
  virtual Binding Bind(const Json& listener, Signature arguments) = 0;
};

/// How a kind of field is read from data, and copied from a template. Specialise it, or give a
/// struct a `Describe(Fields&)`, to make a new kind.
template <class T>
struct Codec;

struct FieldType {
  void (*read)(const Json&, void* value, Linker&);
  void (*copy)(const void* from, void* to);
};

template <class T>
struct UntypedCodec {
  static void Read(const Json& json, void* value, Linker& linker) {
    Codec<T>::Read(json, *static_cast<T*>(value), linker);
  }

  static void Copy(const void* from, void* to) {
    Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to));
  }
};

template <class T>
inline constexpr FieldType kFieldType{&UntypedCodec<T>::Read, &UntypedCodec<T>::Copy};

/// Handed to `Describe`, where a type names its data fields and its bindable methods:
///
///     fields("fillTime", fillTime);
///     fields.Method("Empty", &Beehive::Empty);
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, &value, kFieldType<T>);
  }

  template <class Class, class Result, class... Args>
  void Method(std::string_view name, Result (Class::*method)(Args...)) {
    if (name != wantedMethod_) return;
    foundMethod_.parameters = kSignatureOf<Args...>;
    foundMethod_.call = [method](Object& self, void* const* arguments) {
      [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (static_cast<Class&>(self).*
         method)(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
      }(std::index_sequence_for<Args...>{});
    };
  }

 protected:
  virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;

  std::string_view wantedMethod_;
  host::Method foundMethod_;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

namespace detail {

using Describer = void (*)(void* subject, Fields&);

template <class T>
inline constexpr Describer kDescriber =
    [](void* subject, Fields& fields) { static_cast<T*>(subject)->Describe(fields); };

/// Sets the fields that `json` names, but for the key `skipped`. An unknown one is an error.
void ReadFields(const Json& json, void* subject, Describer describe, const std::type_info& type,
                Linker& linker, std::string_view skipped = {});
void CopyFields(void* from, void* to, Describer describe);

/// While a template is being copied, the copy of one of its objects; otherwise the object itself.
Object* CopyOf(Object* original);

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Vec2& value);   ///< [x, y], or one number for both.
void Read(const Json& json, Vec3& value);   ///< [x, y, z], or one number for all.
void Read(const Json& json, Vec4& value);   ///< Four numbers, or one for all.
void Read(const Json& json, Color& value);  ///< "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].

template <class T>
Linker::Wanted WantedAs() {
  return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
}

}  // namespace detail

/// The base of a codec whose values hold no references.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to) { to = from; }
};

template <class T>
struct Codec : PlainCodec<T> {
  static void Read(const Json& json, T& value, Linker& /*linker*/) { detail::Read(json, value); }
};

template <Enum E>
struct Codec<E> : PlainCodec<E> {
  static void Read(const Json& json, E& value, Linker& /*linker*/) {
    std::string choices;
    for (const auto& [member, name] : kMembers<E>) {
      if (name == json.Text()) {
        value = member;
        return;
      }
      choices.append(choices.empty() ? "" : ", ").append(name);
    }
    json.Fail("\"" + json.Text() + "\" is not one of " + choices);
  }
};

template <Described T>
struct Codec<T> {
  static void Read(const Json& json, T& value, Linker& linker) {
    detail::ReadFields(json, &value, detail::kDescriber<T>, typeid(T), linker);
  }
  static void Copy(const T& from, T& to) {
    detail::CopyFields(const_cast<T*>(&from), &to, detail::kDescriber<T>);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& values, Linker& linker) {
    values.clear();
    for (const Json& item : json.Items()) {
      T value{};
      Codec<T>::Read(item, value, linker);
      values.push_back(std::move(value));
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to) {
    to.clear();
    to.reserve(from.size());
    for (const T& original : from) {
      T value{};
      Codec<T>::Copy(original, value);
      to.push_back(std::move(value));
    }
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& value, Linker& linker) {
    if (json.IsNull()) {
      value = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      value = dynamic_cast<T&>(linker.InAssets(json, detail::WantedAs<T>()));
    } else {
      value = dynamic_cast<T&>(linker.InScene(json, detail::WantedAs<T>()));
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to) {
    to = static_cast<T*>(detail::CopyOf(from.Get()));
  }
};

template <class T>
struct Codec<Template<T>> : PlainCodec<Template<T>> {
  static void Read(const Json& json, Template<T>& value, Linker& linker) {
    value =
        json.IsNull() ? nullptr : dynamic_cast<T*>(&linker.InTemplate(json, detail::WantedAs<T>()));
  }
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(const Json& json, Event<Args...>& event, Linker& linker) {
    event.bindings_.clear();
    for (const Json& listener : json.Items()) {
      event.bindings_.push_back(linker.Bind(listener, kSignatureOf<Args...>));
    }
  }
  static void Copy(const Event<Args...>& from, Event<Args...>& to) {
    to.bindings_ = from.bindings_;
    for (Binding& binding : to.bindings_) binding.target = detail::CopyOf(binding.target.Get());
  }
};

}  // namespace host
