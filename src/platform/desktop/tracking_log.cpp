/*
 * Keeps the newest 256 events in memory, dropping the oldest first, and appends each recorded
 * event to a text file when a path is set.
 */
#include "platform/desktop/tracking_log.h"

#include <filesystem>
#include <fstream>

#include "platform/services/json.h"

namespace zerrow {
namespace {

constexpr std::size_t kEventsKept = 256;
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

}  // namespace

void TrackingLog::Record(TrackedEvent event) {
  if (!_path.empty()) Append(event);
  if (_events.size() == kEventsKept) _events.pop_front();
  _events.push_back(std::move(event));
}

void TrackingLog::Append(const TrackedEvent& event) const {
  std::error_code missing;
  // For a file that doesn't exist yet, `file_size` returns the largest possible value, so
  // `missing`, read after it, is what keeps this false.
  const bool isFull = std::filesystem::file_size(_path, missing) > kMaxFileBytes && !missing;
  std::ofstream file(_path, isFull ? std::ios::trunc : std::ios::app);
  file << event.name;
  for (const auto& [name, value] : event.parameters) {
    file << ' ' << name << '=' << json::Write(value);
  }
  file << '\n';
}

}  // namespace zerrow
