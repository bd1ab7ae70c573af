/*
 * Holds typed values that are shared as assets, can be captured and restored as a SavedValue, and
 * announce their changes. SaveableOf does this for one type; the classes below it fix the type and
 * add arithmetic or appending where it makes sense. Each change to a runtime value ends in
 * OnValueChanged, which raises ValueSet, and new code that changes one has to do the same.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "host/host.h"
#include "kit/data/save_data.h"
#include "kit/data/symbolic_float.h"

namespace Tindermark::LumoraEngine::Data::Variables {

/// A shared value that the save manager keeps under its save id.
class Saveable : public host::Asset {
 public:
  const std::string& SaveId() const { return _saveId; }

  virtual SavedValue GetDefaultValue() const = 0;

  /// Throws when the value is of another kind.
  virtual void RestoreState(const SavedValue& obj) = 0;
  virtual SavedValue CaptureState() const = 0;

  void Describe(host::Fields& fields) override { fields("_saveId", _saveId); }

 private:
  std::string _saveId;
};

// T must be one of the alternatives of SavedValue, since it is both stored in one and taken out by
// type.
template <class T>
class SaveableOf : public Saveable {
 public:
  using Argument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

  const T& RuntimeValue() const { return _runtimeValue; }

  void SetRuntimeValue(Argument value) {
    // Stored before the event, so that listeners that read RuntimeValue see the new value.
    _runtimeValue = value;
    OnValueChanged(_runtimeValue);
  }

  SavedValue GetDefaultValue() const override { return _initialValue; }
  SavedValue CaptureState() const override { return _runtimeValue; }

  void RestoreState(const SavedValue& obj) override {
    const T* value = std::get_if<T>(&obj);
    // Nothing has changed yet, so a failed restore keeps the current value and raises no event.
    if (value == nullptr) {
      throw host::Failure(
          host::Format("the value saved as \"{}\" does not fit this variable", SaveId()));
    }
    // Goes through the setter, so that listeners hear of a restored value as of any other.
    SetRuntimeValue(*value);
  }

  void Describe(host::Fields& fields) override {
    Saveable::Describe(fields);
    fields("_initialValue", _initialValue);
    fields.Method("SetRuntimeValue", &SaveableOf::SetRuntimeValue);
  }

  /// On every assignment, also of the same value, and on every addition to a list.
  host::Event<Argument> ValueSet;

 protected:
  void OnValueChanged(Argument t) { ValueSet.Raise(t); }

  T _runtimeValue{};

 private:
  // Overwrites the runtime value and raises ValueSet, so a saved state has to be restored after
  // this, or it is lost.
  void OnEnable() override { SetRuntimeValue(_initialValue); }

  T _initialValue{};
};

class BoolVariable final : public SaveableOf<bool> {};
class FloatVariable final : public SaveableOf<float> {};
class SymbolicFloatVariable final : public SaveableOf<Symbols::SymbolicFloat> {};

class IntVariable final : public SaveableOf<int> {
 public:
  /// Stops at the ends of the 32-bit range.
  void Add(int amount) { SetRuntimeValue(host::SaturatingAdd(_runtimeValue, amount)); }
  // Negated as a 64-bit number, because the lowest int has no positive counterpart in 32 bits.
  void Subtract(int amount) { SetRuntimeValue(host::SaturatingAdd(_runtimeValue, -1LL * amount)); }
};

template <class Element>
class ListVariable : public SaveableOf<std::vector<Element>> {
 public:
  virtual void AddElement(Element element) {
    // The base class depends on Element, so its members are found only through `this`.
    this->_runtimeValue.push_back(element);
    this->OnValueChanged(this->_runtimeValue);
  }

  void Describe(host::Fields& fields) override {
    SaveableOf<std::vector<Element>>::Describe(fields);
    // A pointer to a virtual method still dispatches on the object, so a call through it reaches
    // the override in UniqueIntListVariable.
    fields.Method("AddElement", &ListVariable::AddElement);
  }
};

class BoolListVariable final : public ListVariable<bool> {};
class IntListVariable final : public ListVariable<int> {};

class UniqueIntListVariable final : public ListVariable<int> {
 public:
  /// One that is already there is refused with an error.
  void AddElement(int element) override;
  bool Contains(int element) const;
};

}  // namespace Tindermark::LumoraEngine::Data::Variables
