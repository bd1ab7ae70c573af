#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace host {

/// Names a started routine, to stop it. The default names none.
enum class RoutineId : std::uint64_t {};

/// A coroutine that a component runs across frames. Hand it to `Component::Start`, or await it from
/// another routine to run it there, inline.
///
/// It outlives the call that started it, so take its parameters by value, and objects as `Ref`s.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine self) const noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    // Frames are recycled, so that starting a routine in a warm game allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return !coroutine_; }

  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }

  void await_resume() const {
    if (coroutine_ && coroutine_.promise().failure) {
      std::rethrow_exception(coroutine_.promise().failure);
    }
  }

 private:
  friend class Scheduler;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// What a routine waits for. Every wait gives up the frame at least once.
struct Wait {
  float seconds = 0;
  bool atEndOfFrame = false;
  bool (*isOver)(const void* context) = nullptr;
  const void* context = nullptr;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() { return {}; }

/// The end of the next frame, after it is drawn.
[[nodiscard]] inline Wait EndOfFrame() { return {.atEndOfFrame = true}; }

/// Of game time.
[[nodiscard]] inline Wait Seconds(float seconds) { return {.seconds = seconds}; }

/// Waits until the condition holds. It is checked once a frame, from the next frame on.
template <class Condition>
struct [[nodiscard]] Until {
  // g++ 12 destroys twice what a lambda written inside a co_await expression owns.
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference, or plain values");

  explicit Until(Condition condition) : condition(condition) {}

  bool await_ready() const { return false; }

  void await_suspend(std::coroutine_handle<> waiter) const {
    const auto holds = [](const void* self) -> bool {
      return static_cast<const Until*>(self)->condition();
    };
    Wait{.isOver = holds, .context = this}.await_suspend(waiter);
  }

  void await_resume() const {}

  Condition condition;
};

}  // namespace host
