#pragma once

#include <vector>

#include "host/host.h"
#include "kit/data/variables.h"

namespace Tindermark::LumoraEngine::Data::Database {

class IDatabaseEntry {
 public:
  virtual ~IDatabaseEntry() = default;
  virtual int DatabaseIndex() const = 0;
  virtual void SetDatabaseIndex(int index) = 0;
};

/// Gives each asset an id that a save can hold: its position. Leave a null in place of an entry
/// that is withdrawn, so that the later ones keep theirs.
template <class TObject>
class ObjectDatabase : public host::Asset {
 public:
  /// Appends the entries of those ids to `result`. False when there are no ids.
  bool GetObjects(const std::vector<int>& ids, std::vector<host::Ref<TObject>>& result) const {
    for (const int id : ids) {
      if (id >= 0 && id < std::ssize(_objects)) {
        result.push_back(_objects[id]);
      } else {
        host::LogWarning(host::Format("there is no entry with the id {}", id), this);
      }
    }
    return !ids.empty();
  }

  void Describe(host::Fields& fields) override { fields("_objects", _objects); }

 private:
  void OnEnable() override { NumberEntries(); }
  void OnDataCheck() override { NumberEntries(); }

  void NumberEntries() {
    for (int id = 0; id < std::ssize(_objects); ++id) {
      if (_objects[id]) _objects[id]->SetDatabaseIndex(id);
    }
  }

  std::vector<host::Ref<TObject>> _objects;
};

/// The entries of a database whose ids a saved list holds.
template <class T>
class IndexLookup : public host::Asset {
 public:
  /// In saved order. An id whose place in the database is null gives an empty entry.
  const std::vector<host::Ref<T>>& AvailableObjects() const { return _availableObjects; }

  void Describe(host::Fields& fields) override {
    fields("_objectDatabase", _objectDatabase);
    fields("_savedIndex", _savedIndex);
  }

 private:
  void OnEnable() override {
    _savedIndex->ValueSet.Add(*this, &IndexLookup::SavedIndex_ValueSet);
    SavedIndex_ValueSet(_savedIndex->RuntimeValue());
  }

  void OnDisable() override {
    if (_savedIndex) _savedIndex->ValueSet.Remove(*this);
    _availableObjects.clear();
  }

  void SavedIndex_ValueSet(const std::vector<int>& /*ids*/) {
    _availableObjects.clear();
    _objectDatabase->GetObjects(_savedIndex->RuntimeValue(), _availableObjects);
  }

  host::Ref<ObjectDatabase<T>> _objectDatabase;
  host::Ref<Variables::UniqueIntListVariable> _savedIndex;
  std::vector<host::Ref<T>> _availableObjects;
};

}  // namespace Tindermark::LumoraEngine::Data::Database
