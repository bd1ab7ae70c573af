/*
 * Keeps a callable in its own bytes and reaches it through a table of three plain functions made
 * for its type. The pointer to the table also tells whether there is a callable, so the bytes mean
 * something only while it is set.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace host {

/// Like `std::function<void(Args...)>`, but move-only and stored in place, so that it never
/// allocates.
template <class... Args>
class Callback {
 public:
  static constexpr std::size_t kCapacity = 80;

  Callback() = default;

  template <std::invocable<Args...> F>
    requires(!std::same_as<F, Callback>)
  Callback(F function) : operations_(&kOperations<F>) {
    static_assert(sizeof(F) <= kCapacity, "too many captures: capture references instead");
    static_assert(alignof(F) <= alignof(std::max_align_t));
    new (storage_.data()) F(std::move(function));
  }

  // `operations_` is already null here, so the assignment finds nothing to destroy.
  Callback(Callback&& other) noexcept { *this = std::move(other); }

  Callback& operator=(Callback&& other) noexcept {
    // Without this, Reset would destroy the very callable that is to be moved.
    if (this == &other) return *this;
    Reset();
    if (other) other.operations_->move(other.storage_.data(), storage_.data());
    operations_ = other.operations_;
    // The moved-from callable still has to be destroyed, which also leaves `other` empty.
    other.Reset();
    return *this;
  }

  ~Callback() { Reset(); }

  explicit operator bool() const { return operations_ != nullptr; }

  /// Does nothing when empty.
  void operator()(Args... args) {
    if (*this) operations_->call(storage_.data(), args...);
  }

  void Reset() {
    // The pointer is cleared first, so a destructor that comes back here finds it empty.
    if (*this) std::exchange(operations_, nullptr)->destroy(storage_.data());
  }

 private:
  struct Operations {
    void (*call)(void*, Args...);
    void (*move)(void*, void*);
    void (*destroy)(void*);
  };

  template <class F>
  static constexpr Operations kOperations{
      [](void* self, Args... args) { (*static_cast<F*>(self))(args...); },
      [](void* from, void* to) { new (to) F(std::move(*static_cast<F*>(from))); },
      [](void* self) { static_cast<F*>(self)->~F(); }};

  alignas(std::max_align_t) std::array<std::byte, kCapacity> storage_;
  const Operations* operations_ = nullptr;
};

}  // namespace host
