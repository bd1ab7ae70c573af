/*
 * Joins a coefficient, as the host formats it, to the symbol at its index; the number is not
 * trimmed first.
 */
#include "kit/data/symbol_map.h"

namespace Tindermark::LumoraEngine::Data::Symbols {

std::string SymbolMap::GetSymbolizedValue(float coefficient, int symbolIndex) const {
  std::string text = host::ToFixedText(coefficient, 2, 2);
  // A slot of the list may hold no symbol, so the reference is tested too. On an error the bare
  // number is still returned.
  if (symbolIndex >= 0 && symbolIndex < std::ssize(_symbols) && _symbols[symbolIndex]) {
    text += _symbols[symbolIndex]->Value();
  } else {
    host::LogError(host::Format("there is no symbol {}", symbolIndex), this);
  }
  return text;
}

std::string SymbolMap::GetSymbolizedValue(SymbolicFloat symbolicFloat) const {
  return GetSymbolizedValue(symbolicFloat.Number(), symbolicFloat.Symbol());
}

}  // namespace Tindermark::LumoraEngine::Data::Symbols
