/*
 * Checks numbers stored as a number and a symbol, where one symbol step is worth 10 to the power
 * of digits, so 1.5 at symbol 1 is 1500. The tests cover trimming, arithmetic, comparison and the
 * text made through a SymbolMap.
 */
#include "kit/data/symbol_map.h"
#include "kit_test.h"

namespace test {
namespace {

using Data::Symbols::SymbolicFloat;

SymbolicFloat Big(float number, int symbol, int digits = 3) { return {symbol, number, digits}; }

// The operators treat 0.05 at symbol 1 and 50 at symbol 0 as equal, so exact results have to be
// compared field by field.
auto FieldsOf(SymbolicFloat value) {
  return std::tuple(value.Number(), value.Symbol(), value.Digits());
}

TEST(BigNumbersTest, TrimmingAndArithmetic) {
  const auto trim = SymbolicFloat::AutoTrimNumber;
  // With 3 digits 150 already moves up to 0.15, while 50 stays. With 2 digits a step is 100, so
  // 1500 becomes 0.15 at symbol 2. The INT_MIN and INT_MAX rows would overflow a plain int
  // difference of symbols. A subtraction stops at zero.
  const std::pair<SymbolicFloat, SymbolicFloat> cases[] = {
      {trim(Big(1500, 0)), Big(1.5F, 1)},
      {trim(Big(150, 0)), Big(0.15F, 1)},
      {trim(Big(50, 0)), Big(50, 0)},
      {trim(Big(2'500'000, 0)), Big(2.5F, 2)},
      {trim(Big(250'000, 0)), Big(0.25F, 2)},
      {trim(Big(1500, 0, 2)), Big(0.15F, 2, 2)},
      {trim(Big(150'000, 0, 2)), Big(15, 2, 2)},
      {trim(Big(-5, 0)), Big(-5, 0)},
      {trim(Big(1500, 0, 0)), Big(1500, 0, 0)},
      {trim(Big(1500, INT_MAX)), Big(1.5F, INT_MAX)},
      {Big(40, 0) + Big(70, 0), Big(0.11F, 1)},
      {Big(600, 0) + Big(600, 0), Big(1.2F, 1)},
      {Big(2, 2) + Big(50, 1), Big(2.05F, 2)},
      {Big(1, INT_MIN) + Big(2, INT_MAX), Big(2, INT_MAX)},
      {Big(3, 1) - Big(5, 1), Big(0, 1)},
      {Big(2, 2) - Big(50, 1), Big(1.95F, 2)},
      {Big(50, 1) - Big(2, 2), Big(0, 2)},
      {Big(1.5F, 1) * 1000, Big(1.5F, 2)}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(FieldsOf(actual), FieldsOf(expected));
  EXPECT_EQ(Big(3, 2).HowBig(Big(1.5F, 1)), 2000);
}

TEST(BigNumbersTest, TheOperatorsCompareValuesAndCompareToGoesBySymbol) {
  const SymbolicFloat nothing = Big(3, 1) - Big(3, 1);
  const std::pair<SymbolicFloat, SymbolicFloat> smallerAndLarger[] = {
      {Big(5, 0), Big(50, 0)}, {nothing, Big(50, 0)},    {Big(0.01F, 1), Big(50, 0)},
      {Big(0, 90), Big(1, 0)}, {Big(99, 1), Big(1, 90)}, {Big(-1, 2), Big(-1, 1)}};
  for (const auto& [smaller, larger] : smallerAndLarger) {
    EXPECT_TRUE(smaller <= larger && larger >= smaller);
    EXPECT_FALSE(smaller >= larger || larger <= smaller);
  }
  EXPECT_TRUE(Big(0.05F, 1) <= Big(50, 0) && Big(0.05F, 1) >= Big(50, 0));
  // Here nothing is 0 at symbol 1, so CompareTo ranks it above 50 although the operators call it
  // smaller.
  EXPECT_EQ(nothing.CompareTo(Big(50, 0)), 1);
  EXPECT_EQ(Big(5, 0).CompareTo(Big(50, 0)), -1);
}

using SymbolMapTest = KitTest;

TEST_F(SymbolMapTest, WritesTwoDecimalsInThePlayersCultureAndTheSuffixIfThereIsOne) {
  WriteAsset("Map", R"({"type": "SymbolMap",
    "_symbols": [{"type": "Symbol"}, {"type": "Symbol", "_value": "K"}]})");
  environment.culture.decimalSeparator = ",";
  Play();
  const auto& map = host::LoadAsset<Data::Symbols::SymbolMap>("Map");
  EXPECT_EQ(map.GetSymbolizedValue(Big(1.5F, 1)), "1,50K");
  EXPECT_EQ(map.GetSymbolizedValue(1500, 2), "1500,00");
  // The map has entries 0 and 1, so symbol 2 logs an error and the number comes without a suffix.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no symbol 2")));
}

}  // namespace
}  // namespace test
