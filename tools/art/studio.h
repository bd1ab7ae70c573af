#pragma once

#include <filesystem>
#include <string>

#include "model.h"
#include "picture.h"
#include "sound.h"

namespace art {

/// Writes each finished thing into its folder of the output: models, sprites or sounds.
class Studio {
 public:
  explicit Studio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Add(const std::string& name, const Model& model) const;
  void Add(const std::string& name, const Shape& shape) const;
  void Add(const std::string& name, const Picture& picture) const;
  void Add(const std::string& name, const Sound& sound) const;

  /// The model, and a sprite of it under the same name.
  void AddWithIcon(const std::string& name, const Shape& shape, const View& view = {}) const;

  /// A round sprite for the map, named "map_<name>".
  void AddMapIcon(const std::string& name, const Shape& shape, const View& view = {}) const;

 private:
  void Write(const std::string& path, const std::string& bytes) const;

  std::filesystem::path folder_;
};

// One for each subject.
void MakeLand(const Studio& studio);
void MakeScenery(const Studio& studio);
void MakePeople(const Studio& studio);
void MakeTools(const Studio& studio);
void MakeProduce(const Studio& studio);
void MakeAnimals(const Studio& studio);
void MakeFish(const Studio& studio);
void MakeBuildings(const Studio& studio);
void MakeVehicles(const Studio& studio);
void MakeWorkshop(const Studio& studio);
void MakeInterface(const Studio& studio);
void MakeEffects(const Studio& studio);
void MakeTunes(const Studio& studio);

}  // namespace art
