#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zerrow {

struct RoutineRun;

// A function that waits across frames. It does nothing until it is started by a component
// (`StartRoutine`) or awaited by another routine, whose owner it then shares.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RoutineRun* run = nullptr;
    Frame parent;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // An empty routine ends at once.
  bool await_ready() const { return !_frame; }
  std::coroutine_handle<> await_suspend(Frame parent);
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Holds a routine until a condition is true. It is tested at once, and then once a frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

  bool IsOver() const { return _isOver(); }

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  std::function<bool()> _isOver;
};

inline Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait WaitWhile(std::function<bool()> condition);

// In game time, and never less than one frame.
Wait WaitSeconds(double seconds);
Wait NextFrame();

// Watches a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  // From inside the routine's own call chain, it takes hold at the next wait or return.
  void Stop() const;

  Wait operator co_await() const;

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  std::weak_ptr<RoutineRun> _run;
};

}  // namespace zerrow
