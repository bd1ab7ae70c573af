#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/object.h"
#include "host/data/fields.h"

namespace host {

/// A shared definition, loaded once per run.
class Asset : public Object {
 public:
  /// Its file's name, without folder and extension.
  const std::string& Name() const { return name_; }
  std::string Path() const override { return path_.empty() ? Object::Path() : path_; }

 protected:
  /// Gives a part the name by which `FindPart` knows it.
  void NamePart(Asset& part, std::string name) const { part.name_ = std::move(name); }

 private:
  friend class Library;

  /// After its fields are set, and after the assets that it refers to are enabled (but for
  /// circles).
  virtual void OnEnable() {}

  /// At the end of the run.
  virtual void OnDisable() {}

  /// Only in the data check. Report faults to the log.
  virtual void OnDataCheck() {}

  /// For a file that holds several assets: the one that data names as "<file>#<part>", or null.
  /// `part` is empty when data names only the file and the file's own asset is not of that type.
  virtual Asset* FindPart(std::string_view /*part*/, const Linker::Wanted& /*wanted*/) {
    return nullptr;
  }

  std::string name_;
  std::string path_;
};

namespace detail {
Object& LoadAsset(std::string_view path, Linker::Wanted wanted);
Object& LoadTemplate(std::string_view path, Linker::Wanted wanted);
std::vector<Asset*> LoadFolder(std::string_view folder);
}  // namespace detail

/// Paths are relative to the assets folder and leave out ".json". These throw on bad data.
template <class T>
T& LoadAsset(std::string_view path) {
  return dynamic_cast<T&>(detail::LoadAsset(path, detail::WantedAs<T>()));
}

template <class T = Node>
Template<T> LoadTemplate(std::string_view path) {
  return dynamic_cast<T&>(detail::LoadTemplate(path, detail::WantedAs<T>()));
}

/// Every `T` directly in a folder, by file name. A file with bad data is reported and left out.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
  std::vector<Ref<T>> matches;
  for (Asset* asset : detail::LoadFolder(folder)) {
    if (T* match = dynamic_cast<T*>(asset)) matches.emplace_back(match);
  }
  return matches;
}

}  // namespace host
