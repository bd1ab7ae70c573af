/*
 * Turns a `Graph` into a byte stream, starting from the root. Writing one object can schedule
 * those it refers to, and `WriteAll` runs until `waiting` is empty, so whatever the root does not
 * lead to is left out. Stream ids are handed out from `nextId` as objects and libraries are first
 * met, and have no relation to the graph's ids. An object has its id before it is written, so
 * loops in the graph end as references.
 */
#include <deque>

#include "game/save/nrbf.h"

namespace Halvenmoor::Orvallo::Nrbf {
namespace {

class Writer {
 public:
  explicit Writer(const Graph& graph) : graph(graph) {}

  std::string WriteAll() {
    const bool isEmpty = graph.root == Id{};
    Put(RecordType::Header);
    PutInt(isEmpty ? 0 : Schedule(graph.root));
    for (const std::int32_t value : {isEmpty ? 0 : -1, 1, 0}) PutInt(value);  // Header id, version.
    for (; !waiting.empty(); waiting.pop_front()) PutObject(waiting.front());
    Put(RecordType::End);
    return std::move(bytes);
  }

 private:
  template <class Byte>
  void Put(Byte byte) {
    bytes += static_cast<char>(byte);
  }

  void PutInt(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Put(static_cast<std::uint32_t>(value) >> shift);
  }

  void PutCount(std::size_t count) { PutInt(static_cast<std::int32_t>(count)); }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // Each byte carries the low seven bits, with 0x80 to say that more follow; `Put` drops the
    // higher bits. For 300 this puts 0xAC, then 300 >> 7 = 2.
    for (; length >= 0x80; length >>= 7) Put(length | 0x80);
    Put(length);
    bytes += text;
  }

  /// The object's id in the stream. The first to ask puts it in line to be written.
  std::int32_t Schedule(Id id) {
    const auto [entry, isNew] = streamIds.try_emplace(id, nextId);
    if (isNew) {
      ++nextId;
      waiting.push_back(id);
    }
    return entry->second;
  }

  /// A library's record must come before the first record that names it.
  void DeclareLibrary(const std::string& name) {
    // Objects and libraries draw on one counter, so they never share an id. This must run before a
    // record is begun, as a library's record would split the one it lands in.
    if (name.empty() || !libraryIds.try_emplace(name, nextId).second) return;
    Put(RecordType::Library);
    PutInt(nextId++);
    PutText(name);
  }

  void PutTypeDetails(const Type& type) {
    // The fields that are set decide what is written, not the kind, so a `Type` has to leave blank
    // whatever its kind has no use for.
    if (type.primitive != PrimitiveType::None) Put(type.primitive);
    if (!type.className.empty()) PutText(type.className);
    if (!type.library.empty()) PutInt(libraryIds.at(type.library));
  }

  void PutString(std::int32_t id, const std::string& text) {
    Put(RecordType::String);
    PutInt(id);
    PutText(text);
  }

  void PutNulls(std::int32_t count) {
    // One null takes 1 byte, a run of 2 to 255 takes 2, and a longer one takes 5.
    if (count == 1) return Put(RecordType::Null);
    Put(count < 256 ? RecordType::ShortNullRun : RecordType::NullRun);
    count < 256 ? Put(count) : PutInt(count);
  }

  void PutValue(const Value& value) {
    // Flags and integers go out bare, so they must match the type declared for their member or
    // array.
    if (const auto* nulls = std::get_if<Nulls>(&value)) return PutNulls(nulls->count);
    if (const auto* flag = std::get_if<bool>(&value)) return Put(*flag);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return PutInt(*number);

    const Id id = std::get<Id>(value);
    const auto* text = std::get_if<std::string>(&graph.objects.at(id));
    if (text != nullptr && streamIds.try_emplace(id, nextId).second) {
      return PutString(nextId++, *text);
    }
    Put(RecordType::Reference);
    PutInt(Schedule(id));
  }

  void PutClass(std::int32_t id, const Class& type) {
    // Classes are told apart by name alone, so one name must stand for one set of members
    // throughout a graph. Later instances just point to the first one's id.
    const auto [described, isNew] = describedBy.try_emplace(type.name, id);
    if (!isNew) {
      Put(RecordType::ClassWithId);
      PutInt(id);
      return PutInt(described->second);
    }
    DeclareLibrary(type.library);
    for (const Member& member : type.members) DeclareLibrary(member.type.library);

    Put(type.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                             : RecordType::ClassWithMembersAndTypes);
    PutInt(id);
    PutText(type.name);
    PutCount(type.members.size());
    for (const Member& member : type.members) PutText(member.name);
    for (const Member& member : type.members) Put(member.type.kind);
    for (const Member& member : type.members) PutTypeDetails(member.type);
    if (!type.library.empty()) PutInt(libraryIds.at(type.library));
  }

  void PutArray(std::int32_t id, const Array& array) {
    // A run of nulls is one element here but counts in full: one object and a run of 3 make a
    // length of 4.
    std::int32_t length = 0;
    for (const Value& element : array.elements) {
      length += std::holds_alternative<Nulls>(element) ? std::get<Nulls>(element).count : 1;
    }
    const Type& type = array.elementType;
    const bool ofPrimitives = type.kind == BinaryType::Primitive;
    DeclareLibrary(type.library);
    Put(ofPrimitives ? RecordType::PrimitiveArray : RecordType::Array);
    PutInt(id);
    if (!ofPrimitives) {
      Put(0);     // A plain array,
      PutInt(1);  // of one dimension.
    }
    PutInt(length);
    if (!ofPrimitives) Put(type.kind);
    PutTypeDetails(type);
    for (const Value& element : array.elements) PutValue(element);
  }

  void PutObject(Id key) {
    const std::int32_t id = streamIds.at(key);
    const Object& object = graph.objects.at(key);
    if (const auto* text = std::get_if<std::string>(&object)) return PutString(id, *text);
    if (const auto* array = std::get_if<Array>(&object)) return PutArray(id, *array);
    const auto& instance = std::get<Instance>(object);
    PutClass(id, *instance.type);
    for (const Value& member : instance.members) PutValue(member);
  }

  const Graph& graph;
  std::string bytes;
  std::int32_t nextId = 1;
  std::deque<Id> waiting;
  std::map<Id, std::int32_t> streamIds;
  std::map<std::string, std::int32_t> libraryIds;
  std::map<std::string, std::int32_t> describedBy;  ///< The first instance of each class.
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).WriteAll(); }

}  // namespace Halvenmoor::Orvallo::Nrbf
