/*
 * Opens a binary glTF container and decodes its accessors into floats. The constructor splits the
 * bytes into the JSON and the binary chunk, and later reads go from an accessor through its buffer
 * view into that binary chunk. Indices, sizes and offsets from the JSON are checked before they
 * are used to reach data. Read also charges its output to a budget that lasts as long as the File,
 * so repeated reads of one accessor add up.
 */
#include "host/graphics/gltf/file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "host/core/log.h"
#include "host/core/text.h"

namespace host::gltf {
namespace {

// ValueAt copies bytes as they lie, and glTF stores its numbers little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// As floats, 128 MB.
constexpr std::size_t kMaxNumbers = 32'000'000;

/// Up to here a float holds every whole number.
constexpr float kLargestNumber = 1 << 24;

template <class T>
T ValueAt(const char* bytes) {
  // Copied rather than cast, because the bytes need not be aligned for T. The caller makes sure
  // that enough of them are left.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

struct ComponentType {
  std::size_t size;
  float full;  ///< What stands for 1 in a normalised accessor.
  float (*read)(const char*);
};

template <class T>
constexpr ComponentType kComponent{
    // A float gets 1, so that dividing by `full` leaves it unchanged.
    sizeof(T), std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1,
    [](const char* bytes) { return static_cast<float>(ValueAt<T>(bytes)); }};

ComponentType ComponentTypeOf(int code) {
  switch (code) {
    case 5120: return kComponent<std::int8_t>;
    case 5121: return kComponent<std::uint8_t>;
    case 5122: return kComponent<std::int16_t>;
    case 5123: return kComponent<std::uint16_t>;
    case 5125: return kComponent<std::uint32_t>;
    case 5126: return kComponent<float>;
    default: throw Failure(Format("there is no component type {}", code));
  }
}

/// Below 2^31, so that the product of two cannot overflow. 0 when it is left out.
std::size_t SizeIn(const Json& object, std::string_view key) {
  const Json* size = object.Find(key);
  if (size == nullptr) return 0;
  if (size->Int() < 0) size->Fail(Format("\"{}\" is negative", key));
  return static_cast<std::size_t>(size->Int());
}

/// Takes the next chunk off the front of `bytes`. Empty when it is of another type.
std::string_view TakeChunk(std::string_view& bytes, std::string_view type) {
  if (bytes.size() < kChunkHeaderSize) return {};
  const std::size_t size = ValueAt<std::uint32_t>(bytes.data());
  // The header's size is known to fit by now, so the subtraction cannot wrap round.
  if (size > bytes.size() - kChunkHeaderSize) throw Failure("the file is cut short");
  const std::string_view chunk = bytes.substr(kChunkHeaderSize, size);
  // The type follows the four bytes of the length. Only the letters given are compared, so "BIN"
  // matches whatever the fourth byte is.
  const bool isWanted = bytes.substr(4).starts_with(type);
  bytes.remove_prefix(kChunkHeaderSize + size);
  return isWanted ? chunk : std::string_view{};
}

}  // namespace

const Json::List& ListIn(const Json& object, std::string_view key) {
  // Static, because a reference to it is returned.
  static const Json::List kNone;
  const Json* list = object.Find(key);
  return list != nullptr ? list->Items() : kNone;
}

std::string TextIn(const Json& object, std::string_view key) {
  const Json* text = object.Find(key);
  return text != nullptr ? text->Text() : "";
}

File::File(std::string_view bytes) {
  // The length is tested first, which makes the read of the version at byte 4 valid.
  if (bytes.size() < kHeaderSize || !bytes.starts_with("glTF") ||
      ValueAt<std::uint32_t>(&bytes[4]) != 2) {
    throw Failure("it is no binary glTF 2.0 file");
  }
  bytes.remove_prefix(kHeaderSize);
  // The chunks are taken in file order, and List works only once `root_` is set.
  root_ = Json::Parse(TakeChunk(bytes, "JSON"), "JSON chunk");
  binary_ = TakeChunk(bytes, "BIN");

  for (const Json& extension : List("extensionsRequired")) {
    extension.Fail(Format("the extension {} is not supported", extension.Text()));
  }
  for (const Json& buffer : List("buffers")) {
    if (buffer.Find("uri") != nullptr) buffer.Fail("all data must lie in the file's binary chunk");
  }
}

std::size_t File::IndexIn(std::string_view list, const Json& index) const {
  // A missing list counts as empty, so any index into it fails here.
  if (index.Int() < 0 || index.Int() >= std::ssize(List(list))) {
    index.Fail(Format("\"{}\" has no entry {}", list, index.Int()));
  }
  return static_cast<std::size_t>(index.Int());
}

const Json& File::Item(std::string_view list, const Json& index) const {
  return List(list)[IndexIn(list, index)];
}

std::size_t File::WidthOf(const Json& accessorIndex) const {
  const Json& type = Item("accessors", accessorIndex).At("type");
  if (type.Text() == "SCALAR") return 1;
  if (type.Text() == "VEC3") return 3;
  if (type.Text() == "VEC4") return 4;
  if (type.Text() == "MAT4") return 16;
  type.Fail(Format("accessor {} has the wrong type", accessorIndex.Int()));
}

std::vector<float> File::Read(const Json& accessorIndex, std::size_t width) {
  const Json& accessor = Item("accessors", accessorIndex);
  if (WidthOf(accessorIndex) != width) {
    accessor.Fail(Format("accessor {} has the wrong type", accessorIndex.Int()));
  }
  const Json* normalized = accessor.Find("normalized");
  const Layout layout{SizeIn(accessor, "count"), width, accessor.At("componentType").Int(),
                      normalized != nullptr && normalized->Bool()};
  // Comes before the decoding, so that an excessive count fails without being allocated.
  Spend(layout.count * width);

  // Without a buffer view the elements start as zeros, which sparse values may then replace.
  std::vector<float> numbers = accessor.Find("bufferView") != nullptr
                                   ? Decode(accessor, layout)
                                   : std::vector<float>(layout.count * width);
  if (const Json* sparse = accessor.Find("sparse")) ApplySparse(*sparse, layout, numbers);
  return numbers;
}

void File::Spend(std::size_t numbers) {
  // `spent_` never exceeds the maximum, so this subtraction cannot wrap, whereas adding first
  // could overflow.
  if (numbers > kMaxNumbers - spent_) throw Failure("the model is too large");
  spent_ += numbers;
}

std::string_view File::BytesOf(const Json& view) const {
  const std::size_t offset = SizeIn(view, "byteOffset");
  const std::size_t length = SizeIn(view, "byteLength");
  if (view.At("buffer").Int() != 0 || offset + length > binary_.size()) {
    view.Fail("a buffer view lies beyond the binary chunk");
  }
  return binary_.substr(offset, length);
}

std::vector<float> File::Decode(const Json& place, const Layout& layout) const {
  const Json& view = Item("bufferViews", place.At("bufferView"));
  const std::string_view bytes = BytesOf(view);
  const ComponentType type = ComponentTypeOf(layout.componentType);
  const std::size_t size = type.size * layout.width;
  // Without a byte stride, or with one too small, elements lie directly behind one another.
  const std::size_t stride = std::max(size, SizeIn(view, "byteStride"));
  const std::size_t offset = SizeIn(place, "byteOffset");
  // Also keeps `count - 1` below from wrapping.
  if (layout.count == 0) place.Fail("an accessor is empty");
  // The last element needs its own size but no full stride: three of 12 bytes at stride 16 and
  // offset 4 end at 4 + 32 + 12 = 48.
  if (offset + stride * (layout.count - 1) + size > bytes.size()) {
    place.Fail("an accessor lies beyond its buffer view");
  }

  std::vector<float> numbers(layout.count * layout.width);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const float number =
        type.read(&bytes[offset + i / layout.width * stride + i % layout.width * type.size]);
    // Written as a negation so that NaN, for which every comparison is false, fails too.
    if (!(std::abs(number) < kLargestNumber)) place.Fail("a number is too large, or not finite");
    // Signed types reach one further below zero than above: a byte of -128 gives -1.008, which is
    // held at -1.
    numbers[i] = layout.normalized ? std::max(number / type.full, -1.0F) : number;
  }
  return numbers;
}

void File::ApplySparse(const Json& sparse, Layout layout, std::vector<float>& numbers) const {
  // From here `layout` describes just the replacements, while `elements` keeps the accessor's full
  // count.
  const std::size_t elements = std::exchange(layout.count, SizeIn(sparse, "count"));
  // Also bounds the memory for the replacement values, which is not charged to the budget
  // separately.
  if (layout.count > elements) sparse.Fail("a sparse accessor has too many values");
  const Json& indices = sparse.At("indices");
  const auto places = Decode(indices, {layout.count, 1, indices.At("componentType").Int()});
  const auto values = Decode(sparse.At("values"), layout);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i] < 0 || static_cast<std::size_t>(places[i]) >= elements) {
      indices.Fail("a sparse index lies beyond its accessor");
    }
    // If an index occurs twice, the later value stays.
    std::copy_n(&values[i * layout.width], layout.width,
                &numbers[static_cast<std::size_t>(places[i]) * layout.width]);
  }
}

}  // namespace host::gltf
