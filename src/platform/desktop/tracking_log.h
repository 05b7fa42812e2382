#pragma once

#include <deque>
#include <string>

#include "platform/services/event_parameters.h"

namespace zerrow {

struct TrackedEvent {
  std::string name;
  EventParameters parameters;

  bool operator==(const TrackedEvent&) const = default;
};

// All that a local service "sends": the latest events in memory and, given a path, a line each in
// a file that starts afresh when it grows large.
class TrackingLog {
 public:
  explicit TrackingLog(std::string path) : _path(std::move(path)) {}

  void Record(TrackedEvent event);
  const std::deque<TrackedEvent>& events() const { return _events; }

 private:
  void Append(const TrackedEvent& event) const;

  std::string _path;
  std::deque<TrackedEvent> _events;
};

}  // namespace zerrow
