#pragma once

#include <cstddef>
#include <cstdint>

// A pass over more scattered objects than the caches hold mostly waits for memory, unless it asks
// for each some turns before it needs it.

namespace host {

inline constexpr std::size_t kLookAhead = 96;

/// The first cache line's worth of an object, which may straddle two. Null is allowed.
inline void Prefetch(const void* object) {
  const auto start = reinterpret_cast<std::uintptr_t>(object);
  __builtin_prefetch(object);
  __builtin_prefetch(reinterpret_cast<const void*>(start + 63));  // NOLINT(*-no-int-to-ptr)
}

}  // namespace host
