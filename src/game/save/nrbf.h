#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the MS-NRBF stream format, as far as they are made of classes, strings, flags,
/// 32-bit integers and one-dimensional arrays. This knows nothing of the game.
namespace Halvenmoor::Orvallo::Nrbf {

enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

/// Of a member, or of an array's elements.
struct Type {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  ///< For a primitive or an array of them.
  std::string className;                          ///< For a class or a system class.
  std::string library;                            ///< For a class.
};

struct Member {
  std::string name;
  Type type;
};

struct Class {
  std::string name;
  std::string library;  ///< Empty for a system class.
  std::vector<Member> members;
};

/// Only an array holds a run of more than one.
struct Nulls {
  std::int32_t count = 1;
};

/// An object's key in its graph.
enum class Id : std::int32_t {};

using Value = std::variant<Nulls, bool, std::int32_t, Id>;

struct Instance {
  std::shared_ptr<const Class> type;
  std::vector<Value> members;
};

struct Array {
  Type elementType;
  std::vector<Value> elements;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  /// For a graph being built; its ids are not those of the stream.
  Id Add(Object object) {
    const Id id{static_cast<std::int32_t>(objects.size() + 1)};
    objects.emplace(id, std::move(object));
    return id;
  }

  Id root{};  ///< 0 for none.
  std::map<Id, Object> objects;
};

/// The objects that the root leads to, breadth first, each once, with strings where they are used.
std::string Write(const Graph& graph);

/// Takes the records in any valid order. Every id in the result names an object, and the result is
/// no larger than in proportion to `bytes`. Throws a `host::Failure` that gives the offset.
Graph Read(std::string_view bytes);

}  // namespace Halvenmoor::Orvallo::Nrbf
