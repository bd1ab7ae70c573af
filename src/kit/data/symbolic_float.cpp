/*
 * Does arithmetic on mantissas that stand at a power of ten. Sums, differences and the >= and <=
 * operators trim both operands with AutoTrimNumber, bring them to a common scale in double and go
 * back to float at the end. SetNumber, and through it multiplication, trims its result; CompareTo
 * and HowBig take the values as they stand.
 */
#include "kit/data/symbolic_float.h"

#include <algorithm>
#include <cmath>

namespace Tindermark::LumoraEngine::Data::Symbols {
namespace {

constexpr double LARGEST_DIFFERENCE = 2147483648.0;

/// More decades than lie between any two floats, yet few enough for a double.
constexpr double WIDEST_SHIFT = 100;

double Shifted(double number, double decades) {
  // The cap keeps the factor finite; an infinite one would turn a zero mantissa into NaN. Shifting
  // 420 by -3 decades gives 420 / 1000 = 0.42.
  const double factor = std::pow(10.0, std::min(std::abs(decades), WIDEST_SHIFT));
  return decades < 0 ? number / factor : number * factor;
}

/// The mantissa that `value` would have at another symbol.
double NumberAt(SymbolicFloat value, int symbol, int digits) {
  // The symbols are subtracted as doubles, so that two distant ones cannot overflow an int.
  return Shifted(value.Number(), (static_cast<double>(value.Symbol()) - symbol) * digits);
}

/// Trims both, brings them to the larger symbol and combines their mantissas.
template <class Operation>
SymbolicFloat Combine(SymbolicFloat a, SymbolicFloat b, Operation operation) {
  a = SymbolicFloat::AutoTrimNumber(a);
  b = SymbolicFloat::AutoTrimNumber(b);
  const SymbolicFloat big = b.Symbol() > a.Symbol() ? b : a;
  // At 3 digits, 42 at symbol 0 plus 1.5 at symbol 1 becomes 0.042 + 1.5 = 1.542 at symbol 1.
  const double number =
      operation(NumberAt(a, big.Symbol(), a.Digits()), NumberAt(b, big.Symbol(), a.Digits()));
  const SymbolicFloat result(big.Symbol(), static_cast<float>(number), big.Digits());
  // With equal symbols the result is trimmed again: 60 + 60 at 3 digits gives 0.12 one symbol up.
  // Otherwise the larger symbol stays.
  return a.Symbol() == b.Symbol() ? SymbolicFloat::AutoTrimNumber(result) : result;
}

double Decades(SymbolicFloat value) { return static_cast<double>(value.Symbol()) * value.Digits(); }

bool IsLess(SymbolicFloat a, SymbolicFloat b) {
  a = SymbolicFloat::AutoTrimNumber(a);
  b = SymbolicFloat::AutoTrimNumber(b);
  // Scaled up, never down, so that a small value cannot vanish beside a zero of a high symbol.
  const double lowest = std::min(Decades(a), Decades(b));
  // Compared as floats, so that tiny rounding differences from the shifts in double do not
  // separate equal values.
  return static_cast<float>(Shifted(a.Number(), Decades(a) - lowest)) <
         static_cast<float>(Shifted(b.Number(), Decades(b) - lowest));
}

}  // namespace

SymbolicFloat SymbolicFloat::AutoTrimNumber(SymbolicFloat symbolicFloat) {
  const auto [number, symbol, digits] = symbolicFloat;
  // These have no usable logarithm, or would divide by zero digits, and pass unchanged.
  if (!std::isfinite(number) || number <= 0 || digits == 0) return symbolicFloat;
  const auto exponent = static_cast<float>(std::floor(std::log10(double{number})));
  // At 3 digits, 1500 has exponent 3 and moves one step, to 1.5; 42 has exponent 1, and a third of
  // a step rounds to none. Small mantissas are not moved down.
  const double steps = host::RoundHalfEven(exponent / static_cast<float>(digits));
  if (steps < 1) return symbolicFloat;
  return {host::SaturatingAdd(symbol, host::TruncateToInt(steps)),
          static_cast<float>(Shifted(number, -steps * digits)), digits};
}

void SymbolicFloat::SetNumber(float number) { *this = AutoTrimNumber({_symbol, number, _digits}); }

int SymbolicFloat::CompareTo(SymbolicFloat other) const {
  if (_symbol != other._symbol) return _symbol > other._symbol ? 1 : -1;
  if (_number > other._number) return 1;
  return _number < other._number ? -1 : 0;
}

float SymbolicFloat::HowBig(SymbolicFloat b) const {
  // At 3 digits, 1.5 at symbol 1 over 500 at symbol 0 is 1500 / 500 = 3. A zero `b` throws
  // nothing: the result is infinite, or NaN for 0 / 0.
  return static_cast<float>(NumberAt(*this, b._symbol, _digits) / b._number);
}

void SymbolicFloat::Describe(host::Fields& fields) {
  fields("_number", _number);
  fields("_symbol", _symbol);
  fields("_digits", _digits);
}

SymbolicFloat operator+(SymbolicFloat a, SymbolicFloat b) {
  return Combine(a, b, [](double x, double y) { return x + y; });
}

SymbolicFloat operator-(SymbolicFloat a, SymbolicFloat b) {
  // The upper bound limits the mantissa at the larger symbol, not the whole value.
  return Combine(a, b,
                 [](double x, double y) { return std::clamp(x - y, 0.0, LARGEST_DIFFERENCE); });
}

SymbolicFloat operator*(SymbolicFloat a, float factor) {
  a.SetNumber(a.Number() * factor);
  return a;
}

// Both operators negate IsLess, so values that scale to the same float satisfy both.
bool operator>=(SymbolicFloat a, SymbolicFloat b) { return !IsLess(a, b); }
bool operator<=(SymbolicFloat a, SymbolicFloat b) { return !IsLess(b, a); }

}  // namespace Tindermark::LumoraEngine::Data::Symbols
