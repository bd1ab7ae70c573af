#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/data/json.h"

/// Reads glTF 2.0. Internal to the host. Whatever is wrong with a file throws a `Failure`.
namespace host::gltf {

/// The list that an object holds under `key`; an empty one when it has none.
const Json::List& ListIn(const Json& object, std::string_view key);

/// The text that an object holds under `key`; an empty one when it has none.
std::string TextIn(const Json& object, std::string_view key);

/// The two chunks of a .glb file, whose bytes must outlive this.
class File {
 public:
  explicit File(std::string_view bytes);

  /// A top-level list, such as "nodes".
  const Json::List& List(std::string_view name) const { return ListIn(root_, name); }

  /// `index`, checked to be a place in a top-level list.
  std::size_t IndexIn(std::string_view list, const Json& index) const;
  const Json& Item(std::string_view list, const Json& index) const;

  /// The numbers in each element of an accessor.
  std::size_t WidthOf(const Json& accessorIndex) const;

  /// An accessor's elements, of `width` numbers each, one after another. All are finite, and whole
  /// numbers are exact.
  std::vector<float> Read(const Json& accessorIndex, std::size_t width);

  /// Counts memory about to be used, in numbers. A small file could otherwise ask for any amount,
  /// by naming the same data again and again.
  void Spend(std::size_t numbers);

 private:
  struct Layout {
    std::size_t count = 0;
    std::size_t width = 1;
    int componentType = 0;
    bool normalized = false;
  };

  /// `place` names a buffer view and an offset into it.
  std::vector<float> Decode(const Json& place, const Layout& layout) const;
  std::string_view BytesOf(const Json& view) const;
  void ApplySparse(const Json& sparse, Layout layout, std::vector<float>& numbers) const;

  Json root_;
  std::string_view binary_;
  std::size_t spent_ = 0;
};

}  // namespace host::gltf
