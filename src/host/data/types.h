#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/core/names.h"
#include "host/data/asset.h"
#include "host/scene/component.h"

namespace host {

/// The component and asset types that a program's data may name.
struct Types {
  using AssetFactory = std::unique_ptr<Asset> (*)();

  /// Makes an asset of a file's bytes, or throws. The caller adds the file's name to the message.
  using FileLoader = std::unique_ptr<Asset> (*)(std::string_view bytes);

  /// Data names each type as the code does, without its namespaces.
  template <class... Ts>
  void Add() {
    (AddOne<Ts>(), ...);
  }

  std::map<std::string, ComponentFactory, std::less<>> components;
  std::map<std::string, AssetFactory, std::less<>> assets;
  std::map<std::string, FileLoader, std::less<>> loaders;  ///< By extension, such as ".png".

 private:
  template <class T>
  void AddOne() {
    if constexpr (std::is_base_of_v<Asset, T>) {
      assets[ShortTypeName(typeid(T))] = []() -> std::unique_ptr<Asset> {
        return std::make_unique<T>();
      };
    } else {
      components[ShortTypeName(typeid(T))] = &MakeComponent<T>;
    }
  }
};

}  // namespace host
