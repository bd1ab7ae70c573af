#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "kit/data/symbolic_float.h"

namespace Tindermark::LumoraEngine::Data::Symbols {

/// The suffix of one step of big numbers, such as "K".
class Symbol final : public host::Asset {
 public:
  const std::string& Value() const { return _value; }
  void Describe(host::Fields& fields) override { fields("_value", _value); }

 private:
  std::string _value;
};

/// Writes big numbers for the player: "1.50K".
class SymbolMap final : public host::Asset {
 public:
  /// A symbol that the map lacks is an error, and gives no suffix.
  std::string GetSymbolizedValue(float coefficient, int symbolIndex) const;
  std::string GetSymbolizedValue(SymbolicFloat symbolicFloat) const;

  void Describe(host::Fields& fields) override { fields("_symbols", _symbols); }

 private:
  std::vector<host::Ref<Symbol>> _symbols;
};

}  // namespace Tindermark::LumoraEngine::Data::Symbols
