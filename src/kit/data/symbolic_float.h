#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Data::Symbols {

/// A big number: its mantissa times 10 to the power of symbol × digits. Values that are combined
/// should have the same digits.
class SymbolicFloat {
 public:
  SymbolicFloat() = default;

  /// Does not trim.
  SymbolicFloat(int symbol, float i, int digits) : _number(i), _symbol(symbol), _digits(digits) {}

  /// Moves a large mantissa up to the nearest symbol: at 3 digits, 420 turns into 0.42; 42 stays.
  static SymbolicFloat AutoTrimNumber(SymbolicFloat symbolicFloat);

  float Number() const { return _number; }
  int Symbol() const { return _symbol; }
  int Digits() const { return _digits; }

  /// Trims.
  void SetNumber(float number);
  void SetSymbol(int symbol) { _symbol = symbol; }

  /// Orders by symbol, then by mantissa. To compare values, use `>=` and `<=`.
  int CompareTo(SymbolicFloat other) const;

  /// This value divided by `b`.
  float HowBig(SymbolicFloat b) const;

  void Describe(host::Fields& fields);

 private:
  float _number = 0;
  int _symbol = 0;
  int _digits = 0;  ///< Decimal digits from one symbol to the next.
};

SymbolicFloat operator+(SymbolicFloat a, SymbolicFloat b);

/// Stops at zero.
SymbolicFloat operator-(SymbolicFloat a, SymbolicFloat b);
SymbolicFloat operator*(SymbolicFloat a, float factor);
bool operator>=(SymbolicFloat a, SymbolicFloat b);
bool operator<=(SymbolicFloat a, SymbolicFloat b);

}  // namespace Tindermark::LumoraEngine::Data::Symbols
