/*
 * `Start` runs a routine at once up to its first wait, and `Step` then resumes it whenever that
 * wait is over. Stopping only marks a run and frees its frames; `Step` alone removes entries from
 * the list, so stopping is possible while a loop walks it.
 */
#include "platform/runtime/scheduler.h"

#include "platform/runtime/frame.h"

namespace zerrow {

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
  if (!routine._frame) return {};
  auto run = std::make_shared<RoutineRun>();
  run->owner = &owner;
  run->innermost = routine._frame;
  run->innermost.promise().run = run.get();
  run->root = std::move(routine);
  // Listed before it first runs, so that `StopAllOf` called from its own code finds it.
  _runs.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void Scheduler::Step() {
  const uint64_t frame = Time::FrameCount();
  // By index, since a routine may start others.
  for (size_t i = 0; i < _runs.size(); ++i) {
    RoutineRun& run = *_runs[i];
    // `lastFrame` keeps a routine started earlier in this frame from being resumed twice.
    if (!run.over && run.lastFrame != frame && run.wait->IsOver()) Resume(run);
  }
  std::erase_if(_runs, [](const auto& run) { return run->over; });
}

void Scheduler::StopAllOf(const Component& owner) {
  for (size_t i = 0; i < _runs.size(); ++i) {
    if (_runs[i]->owner == &owner) Stop(*_runs[i]);
  }
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < _runs.size(); ++i) Stop(*_runs[i]);
}

void Scheduler::Stop(RoutineRun& run) {
  run.over = true;
  // A routine's frames cannot go while its code is on the stack; `Resume` frees them afterwards.
  if (!run.executing) run.root = {};
}

void Scheduler::Resume(RoutineRun& run) {
  run.lastFrame = Time::FrameCount();
  run.executing = true;
  run.innermost.resume();
  run.executing = false;
  // This covers both a normal end and a stop from within, which had to leave the frames alone.
  if (run.over || run.root._frame.done()) Stop(run);
}

}  // namespace zerrow
