#include "studio.h"

#include <fstream>
#include <stdexcept>

namespace art {

void Studio::Add(const std::string& name, const Model& model) const {
  Write("models/" + name + ".glb", EncodeModel(model));
}

void Studio::Add(const std::string& name, const Shape& shape) const {
  Add(name, Model{.parts = {{name, shape}}});
}

void Studio::Add(const std::string& name, const Picture& picture) const {
  Write("sprites/" + name + ".png", picture.Encode());
}

void Studio::Add(const std::string& name, const Sound& sound) const {
  Write("sounds/" + name + ".wav", sound.Encode());
}

void Studio::AddWithIcon(const std::string& name, const Shape& shape, const View& view) const {
  Add(name, shape);
  Add(name, Picture::Of(shape, view));
}

void Studio::AddMapIcon(const std::string& name, const Shape& shape, const View& view) const {
  Add("map_" + name,
      Picture(128, 128).Circle({64, 62}, 56).Shadow(5).Fill(kCream).Portrait(shape, view, 86));
}

void Studio::Write(const std::string& path, const std::string& bytes) const {
  const std::filesystem::path file = folder_ / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
