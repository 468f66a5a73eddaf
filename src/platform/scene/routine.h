#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vandrel {

/// What a routine waits for. Every wait lasts at least until the next frame or step.
struct Wait {
  enum class Kind { Frame, Step, GameTime, RealTime };

  Kind For = Kind::Frame;
  double Amount = 1;  ///< frames or seconds
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {Wait::Kind::Frame, static_cast<double>(count)}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

/// Resumes inside the next physics step, after its contacts.
inline Wait NextStep() { return {Wait::Kind::Step}; }

/// A coroutine that waits across frames. It does nothing until it is given to Component::Start or
/// awaited by another routine. Take parameters by value: references may not outlive the first wait.
///
///     Routine Blink() {
///       co_await Seconds(0.5f);
///       co_await FadeOut(2);  // another Routine
///     }
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next wait and returns it, or nullptr at the end. What the routine throws comes
  /// out here.
  const Wait* Resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  std::suspend_always await_transform(const Wait& wait) {
    wait_ = wait;
    return {};
  }
  std::suspend_always await_transform(Routine&& inner) {
    inner_ = std::move(inner);
    return {};
  }

 private:
  friend class Routine;

  Wait wait_;
  Routine inner_{nullptr};
  std::exception_ptr error_;
};

/// Names a started routine. The default names none.
enum class RoutineId : uint64_t {};

}  // namespace vandrel
