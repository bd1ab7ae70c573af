/*
 * Turns a byte stream into a `Graph` in one forward pass, with `offset` as the shared read
 * position. `ReadAll` takes the header and then loops over the top-level records; `TakeObject`
 * reads an id and its content, whose values can hold further objects, so it calls itself through
 * `TakeValue`. Libraries and class descriptions are remembered as they pass, because later records
 * name them by id. References are collected on the way and checked after the End record, since an
 * object may follow its first mention. Broken input ends in `Fail`.
 */
#include <utility>

#include "game/save/nrbf.h"
#include "host/core/log.h"
#include "host/core/text.h"

namespace Halvenmoor::Orvallo::Nrbf {
namespace {

// Each level of nesting takes several calls, so this bounds the stack that a stream can use.
constexpr int MaxDepth = 32;

// A few bytes can repeat a class's members or a library's name, so both are kept small.
constexpr std::size_t MaxMembers = 32;
constexpr std::size_t MaxLibraryName = 256;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes(bytes) {}

  Graph ReadAll() {
    if (Take<RecordType>() != RecordType::Header) Fail("the stream has no header");
    graph.root = Id{TakeInt()};
    TakeInt();  // The id of a message header, which a file has no use for.
    if (TakeInt() != 1 || TakeInt() != 0) Fail("the format's version is not 1.0");

    for (RecordType record = NextRecord(); record != RecordType::End; record = NextRecord()) {
      if (record != RecordType::Null) TakeObject(record, 0);
    }
    if (graph.root != Id{}) referenced.push_back(graph.root);
    for (const Id id : referenced) {
      if (!graph.objects.contains(id)) {
        Fail(host::Format("object {} is missing", static_cast<int>(id)));
      }
    }
    return std::move(graph);
  }

 private:
  [[noreturn]] void Fail(std::string_view reason) const {
    throw host::Failure(host::Format("{}, at byte {}", reason, offset));
  }

  std::size_t Left() const { return bytes.size() - offset; }

  std::string_view TakeBytes(std::size_t count) {
    // Comparing with what is left, instead of adding to `offset` first, keeps a huge count from
    // wrapping round.
    if (count > Left()) Fail("the stream is cut short");
    return bytes.substr(std::exchange(offset, offset + count), count);
  }

  template <class Byte = std::uint8_t>
  Byte Take() {
    // The step through an unsigned byte matters for wider results: a plain `char` of 0xFF may be
    // -1, which would set every upper bit of a `std::size_t`.
    return static_cast<Byte>(static_cast<std::uint8_t>(TakeBytes(1)[0]));
  }

  // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
  std::int32_t TakeInt() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= Take<std::uint32_t>() << shift;
    return static_cast<std::int32_t>(bits);
  }

  std::int32_t TakeCount() {
    const std::int32_t count = TakeInt();
    if (count < 0) Fail("a count is negative");
    return count;
  }

  // The length comes in groups of seven bits, lowest first, and a byte below 0x80 is the last. AC
  // 02 gives 0x2C + (2 << 7) = 300. A length that goes on after five bytes is refused.
  std::string TakeText() {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Take<std::size_t>();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return std::string(TakeBytes(length));
    }
    Fail("a text's length does not end");
  }

  /// The type of the next record that is not a library's.
  RecordType NextRecord() {
    // Libraries may stand before any record, even that of a member's value, so both `ReadAll` and
    // `TakeValue` come through here.
    while (true) {
      const auto record = Take<RecordType>();
      if (record != RecordType::Library) return record;
      const std::int32_t id = TakeInt();
      std::string name = TakeText();
      if (name.empty() || name.size() > MaxLibraryName) {
        Fail("a library's name is empty or too long");
      }
      if (!libraries.emplace(id, std::move(name)).second) Fail("two libraries have one id");
    }
  }

  const std::string& TakeLibrary() {
    const auto library = libraries.find(TakeInt());
    if (library == libraries.end()) Fail("a library is used before it is declared");
    return library->second;
  }

  PrimitiveType TakePrimitiveType() {
    const auto type = Take<PrimitiveType>();
    if (type != PrimitiveType::Boolean && type != PrimitiveType::Int32) {
      Fail("a value is neither a flag nor a 32-bit integer");
    }
    return type;
  }

  Value TakePrimitive(PrimitiveType type) {
    return type == PrimitiveType::Boolean ? Value(Take() != 0) : Value(TakeInt());
  }

  Type TakeTypeDetails(BinaryType kind) {
    if (kind > BinaryType::PrimitiveArray) Fail("a type is of no known kind");
    Type type{kind};
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
      type.primitive = TakePrimitiveType();
    }
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = TakeText();
    if (kind == BinaryType::Class) type.library = TakeLibrary();
    return type;
  }

  // Files the class under the instance's own id before its members are read, so that a nested or
  // later record can already name this instance for its class. A ClassWithId record shares the
  // description and files it again under the new id.
  std::shared_ptr<const Class> TakeClass(RecordType record, Id id) {
    if (record == RecordType::ClassWithId) {
      const auto described = classes.find(Id{TakeInt()});
      if (described == classes.end()) Fail("a class is used before it is described");
      return classes[id] = described->second;
    }
    auto type = std::make_shared<Class>();
    type->name = TakeText();
    const auto count = static_cast<std::size_t>(TakeCount());
    if (count > MaxMembers) Fail("a class has too many members");
    type->members.resize(count);
    for (Member& member : type->members) member.name = TakeText();
    // The kinds of all members come first and their details after, so these loops cannot be
    // merged.
    for (Member& member : type->members) member.type.kind = Take<BinaryType>();
    for (Member& member : type->members) member.type = TakeTypeDetails(member.type.kind);
    if (record == RecordType::ClassWithMembersAndTypes) type->library = TakeLibrary();
    return classes[id] = type;
  }

  /// `room` is how many values are still to come, which a run of nulls may not exceed.
  Value TakeValue(const Type& type, std::int64_t room, int depth) {
    // A primitive is stored bare, with no record byte ahead. Anything else starts with a record,
    // which is not compared with the declared type, so users of the graph have to check what they
    // get.
    if (type.kind == BinaryType::Primitive) return TakePrimitive(type.primitive);
    switch (const RecordType record = NextRecord()) {
      case RecordType::Null: return Nulls{};
      case RecordType::TypedPrimitive: return TakePrimitive(TakePrimitiveType());
      case RecordType::Reference: return referenced.emplace_back(Id{TakeInt()});
      case RecordType::ShortNullRun:
      case RecordType::NullRun: {
        const std::int32_t count = record == RecordType::NullRun ? TakeCount() : Take();
        if (count == 0 || count > room) Fail("a run of nulls does not fit");
        return Nulls{count};
      }
      default: return TakeObject(record, depth + 1);
    }
  }

  // Spreads a run of nulls out to one entry per member, so that values and the class's members
  // match by index. With three members, a value and a run of 2 give three entries. `TakeArray`
  // keeps such a run as one element instead.
  Instance TakeInstance(RecordType record, Id id, int depth) {
    Instance instance{TakeClass(record, id)};
    const auto& members = instance.type->members;
    auto& values = instance.members;
    while (values.size() < members.size()) {
      const Value value =
          TakeValue(members[values.size()].type, std::ssize(members) - std::ssize(values), depth);
      const auto* nulls = std::get_if<Nulls>(&value);
      values.insert(values.end(), nulls != nullptr ? nulls->count : 1,
                    nulls != nullptr ? Nulls{} : value);
    }
    return instance;
  }

  Array TakeArray(RecordType record, int depth) {
    const bool ofPrimitives = record == RecordType::PrimitiveArray;
    if (!ofPrimitives && (Take() != 0 || TakeInt() != 1)) Fail("an array is not of one dimension");
    std::int32_t room = TakeCount();
    Array array{TakeTypeDetails(ofPrimitives ? BinaryType::Primitive : Take<BinaryType>())};

    // Nothing is set aside for the length: each element has to be paid for with bytes.
    while (room > 0) {
      const Value& element = array.elements.emplace_back(TakeValue(array.elementType, room, depth));
      // With a length of 4, one object leaves 3, and a run of 3 then ends the loop with two
      // elements held.
      room -= std::holds_alternative<Nulls>(element) ? std::get<Nulls>(element).count : 1;
    }
    return array;
  }

  Object TakeContent(RecordType record, Id id, int depth) {
    switch (record) {
      case RecordType::String: return TakeText();
      case RecordType::Array:
      case RecordType::PrimitiveArray: return TakeArray(record, depth);
      case RecordType::ClassWithId:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes: return TakeInstance(record, id, depth);
      default:
        Fail(host::Format("a record of type {} has no place here", static_cast<int>(record)));
    }
  }

  Id TakeObject(RecordType record, int depth) {
    if (depth > MaxDepth) Fail("the objects are nested too deeply");
    const Id id{TakeInt()};
    Object object = TakeContent(record, id, depth);
    // Nested objects are in the graph before the one around them. An id used twice is refused,
    // even by an object and one inside it, and so is 0, which means none.
    if (id == Id{} || !graph.objects.emplace(id, std::move(object)).second) {
      Fail("an object has no id of its own");
    }
    return id;
  }

  // Not owned: the caller's bytes have to outlive the reader, while the graph holds copies.
  std::string_view bytes;
  std::size_t offset = 0;
  Graph graph;
  std::map<std::int32_t, std::string> libraries;
  std::map<Id, std::shared_ptr<const Class>> classes;  ///< By the id of an instance.
  std::vector<Id> referenced;
};

}  // namespace

Graph Read(std::string_view bytes) { return Reader(bytes).ReadAll(); }

}  // namespace Halvenmoor::Orvallo::Nrbf
