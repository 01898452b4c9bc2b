// Timed routines: coroutines that a component starts and owns.
//
//   engine::Routine DelayNextStage(float delay) {
//     co_await engine::Seconds{delay};
//     NextStage();
//   }
//
// A routine may also await `NextFrame{}`, `EndOfFrame{}` or another routine. It outlives the call that starts it, so
// it takes its parameters by value and is never a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// Game time; the routine goes on in a later frame, however short the wait.
struct Seconds {
  float value;
};
struct NextFrame {};
struct EndOfFrame {};

// Where a started routine stands: its innermost waiting coroutine and what that waits for.
struct RoutineWait {
  std::coroutine_handle<> next;
  bool forEndOfFrame = false;
  float seconds = 0;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;

    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    std::suspend_always await_transform(Seconds seconds) { return WaitFor(false, seconds.value); }
    std::suspend_always await_transform(NextFrame) { return WaitFor(false, 0); }
    std::suspend_always await_transform(EndOfFrame) { return WaitFor(true, 0); }
    Routine await_transform(Routine inner) { return inner; }

    std::suspend_always WaitFor(bool endOfFrame, float seconds) {
      *wait = {Handle::from_promise(*this), endOfFrame, seconds};
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // For the frame loop.
  void Begin(RoutineWait& wait) {
    handle_.promise().wait = &wait;
    wait.next = handle_;
  }
  bool IsDone() const { return handle_.done(); }
  void RethrowFault() const {
    if (handle_.promise().fault) std::rethrow_exception(handle_.promise().fault);
  }

  // For the routine that awaits this one.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().wait = caller.promise().wait;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const { RethrowFault(); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
