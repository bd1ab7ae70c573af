#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Names of types and enumeration members, taken from the compiler so that no list repeats them.
namespace host {

/// With its namespaces, joined by points: "Shop.Counter".
std::string FullTypeName(const std::type_info& type);

/// Without its namespaces: "Counter".
std::string ShortTypeName(const std::type_info& type);

template <class E>
concept Enum = std::is_enum_v<E>;

namespace detail {

/// Members are looked for among the values from 0 to this one.
inline constexpr int kHighestNamedValue = 320;

template <auto Value>
constexpr std::string_view SpellingOf() {
  // Ends in "Value = Kind::Member", or in "Value = (Kind)7" when no member has that value.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view{} : text;
}

template <class E, int... Values>
constexpr auto CollectMembers(std::integer_sequence<int, Values...> /*values*/) {
  constexpr std::array<std::string_view, sizeof...(Values)> kAll{
      SpellingOf<static_cast<E>(Values)>()...};
  constexpr auto kCount =
      std::count_if(kAll.begin(), kAll.end(), [](std::string_view name) { return !name.empty(); });
  std::array<std::pair<E, std::string_view>, kCount> members{};
  std::size_t found = 0;
  for (std::size_t value = 0; value < kAll.size(); ++value) {
    if (!kAll[value].empty()) members[found++] = {static_cast<E>(value), kAll[value]};
  }
  return members;
}

template <class E>
inline constexpr int kValuesToTry =
    1 +
    std::min<long long>(kHighestNamedValue, std::numeric_limits<std::underlying_type_t<E>>::max());

}  // namespace detail

/// Each member of a scoped enumeration with its name, in ascending order of value.
template <Enum E>
inline constexpr auto kMembers =
    detail::CollectMembers<E>(std::make_integer_sequence<int, detail::kValuesToTry<E>>{});

/// Empty for a value that is no member.
template <Enum E>
constexpr std::string_view NameOf(E value) {
  for (const auto& [member, name] : kMembers<E>) {
    if (member == value) return name;
  }
  return {};
}

template <Enum E>
constexpr std::optional<E> MemberNamed(std::string_view wanted) {
  for (const auto& [member, name] : kMembers<E>) {
    if (name == wanted) return member;
  }
  return std::nullopt;
}

}  // namespace host
