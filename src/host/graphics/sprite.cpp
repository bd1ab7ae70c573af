/*
 * Checks a PNG's signature, file size and dimensions, then decodes it to four channels whatever
 * the file holds.
 */
#include "host/graphics/sprite.h"

#include <stb_image.h>

#include "host/core/log.h"
#include "host/core/text.h"

namespace host {
namespace {

constexpr int kLargestSide = 4096;
// 256 MiB, which keeps the cast of the length to `int` in range.
constexpr std::size_t kLargestFile = 1 << 28;

}  // namespace

std::unique_ptr<Asset> Sprite::FromPng(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") || bytes.size() > kLargestFile) {
    throw Failure("it is no PNG file");
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const auto length = static_cast<int>(bytes.size());

  auto sprite = std::make_unique<Sprite>();
  int& width = sprite->width_;
  int& height = sprite->height_;
  // Reads just the header, so that an oversized picture is refused before its pixels are decoded.
  // A header that cannot be read is left for the decoder to refuse.
  stbi_info_from_memory(data, length, &width, &height, nullptr);
  if (width > kLargestSide || height > kLargestSide) {
    throw Failure(Format("it is larger than {0} by {0} pixels", kLargestSide));
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, nullptr, STBI_rgb_alpha),
      stbi_image_free);
  if (!pixels) throw Failure("the picture is damaged");
  sprite->pixels_.assign(pixels.get(), pixels.get() + std::ptrdiff_t{4} * width * height);
  return sprite;
}

}  // namespace host
