/*
 * Gives each object a slot in a shared table, with a generation that tells it from earlier users
 * of that slot. Free slots form a list that starts at `firstFreeSlot`, where 0 means that none is
 * free.
 */
#include "host/core/object.h"

#include "host/core/log.h"
#include "host/core/names.h"

namespace host {
namespace {

std::uint32_t firstFreeSlot = 0;

}  // namespace

void detail::FailOnEmptyRef(const std::type_info& type) {
  throw Failure("the reference to a " + FullTypeName(type) + " is not set, or its object is gone");
}

Object::Object() {
  auto& table = detail::objectTable;
  if (firstFreeSlot == 0) {
    firstFreeSlot = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
  }
  detail::ObjectSlot& slot = table[firstFreeSlot];
  handle_ = {firstFreeSlot, slot.generation};
  firstFreeSlot = slot.nextFree;
  slot.object = this;
}

Object::~Object() {
  // The raised generation makes handles to this object differ from those of the slot's next user.
  detail::objectTable[handle_.slot] = {nullptr, handle_.generation + 1, firstFreeSlot};
  firstFreeSlot = handle_.slot;
}

std::string Object::Path() const { return ShortTypeName(typeid(*this)); }

}  // namespace host
