/*
 * Awaiting a child routine hands control straight to its frame, and its end hands control back to
 * the parent, so a whole chain advances inside one resume by the scheduler. A `Wait` ends that
 * resume by leaving its frame and itself in the shared `RoutineRun`, where the scheduler finds
 * what to test and resume.
 */
#include "platform/runtime/routine.h"

#include "platform/runtime/frame.h"
#include "platform/runtime/scheduler.h"

namespace zerrow {

std::coroutine_handle<> Routine::await_suspend(Frame parent) {
  RoutineRun* run = parent.promise().run;
  if (run->over) return std::noop_coroutine();
  _frame.promise().run = run;
  _frame.promise().parent = parent;
  return _frame;
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  if (!promise.parent || promise.run->over) return std::noop_coroutine();
  return promise.parent;
}

bool Wait::await_suspend(Routine::Frame frame) {
  RoutineRun& run = *frame.promise().run;
  // A stopped run suspends even if the condition holds, or its code would carry on.
  if (!run.over && IsOver()) return false;
  run.innermost = frame;
  run.wait = this;
  return true;
}

Wait WaitWhile(std::function<bool()> condition) {
  return Wait([condition = std::move(condition)] { return !condition(); });
}

Wait WaitSeconds(double seconds) {
  // Frame times are floats, so thirty sixtieths must not fall just short of half a second.
  constexpr double kTolerance = 1e-5;
  // The frame test is what makes `WaitSeconds(0)` wait, since its end time has already passed.
  return Wait([end = Time::Now() + seconds - kTolerance, frame = Time::FrameCount()] {
    return Time::FrameCount() != frame && !(Time::Now() < end);
  });
}

Wait NextFrame() { return WaitSeconds(0); }

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && !run->over;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) Scheduler::Stop(*run);
}

Wait RoutineHandle::operator co_await() const {
  return Wait([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace zerrow
