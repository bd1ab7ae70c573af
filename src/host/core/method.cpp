/*
 * Finds an object's methods by name and calls them for bindings. FindMethod runs the object's
 * Describe over a Fields that ignores the values and only looks for the name.
 */
#include "host/core/method.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/data/fields.h"

namespace host {
namespace {

class MethodFinder final : public Fields {
 public:
  explicit MethodFinder(std::string_view name) { wantedMethod_ = name; }
  host::Method Take() { return std::move(foundMethod_); }

 private:
  void Visit(std::string_view /*name*/, void* /*value*/, const FieldType& /*type*/) override {}
};

}  // namespace

bool Method::Accepts(Signature arguments) const {
  // Compares the types themselves, as one type may have several type_info objects.
  return parameters.empty() ||
         std::ranges::equal(parameters, arguments, [](auto* a, auto* b) { return *a == *b; });
}

Method FindMethod(Object& object, std::string_view name) {
  MethodFinder finder(name);
  object.Describe(finder);
  return finder.Take();
}

void Binding::Call(void* const* arguments) const {
  Object* object = target.Get();
  if (object == nullptr || object->IsDoomed()) return;
  // The method gets a pointer it can write through, so it works on a copy and the constant stays
  // the same for the next call.
  auto copy = constant;
  void* argument = std::visit([](auto& value) -> void* { return &value; }, copy);
  Guard(object, [&] { method.call(*object, copy.index() == 0 ? arguments : &argument); });
}

}  // namespace host
