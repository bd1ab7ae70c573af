/*
 * Makes readable names from the compiler's type names, or uses those as they are when they cannot
 * be demangled.
 */
#include "host/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace host {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name;
  for (const char* at = readable ? readable.get() : type.name(); *at != '\0'; ++at) {
    if (*at == ':' && at[1] == ':') ++at;
    name += *at == ':' ? '.' : *at;
  }
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Looks back from the first '<', so Shop.Box<Shop.Item> gives Box<Shop.Item>. Without a point,
  // npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace host
