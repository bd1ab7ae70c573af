/*
 * Writes a picture as PNG through a stream, and throws when encoding or writing fails.
 */
#include "desktop/picture.h"

#include <stb_image_write.h>

#include <fstream>

#include "host/core/log.h"
#include "host/core/text.h"

namespace desktop {

void Picture::WritePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  const auto write = [](void* to, void* bytes, int count) {
    static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
  };
  // The rows start at the bottom but PNG starts at the top. The setting is global, so it is put
  // back afterwards.
  stbi_flip_vertically_on_write(1);
  const bool encoded =
      stbi_write_png_to_func(write, &stream, width, height, sizeof(Pixel), pixels.data(), 0) != 0;
  stbi_flip_vertically_on_write(0);
  if (!encoded || !stream.flush()) {
    throw host::Failure(host::Format("the picture {} cannot be written", file.string()));
  }
}

}  // namespace desktop
