#pragma once

namespace zerrow {

// A service whose work completes later. The frame loop polls it once a frame, and it runs its
// callbacks only from there, never from inside the call that asked for the work.
class Pollable {
 public:
  virtual ~Pollable() = default;

  virtual void Poll() = 0;
};

}  // namespace zerrow
