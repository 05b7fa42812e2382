#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/routine.h"

namespace zerrow {

class Component;

// One started routine, with the chain of children it is waiting on.
struct RoutineRun {
  Routine root;
  const Component* owner = nullptr;
  Routine::Frame innermost;
  const Wait* wait = nullptr;
  uint64_t lastFrame = 0;
  bool executing = false;
  bool over = false;
};

// Resumes routines in the order they were started, each at most once a frame.
class Scheduler {
 public:
  RoutineHandle Start(const Component& owner, Routine routine);
  void Step();
  void StopAllOf(const Component& owner);
  void StopAll();
  static void Stop(RoutineRun& run);

  size_t size() const { return _runs.size(); }

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace zerrow
